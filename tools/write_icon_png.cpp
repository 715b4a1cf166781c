// Writes the editor's icon as PNG files at every size the desktop's icon
// theme asks for, all made from the one icon resource, so that the installed
// pictures are the one the windows show: FOLDER/NxN/apps/kvdedit.png.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "files/file_io.h"
#include "picture/icon.h"
#include "res/resources.h"

namespace {

constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: write_icon_png FOLDER\n", stderr);
        return 2;
    }
    for (const int size : ICON_SIZES) {
        const std::string side = std::to_string(size);
        const std::filesystem::path folder =
            std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::string path = (folder / "kvdedit.png").string();
        const std::optional<std::string> png =
            IconPng(IconImage{MainIconPalette, MainIconRows}, size);
        if (!png) {
            std::fprintf(stderr, "write_icon_png: the icon could not be encoded as PNG\n");
            return 1;
        }
        const FileOutcome written = WriteFileWhole({path, PathKind::NativeBytes}, *png);
        if (!written.Succeeded()) {
            std::fprintf(stderr, "write_icon_png: %s: cannot write the icon: %s\n", path.c_str(),
                         DescribeFileOutcome(written).c_str());
            return 1;
        }
    }
    return 0;
}
