// kvdtool render: the map drawn from a tile sheet with the editor's own sheet
// reading and piece copies, into a window that is never shown, on Qt's
// headless platform so that no display is needed; the window's pixels are
// then saved as a PNG or BMP picture.
#include "app/kvdtool_render.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "app/kvdtool_report.h"
#include "platform/application.h"
#include "platform/file_io.h"
#include "win/tile_sheet.h"

namespace {

// Qt's headless platform: the picture is drawn into a window that is never
// shown. kvdtool tells its own failures, so Qt's messages (such as the one on
// a machine without a desktop session) are silenced.
void StartHeadlessPlatform() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "*=false", 1);
    StartPlatform();
}

bool LoadSheet(const char* path) {
    const SheetReading reading = ReadTileSheet(ToolPath(path));
    if (!reading.made) {
        const std::string cause =
            reading.file.Succeeded()
                ? "not a picture the editor can draw from: it must be an uncompressed BMP file "
                  "of 1, 4, 8, 16, 24 or 32 bits per pixel"
                : DescribeFileOutcome(reading.file);
        std::fprintf(stderr, "kvdtool: %s: cannot use the tile sheet: %s\n", path, cause.c_str());
        return false;
    }
    return true;
}

bool IgnoreMessages(WindowHandle, const WindowMessage&) {
    return false;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char byte) { return static_cast<char>(std::tolower(byte)); });
    return lower;
}

}  // namespace

std::optional<PictureFormat> PictureFormatOfName(std::string_view path, std::string& problem) {
    const std::string lower = LowerCase(path);
    if (lower.ends_with(".png")) {
        return PictureFormat::Png;
    }
    if (lower.ends_with(".bmp")) {
        return PictureFormat::Bmp;
    }
    problem = "'" + std::string(path) + "': " +
              (lower.ends_with(".jpg") || lower.ends_with(".jpeg")
                   ? "JPEG blurs the edges of pixel art; name the picture .png or .bmp"
                   : "cannot tell the picture's format from its name; name it .png or .bmp");
    return std::nullopt;
}

std::optional<PixelPicture> DrawMapFromSheet(const MapCodes& map, const char* sheetPath,
                                             MapPictureKind kind) {
    StartHeadlessPlatform();
    if (!LoadSheet(sheetPath)) {
        return std::nullopt;
    }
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
    MapGrid = map;
    PaintMapPicture(window, kind);
    std::optional<PixelPicture> picture = SurfacePicture(window);
    DestroyAppWindow(window);
    FreeTileSheet();
    if (!picture) {
        std::fprintf(stderr, "kvdtool: the map's picture could not be made\n");
    }
    return picture;
}

int WritePicture(const PixelPicture& picture, PictureFormat format, const char* outputPath) {
    const std::optional<std::string> bytes = EncodePicture(picture, format);
    if (!bytes) {
        std::fprintf(stderr, "kvdtool: %s: the picture could not be encoded\n", outputPath);
        return EXIT_FAILED;
    }
    OperationOutcome written;
    written.file = WriteFileWhole(ToolPath(outputPath), *bytes);
    if (!written.file.Succeeded()) {
        written.failedStep = OperationOutcome::Step::Write;
        written.path = outputPath;
    }
    return ReportOutcome(written, "");
}

int RenderMapPicture(const char* mapPath, const char* sheetPath, const char* outputPath,
                     PictureFormat format, bool overview) {
    const std::optional<MapCodes> map = ReadMapOrReport(mapPath);
    if (!map) {
        return EXIT_FAILED;
    }
    const std::optional<PixelPicture> picture = DrawMapFromSheet(
        *map, sheetPath, overview ? MapPictureKind::Swatches : MapPictureKind::Tiles);
    return picture ? WritePicture(*picture, format, outputPath) : EXIT_FAILED;
}
