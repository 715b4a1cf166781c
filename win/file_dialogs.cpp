// The Open and Save As dialogs with the editor's filters and limit.
#include "win/file_dialogs.h"

#include <span>
#include <string_view>

#include "formats/editor_files.h"
#include "platform/file_dialog.h"
#include "res/texts.h"
#include "win/questions.h"
#include "win/warning_details.h"

namespace {

// The patterns match without regard to case, so "*.KVD" lists "map.kvd" too.
// Last, every file, for a map saved under a name without an extension; its
// pattern is "*", since "*.*" would want a dot in the name.
constexpr FileTypeFilter ALL_FILES = {ALL_FILES_FILTER, "*"};
constexpr FileTypeFilter OPEN_FILTERS[] = {{"*.kvd", "*.KVD"}, {"*.html", "*.HTML"}, ALL_FILES};
constexpr FileTypeFilter SAVE_FILTERS[] = {{"*.kvd", "*.KVD"}, ALL_FILES};

std::optional<std::string> PathOf(const FileDialogResult& result) {
    switch (result.end) {
        case FileDialogEnd::Chosen:
            return result.path;
        case FileDialogEnd::UnusableName:
            // Said plainly, so that nobody takes it for a save that went through.
            ShowWarning(UNUSABLE_NAME_WARNING, UnusableNameDetails(result.path, result.unwritable));
            return std::nullopt;
        case FileDialogEnd::Cancelled:
            break;
    }
    return std::nullopt;
}

std::optional<std::string> ChoosePath(WindowHandle owner, FileDialogKind kind,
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
    return PathOf(ShowFileDialog(owner, request));
}

}  // namespace

std::optional<std::string> ChooseOpenPath(WindowHandle owner) {
    return ChoosePath(owner, FileDialogKind::Open, "", OPEN_FILTERS);
}

std::optional<std::string> ChooseSavePath(WindowHandle owner, std::string_view documentPath) {
    return ChoosePath(owner, FileDialogKind::Save, documentPath, SAVE_FILTERS);
}

std::optional<std::string> NamedOpenPath(std::string_view nativePath) {
    return PathOf(TakeNamedFile(nativePath, MAX_EDITOR_PATH_BYTES));
}
