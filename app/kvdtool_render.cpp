// kvdtool render: the map drawn from a tile sheet with the editor's own sheet
// reading and piece copies onto a picture in memory, no window and no display
// needed, then saved as a PNG picture.
#include "app/kvdtool_render.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/kvdtool_report.h"
#include "formats/page_import.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/png_image.h"
#include "win/map_picture.h"
#include "win/tile_sheet.h"

namespace {

FilePath Native(const char* path) {
    return {path, PathKind::NativeBytes};
}

BitmapHandle LoadSheet(const char* path) {
    const SheetReading reading = ReadTileSheet(Native(path));
    if (reading.sheet == NO_BITMAP) {
        const std::string cause =
            !reading.file.Succeeded() ? DescribeFileOutcome(reading.file)
            : reading.problem == BmpProblem::Planes
                ? "not a picture the editor can draw from: its number of planes (biPlanes) must "
                  "be 1"
                : "not a picture the editor can draw from: it must be an uncompressed BMP file "
                  "of 1, 4, 8, 16, 24 or 32 bits per pixel";
        std::fprintf(stderr, "kvdtool: %s: cannot use the tile sheet: %s\n", path, cause.c_str());
    }
    return reading.sheet;
}

// The map drawn from the loaded sheet, as the bytes of a PNG file.
std::optional<std::string> DrawMapPicture(BitmapHandle sheet, const MapCodes& map,
                                          MapPictureKind kind) {
    const PictureSize size = MapPictureSize(kind);
    PixelImage picture(size.width, size.height);
    Canvas canvas(picture.Plane());
    PaintMapPicture(canvas, BitmapPixels(sheet), map, kind);
    return ImagePng(picture);
}

}  // namespace

int RenderMapPicture(const char* mapPath, const char* sheetPath, const char* outputPath,
                     bool overview) {
    const bool page = IsPageName(mapPath);
    const MapFileRead read = page ? ReadPage(Native(mapPath)) : ReadMapDocument(Native(mapPath));
    if (!read.outcome.Succeeded()) {
        return ReportOutcome(read.outcome, page ? "page" : "map document");
    }
    const BitmapHandle sheet = LoadSheet(sheetPath);
    if (sheet == NO_BITMAP) {
        return EXIT_FAILED;
    }
    const std::optional<std::string> png = DrawMapPicture(
        sheet, read.parse.map, overview ? MapPictureKind::Swatches : MapPictureKind::Tiles);
    DeleteBitmap(sheet);
    if (!png) {
        std::fprintf(stderr, "kvdtool: %s: the picture could not be encoded as PNG\n", outputPath);
        return EXIT_FAILED;
    }
    OperationOutcome written;
    written.file = WriteFileWhole(Native(outputPath), *png);
    if (!written.file.Succeeded()) {
        written.failedStep = OperationOutcome::Step::Write;
        written.path = outputPath;
    }
    return ReportOutcome(written, "");
}
