// The yes/no questions and warnings, owned by the main window, and the
// warning of a file operation that failed.
#include "win/questions.h"

#include "platform/message_box.h"
#include "res/texts.h"
#include "win/editor_session.h"
#include "win/warning_details.h"

namespace {

// WriteFailed, None and any value not listed all fall through to the write-failed text.
std::string_view WarningText(FileWarning warning) {
    switch (warning) {
        case FileWarning::FileMissing:
            return FILE_MISSING_WARNING;
        case FileWarning::WrongFormat:
            return WRONG_FORMAT_WARNING;
        case FileWarning::WriteFailed:
        case FileWarning::None:
            break;
    }
    return WRITE_FAILED_WARNING;
}

}  // namespace

// Each question is modal to the session's main window under MESSAGE_CAPTION. Any answer other than
// Yes counts as false here.
bool AskQuestion(std::string_view text) {
    return ShowMessageBox(Session().windows.main, text, MESSAGE_CAPTION,
                          MessageBoxKind::Question) == MessageBoxAnswer::Yes;
}

MessageBoxAnswer AskQuestionWithCancel(std::string_view text) {
    return ShowMessageBox(Session().windows.main, text, MESSAGE_CAPTION,
                          MessageBoxKind::QuestionWithCancel);
}

MessageBoxAnswer AskQuestionWithAction(std::string_view text, std::string_view action) {
    return ShowMessageBox(Session().windows.main, text, MESSAGE_CAPTION,
                          MessageBoxKind::QuestionWithAction, {}, action);
}

void ShowWarning(std::string_view text, std::string_view details) {
    ShowMessageBox(Session().windows.main, text, MESSAGE_CAPTION, MessageBoxKind::Warning, details);
}

// Warns only on failure, with the warning's text and its details. The same Done() is returned so
// that a caller can stop at once when it is false.
bool FileOperationDone(const EditorFileResult& result) {
    if (!result.Done()) {
        ShowWarning(WarningText(result.warning), FileOperationDetails(result));
    }
    return result.Done();
}

// Keeps only what follows the last '/', so "maps/a.kvd" gives "a.kvd". A path without '/' is kept
// whole, and a path ending in '/' gives an empty name. A backslash is not treated as a separator.
std::string NameInQuestion(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
