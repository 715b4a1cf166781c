// Writes the editor's icon as a PNG file for installing into the desktop's
// icon theme, so that the installed picture is the one the windows show.
#include <cstdio>
#include <optional>
#include <string>

#include "platform/file_io.h"
#include "platform/png_image.h"
#include "res/resources.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: write_icon_png FILE.png\n", stderr);
        return 2;
    }
    const std::optional<std::string> png = IconPng(MainIcon);
    if (!png) {
        std::fprintf(stderr, "write_icon_png: the icon could not be encoded as PNG\n");
        return 1;
    }
    const FileOutcome written = WriteFileWhole({argv[1], PathKind::NativeBytes}, *png);
    if (!written.Succeeded()) {
        std::fprintf(stderr, "write_icon_png: %s: cannot write the icon: %s\n", argv[1],
                     DescribeFileOutcome(written).c_str());
        return 1;
    }
    return 0;
}
