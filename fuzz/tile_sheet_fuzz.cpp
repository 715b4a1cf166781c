// The tile sheet on any bytes: bytes a sheet can be made from are painted
// into the view and the overview as the sheet holds them, and onto a canvas of
// any size; any others give the reason there is no sheet, and nothing is made.
#include <cstdint>

#include "core/editor.h"
#include "fuzz/fuzz_support.h"
#include "picture/canvas.h"
#include "picture/map_view_painting.h"
#include "picture/overview_painting.h"
#include "picture/tile_sheet.h"

namespace {

// Each pixel of the block at (left, top) shows the sheet's pixel at (sheetX,
// sheetY) on.
bool ShowsSheet(const Canvas& canvas, const PixelImage& sheet, int left, int top, int size,
                int sheetX, int sheetY) {
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            if (canvas.Pixel(left + dx, top + dy) != sheet.Pixel(sheetX + dx, sheetY + dy)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SheetReading reading = MakeTileSheet({data, size});
    Require(!reading.sheet == (reading.problem != BmpProblem::None),
            "a sheet is made exactly when there is no reason against it");
    if (!reading.sheet) {
        return 0;
    }
    const PixelImage& made = *reading.sheet;
    Require(made.Pixel(SHEET_WIDTH - 1, SHEET_HEIGHT - 1) != INVALID_COLOUR,
            "a sheet covers at least what the views copy from it");

    Editor editor;
    editor.map = MapOfEveryCode();
    const PixelSource sheet = made.Source();
    PixelImage view = MakePixelImage(VIEW_COLUMNS * TILE_SIZE, VIEW_ROWS * TILE_SIZE, 0).value();
    Canvas viewCanvas(view.Plane());
    PaintShownView(viewCanvas, sheet, editor);
    PixelImage overview =
        MakePixelImage(MAP_COLUMNS * SWATCH_SIZE, MAP_ROWS * SWATCH_SIZE, 0).value();
    Canvas overviewCanvas(overview.Plane());
    PaintShownOverview(overviewCanvas, sheet, editor);

    const TileCode code = MapCell(editor.map, editor.origin.column, editor.origin.row);
    Require(ShowsSheet(viewCanvas, made, 0, 0, TILE_SIZE, TILE_SIZE * (code % SHEET_COLUMNS),
                       TILE_SIZE * (code / SHEET_COLUMNS)),
            "the view's top-left cell shows its tile");
    Require(ShowsSheet(overviewCanvas, made, 0, 0, SWATCH_SIZE,
                       SWATCH_SIZE * MapCell(editor.map, 0, 0), SWATCH_STRIP_TOP),
            "the overview's top-left cell shows its swatch");

    // Onto a canvas of a size the input picks, which cuts rows of pieces
    // anywhere; one of no pixels draws nothing.
    PixelImage cut =
        MakePixelImage(static_cast<int>(size % 700), static_cast<int>(size / 7 % 400), 0)
            .value_or(PixelImage());
    Canvas cutCanvas(cut.Plane());
    PaintShownView(cutCanvas, sheet, editor);
    PaintShownOverview(cutCanvas, sheet, editor);
    const PixelRect changed = cutCanvas.Changed();
    Require(changed.right <= cut.Width() && changed.bottom <= cut.Height(),
            "nothing beyond the canvas is marked changed");
    return 0;
}
