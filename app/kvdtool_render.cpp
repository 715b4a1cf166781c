// kvdtool render: the map drawn from a tile sheet with the editor's own sheet
// reading and piece copies, into a window that is never shown, on Qt's
// headless platform so that no display is needed; the window's surface is then
// saved as a PNG picture.
#include "app/kvdtool_render.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/kvdtool_warning.h"
#include "formats/file_warning.h"
#include "formats/map_document.h"
#include "formats/page_import.h"
#include "platform/application.h"
#include "platform/file_io.h"
#include "platform/png_image.h"
#include "win/map_picture.h"
#include "win/tile_sheet.h"

namespace {

constexpr char RENDER_HELP[] =
    "Usage: kvdtool render MAP --sheet FILE --output FILE.png [--overview]\n"
    "Draws the whole map, 180 x 30 cells, from a tile sheet into a PNG picture, with\n"
    "the editor's own reading of the sheet and its copies of tiles and swatches:\n"
    "5,760 x 960 pixels of 32 x 32 tiles, or with --overview 540 x 90 pixels of the\n"
    "overview's 3 x 3 swatches (without the frame of the view). MAP is read as a\n"
    "page when its name ends in a lower-case \"l\", as the editor's Open takes it;\n"
    "any other as a map document. Needs no display.\n"
    "  --sheet FILE        the tile sheet, a BMP picture like pt_edit.bmp\n"
    "  --output FILE.png   the picture to write; a file already there is replaced\n"
    "  --overview          draw the overview's swatches instead of the tiles\n";

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

struct RenderArguments {
    const char* mapPath = nullptr;
    const char* sheetPath = nullptr;
    const char* outputPath = nullptr;
    MapPictureKind kind = MapPictureKind::Tiles;
    bool help = false;
};

FilePath Native(const char* path) {
    return {path, PathKind::NativeBytes};
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "kvdtool: render: %s\nTry 'kvdtool render --help'.\n", message.c_str());
    return EXIT_USAGE;
}

// The value of "--name VALUE" or "--name=VALUE" at argv[index], moving index
// past it; nothing when argv[index] is not that option.
std::optional<const char*> OptionValue(int argc, char** argv, int& index, std::string_view name) {
    const std::string_view argument = argv[index];
    if (argument == name) {
        return index + 1 < argc ? std::optional(argv[++index]) : std::nullopt;
    }
    if (argument.starts_with(name) && argument.size() > name.size() &&
        argument[name.size()] == '=') {
        return argv[index] + name.size() + 1;
    }
    return std::nullopt;
}

// Gives EXIT_OK when the arguments make a render, or ask for its help.
int ParseRenderArguments(int argc, char** argv, RenderArguments& arguments) {
    bool optionsEnded = false;
    for (int index = 2; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            if (arguments.mapPath != nullptr) {
                return UsageError("takes one map; unexpected '" + std::string(argument) + "'");
            }
            arguments.mapPath = argv[index];
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            arguments.help = true;
        } else if (argument == "--overview") {
            arguments.kind = MapPictureKind::Swatches;
        } else if (const std::optional<const char*> sheet =
                       OptionValue(argc, argv, index, "--sheet")) {
            arguments.sheetPath = *sheet;
        } else if (const std::optional<const char*> output =
                       OptionValue(argc, argv, index, "--output")) {
            arguments.outputPath = *output;
        } else {
            return UsageError("unknown option, or option without its value: '" +
                              std::string(argument) + "'");
        }
    }
    if (arguments.help) {
        return EXIT_OK;
    }
    if (arguments.mapPath == nullptr) {
        return UsageError("no map given");
    }
    if (arguments.sheetPath == nullptr) {
        return UsageError("no tile sheet given (--sheet FILE)");
    }
    if (arguments.outputPath == nullptr) {
        return UsageError("no picture to write given (--output FILE.png)");
    }
    return EXIT_OK;
}

// The map goes into the editor's grid, as its Open reads a document or a page;
// a failure has been told by the formats code.
bool LoadMap(const char* path) {
    ToolReadPath = path;
    if (IsPageName(path)) {
        ToolReadKind = ToolFileKind::Page;
        return ImportPageFrom(Native(path));
    }
    ToolReadKind = ToolFileKind::MapDocument;
    return LoadMapDocumentFrom(Native(path));
}

// Why the sheet at path gave no sheet.
const char* SheetFailure(const char* path) {
    namespace fs = std::filesystem;
    if (!IsConvertiblePath(Native(path))) {
        return "its name is not valid in the system's encoding (UTF-8)";
    }
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        return "no such file";
    }
    if (fs::is_directory(status)) {
        return "it is a folder";
    }
    if (access(path, R_OK) != 0) {
        return "it cannot be opened for reading";
    }
    return "not a picture the editor can draw from: it must be an uncompressed BMP file of "
           "1, 4, 8, 16, 24 or 32 bits per pixel";
}

// Qt's headless platform: the picture is drawn into a window that is never shown.
void StartHeadlessPlatform() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    StartPlatform();
}

bool LoadSheet(const char* path) {
    if (!ReadTileSheet(Native(path))) {
        std::fprintf(stderr, "kvdtool: %s: cannot use the tile sheet: %s\n", path,
                     SheetFailure(path));
        return false;
    }
    // The views need the sheet's whole tile area, swatch strip and frame swatch.
    if (BitmapPixel(TileSheet.bitmap, SHEET_WIDTH - 1, SHEET_HEIGHT - 1) == INVALID_COLOUR) {
        std::fprintf(stderr,
                     "kvdtool: %s: cannot use the tile sheet: it is smaller than the %d x %d "
                     "pixels that hold every tile and swatch\n",
                     path, SHEET_WIDTH, SHEET_HEIGHT);
        return false;
    }
    return true;
}

bool IgnoreMessages(WindowHandle, const WindowMessage&) {
    return false;
}

// The grid drawn from the loaded sheet, as the bytes of a PNG file.
std::optional<std::string> DrawMapPicture(MapPictureKind kind) {
    const PictureSize size = MapPictureSize(kind);
    const WindowHandle window = CreateAppWindow({
        .className = "kvdtool",
        .caption = "kvdtool",
        .clientWidth = size.width,
        .clientHeight = size.height,
        .left = 0,
        .top = 0,
        .procedure = IgnoreMessages,
    });
    PaintMapPicture(window, kind);
    std::optional<std::string> png = SurfacePng(window);
    DestroyAppWindow(window);
    return png;
}

int Render(const RenderArguments& arguments) {
    if (!LoadMap(arguments.mapPath)) {
        return EXIT_FAILED;
    }
    StartHeadlessPlatform();
    if (!LoadSheet(arguments.sheetPath)) {
        return EXIT_FAILED;
    }
    const std::optional<std::string> png = DrawMapPicture(arguments.kind);
    FreeTileSheet();
    if (!png) {
        std::fprintf(stderr, "kvdtool: %s: the picture could not be encoded as PNG\n",
                     arguments.outputPath);
        return EXIT_FAILED;
    }
    if (!WriteFileWhole(Native(arguments.outputPath), *png)) {
        ToolWritePath = arguments.outputPath;
        ShowFileWarning(MSG_WRITE_FAILED);
        return EXIT_FAILED;
    }
    return EXIT_OK;
}

}  // namespace

int RunRenderCommand(int argc, char** argv) {
    RenderArguments arguments;
    const int status = ParseRenderArguments(argc, argv, arguments);
    if (status != EXIT_OK) {
        return status;
    }
    if (arguments.help) {
        std::fputs(RENDER_HELP, stdout);
        return EXIT_OK;
    }
    return Render(arguments);
}
