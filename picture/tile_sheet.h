// The tile sheet: the one picture every view draws from, read from a BMP file
// once at start-up. The 70 tiles fill its top 320 x 224 pixels, ten to a row;
// under them lies a strip of 3 x 3 swatches for the overview, one per code,
// and after the last of them the frame swatch.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "formats/bmp_decoder.h"
#include "picture/canvas.h"
#include "picture/pixel_image.h"

// A tile's side in pixels, in the sheet and wherever a view draws it whole.
inline constexpr int TILE_SIZE = 32;
inline constexpr int SHEET_COLUMNS = 10;
inline constexpr int SHEET_ROWS = 7;
inline constexpr int SWATCH_SIZE = 3;
inline constexpr int SWATCH_STRIP_TOP = 224;
inline constexpr int FRAME_SWATCH_SLOT = 70;

// Every view needs this much of the sheet; the blank sheet has exactly this size.
inline constexpr int SHEET_WIDTH = 320;
inline constexpr int SHEET_HEIGHT = 227;

// The sheet without a picture, and beyond the edges of a smaller one.
inline constexpr Colour BLANK_SHEET_COLOUR = RgbColour(255, 255, 255);

// Far beyond any sheet (one needs 320 x 227 pixels), and low enough that a
// broken file cannot make the editor take memory without end.
inline constexpr BmpLimits SHEET_LIMITS{.maxSide = 16384, .maxPixels = 16 * 1024 * 1024};

// What became of reading a sheet: made, or not, and then either the file
// could not be read (file says why) or it is no picture a sheet can be made
// from (problem says why).
struct SheetReading {
    FileOutcome file;
    BmpProblem problem = BmpProblem::None;
    std::optional<PixelImage> sheet;

    // Reading the file or making the picture ran out of memory.
    bool OutOfMemory() const {
        return file.cause == FileCause::NotEnoughMemory || problem == BmpProblem::NotEnoughMemory;
    }
};

// The sheet from the bytes of a BMP file; no sheet when they are none a
// sheet can be made from. A sheet smaller than the blank one shows the blank
// sheet's colour beyond its edges.
SheetReading MakeTileSheet(std::span<const std::uint8_t> bytes);

// The same from the BMP file at path.
SheetReading ReadTileSheet(FilePath path);

// The sheet without a picture: the blank sheet's colour all over; nothing
// without memory for it.
std::optional<PixelImage> BlankTileSheet();

// The whole sheet with its top-left pixel at (x, y).
void PaintSheet(Canvas& canvas, const PixelSource& sheet, int x, int y);

// Pixel (left + dx, top + dy) takes sheet pixel (sheetX + dx, sheetY + dy)
// for dx below width and dy below height; no other pixel changes. In line:
// the overview makes 5,400 of these for one repaint. Without a sheet nothing
// is drawn.
inline void PaintSheetPiece(Canvas& canvas, const PixelSource& sheet, int left, int top, int width,
                            int height, int sheetX, int sheetY) {
    canvas.CopyPiece(sheet, sheetX, sheetY, width, height, left, top);
}
