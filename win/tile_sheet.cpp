// Reading the tile sheet from its BMP file, and copying the whole sheet.
#include "win/tile_sheet.h"

namespace {

// Far more than any sheet within the limits needs.
constexpr std::size_t MAX_SHEET_FILE_BYTES = 128 * 1024 * 1024;

}  // namespace

SheetReading MakeTileSheet(std::span<const std::uint8_t> bytes) {
    const BmpDecoding decoded = DecodeBmp(bytes, SHEET_LIMITS);
    SheetReading reading{{}, decoded.problem};
    if (decoded.bitmap != NO_BITMAP) {
        // A smaller sheet reads as the blank sheet beyond its edges, so that
        // every copy from it draws every pixel it covers: nothing drawn
        // before, a selection frame say, can outlive a repaint.
        reading.sheet = PadBitmap(decoded.bitmap, SHEET_WIDTH, SHEET_HEIGHT, BLANK_SHEET_COLOUR);
        DeleteBitmap(decoded.bitmap);
        if (reading.sheet == NO_BITMAP) {
            reading.problem = BmpProblem::NotEnoughMemory;
        }
    }
    return reading;
}

SheetReading ReadTileSheet(FilePath path) {
    const FileContent file = ReadFileBytes(path, MAX_SHEET_FILE_BYTES);
    if (!file.outcome.Succeeded() || file.exceedsLimit) {
        return {file.outcome, file.exceedsLimit ? BmpProblem::TooLarge : BmpProblem::None};
    }
    SheetReading reading = MakeTileSheet(
        {reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()});
    reading.file = file.outcome;
    return reading;
}

// Without a sheet nothing is drawn, so tool windows painting after the main
// window has gone touch nothing.
void PaintSheet(Canvas& canvas, const PixelSource& sheet, int x, int y) {
    canvas.Copy(sheet, x, y, NO_CLIP);
}
