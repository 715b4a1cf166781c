#include "win/file_dialogs.h"

#include <optional>
#include <span>
#include <string_view>

#include "formats/editor_files.h"
#include "platform/file_dialog.h"
#include "win/window_title.h"

namespace {

// The patterns match without regard to case, so "*.KVD" lists "map.kvd" too.
constexpr FileTypeFilter OPEN_FILTERS[] = {{"*.kvd", "*.KVD"}, {"*.html", "*.HTML"}};
constexpr FileTypeFilter SAVE_FILTERS[] = {{"*.kvd", "*.KVD"}};

std::string ChoosePath(WindowHandle owner, FileDialogKind kind, std::string_view fileName,
                       std::span<const FileTypeFilter> filters) {
    const std::string folder = CurrentFolder().value_or("");
    const FileDialogRequest request{
        .kind = kind,
        .startFolder = folder,
        .fileName = fileName,
        .filters = filters,
        // The path has to fit WorkPath with its terminating zero.
        .maxPathBytes = WORK_PATH_BYTES - 1,
    };
    const std::optional<std::string> path = ShowFileDialog(owner, request);
    return path.value_or(NO_PATH_CHOSEN);
}

}  // namespace

std::string ChooseOpenPath(WindowHandle owner) {
    return ChoosePath(owner, FileDialogKind::Open, "", OPEN_FILTERS);
}

std::string ChooseSavePath(WindowHandle owner) {
    return ChoosePath(owner, FileDialogKind::Save, CurrentDocumentPath, SAVE_FILTERS);
}
