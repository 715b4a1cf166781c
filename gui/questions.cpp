// The yes/no questions and warnings, owned by the main window, and the
// warning of a file operation that failed.
#include "gui/questions.h"

#include "gui/message_box.h"
#include "gui/warning_details.h"
#include "res/texts.h"

namespace {

// WriteFailed and None both fall through to the write-failed text, so every value of the enum
// yields some warning text.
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

// Every box of this file goes through here: the QuestionOpen held across the call counts a
// question as open in the session until ShowMessageBox returns, and the box is owned by the main
// window under the program's caption.
MessageBoxAnswer Ask(EditorSession& session, std::string_view text, MessageBoxKind kind,
                     std::string_view details = {}, std::string_view action = {}) {
    const QuestionOpen open(session);
    return ShowMessageBox(session.windows.main, text, MESSAGE_CAPTION, kind, details, action);
}

}  // namespace

// Any answer other than Yes counts as false.
bool AskQuestion(EditorSession& session, std::string_view text) {
    return Ask(session, text, MessageBoxKind::Question) == MessageBoxAnswer::Yes;
}

MessageBoxAnswer AskQuestionWithCancel(EditorSession& session, std::string_view text) {
    return Ask(session, text, MessageBoxKind::QuestionWithCancel);
}

MessageBoxAnswer AskQuestionWithAction(EditorSession& session, std::string_view text,
                                       std::string_view action) {
    return Ask(session, text, MessageBoxKind::QuestionWithAction, {}, action);
}

bool AskCautiousQuestion(EditorSession& session, std::string_view text) {
    return Ask(session, text, MessageBoxKind::CautiousQuestion) == MessageBoxAnswer::Yes;
}

MessageBoxAnswer AskCautiousQuestionWithAction(EditorSession& session, std::string_view text,
                                               std::string_view action) {
    return Ask(session, text, MessageBoxKind::CautiousQuestionWithAction, {}, action);
}

void ShowWarning(EditorSession& session, std::string_view text, std::string_view details) {
    // A warning's answer is dropped; only its showing matters.
    Ask(session, text, MessageBoxKind::Warning, details);
}

// The warning is shown only when the operation was not done, and before the false is returned, so
// callers can simply stop.
bool FileOperationDone(EditorSession& session, const EditorFileResult& result) {
    if (!result.Done()) {
        ShowWarning(session, WarningText(result.warning), FileOperationDetails(result));
    }
    return result.Done();
}

// Only '/' is looked for: "maps/a.map" gives "a.map", a path with no slash comes back whole, and
// one ending in a slash gives an empty name.
std::string NameInQuestion(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
