// The Open and Save As dialogs with the editor's filters and limit.
#include "gui/file_dialogs.h"

#include <span>
#include <string_view>

#include "formats/editor_files.h"
#include "gui/file_dialog.h"
#include "gui/questions.h"
#include "gui/sheet_source.h"
#include "gui/warning_details.h"
#include "res/texts.h"

namespace {

// The patterns match without regard to case, so "*.KVD" lists "map.kvd" too.
// Last, every file, for a map saved under a name without an extension; its
// pattern is "*", since "*.*" would want a dot in the name.
constexpr FileTypeFilter ALL_FILES = {ALL_FILES_FILTER, "*"};
constexpr FileTypeFilter OPEN_FILTERS[] = {{"*.kvd", "*.KVD"}, {"*.html", "*.HTML"}, ALL_FILES};
constexpr FileTypeFilter SAVE_FILTERS[] = {{"*.kvd", "*.KVD"}, ALL_FILES};

std::optional<std::string> PathOf(EditorSession& session, const FileDialogResult& result) {
    switch (result.end) {
        case FileDialogEnd::Chosen:
            // The dialog made the chosen file's folder current.
            FollowSheetToCurrentFolder(session);
            return result.path;
        case FileDialogEnd::UnusableName:
            // Said plainly, so that nobody takes it for a save that went through.
            ShowWarning(session, UNUSABLE_NAME_WARNING,
                        UnusableNameDetails(result.path, result.unwritable));
            return std::nullopt;
        case FileDialogEnd::Cancelled:
            break;
    }
    return std::nullopt;
}

std::optional<std::string> ChoosePath(EditorSession& session, FileDialogKind kind,
                                      std::string_view fileName,
                                      std::span<const FileTypeFilter> filters) {
    const std::string folder = CurrentFolder().value_or("");
    const FileDialogRequest request{
        .kind = kind,
        .startFolder = folder,
        .fileName = fileName,
        .filters = filters,
        .maxPathBytes = MAX_EDITOR_PATH_BYTES,
    };
    const FileDialogResult result = [&] {
        const QuestionOpen open(session);
        return ShowFileDialog(session.windows.main, request);
    }();
    return PathOf(session, result);
}

}  // namespace

std::optional<std::string> ChooseOpenPath(EditorSession& session) {
    return ChoosePath(session, FileDialogKind::Open, "", OPEN_FILTERS);
}

std::optional<std::string> ChooseSavePath(EditorSession& session, std::string_view documentPath) {
    return ChoosePath(session, FileDialogKind::Save, documentPath, SAVE_FILTERS);
}

std::optional<std::string> NamedOpenPath(EditorSession& session, std::string_view nativePath) {
    return PathOf(session, TakeNamedFile(nativePath, MAX_EDITOR_PATH_BYTES));
}
