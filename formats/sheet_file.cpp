// The tile sheet of a folder's maps: its own pt_edit.bmp, else the
// installed sample.
#include "formats/sheet_file.h"

#include <optional>
#include <utility>

#include "files/file_presence.h"
#include "files/installed_files.h"

SheetFile SheetFileOfFolder(std::string_view folder) {
    std::string own = std::string(folder) + std::string(SHEET_NAME);
    if (FileExists({own})) {
        return {true, std::move(own)};
    }
    return {false, InstalledExample(SHEET_NAME).value_or("")};
}

std::string_view FolderOfFile(std::string_view file) {
    return file.substr(0, file.rfind('/') + 1);
}
