// Reading the tile sheet from its BMP file, and copying the whole sheet.
#include "picture/tile_sheet.h"

#include <utility>

namespace {

// Far more than any sheet within the limits needs.
constexpr std::size_t MAX_SHEET_FILE_BYTES = 128 * 1024 * 1024;

SheetReading SheetOf(BmpDecoding decoded) {
    SheetReading reading{{}, decoded.problem, std::nullopt};
    if (decoded.problem != BmpProblem::None) {
        return reading;
    }
    std::optional<PixelImage> picture =
        AdoptPixels(decoded.width, decoded.height, std::move(decoded.pixels));
    // A smaller sheet reads as the blank sheet beyond its edges, so that
    // every copy from it draws every pixel it covers: nothing drawn before, a
    // selection frame say, can outlive a repaint.
    if (picture && picture->Width() >= SHEET_WIDTH && picture->Height() >= SHEET_HEIGHT) {
        reading.sheet = std::move(picture);
    } else if (picture) {
        reading.sheet = PadPixelImage(*picture, SHEET_WIDTH, SHEET_HEIGHT, BLANK_SHEET_COLOUR);
    }
    if (!reading.sheet) {
        reading.problem = BmpProblem::NotEnoughMemory;
    }
    return reading;
}

}  // namespace

SheetReading MakeTileSheet(std::span<const std::uint8_t> bytes) {
    return SheetOf(DecodeBmp(bytes, SHEET_LIMITS));
}

SheetReading ReadTileSheet(FilePath path) {
    BmpFileReading file = ReadBmpFile(path, MAX_SHEET_FILE_BYTES, SHEET_LIMITS);
    if (!file.file.Succeeded()) {
        return {file.file, BmpProblem::None, std::nullopt};
    }
    SheetReading reading = SheetOf(std::move(file.picture));
    reading.file = file.file;
    return reading;
}

std::optional<PixelImage> BlankTileSheet() {
    return MakePixelImage(SHEET_WIDTH, SHEET_HEIGHT, BLANK_SHEET_COLOUR);
}

// Without a sheet nothing is drawn, so tool windows painting after the main
// window has gone touch nothing.
void PaintSheet(Canvas& canvas, const PixelSource& sheet, int x, int y) {
    canvas.Copy(sheet, x, y, NO_CLIP);
}
