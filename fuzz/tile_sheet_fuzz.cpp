// The tile sheet loader on any bytes, in the editor's own windows on the
// headless platform: a file that loads is painted into the view and the
// overview as the sheet holds it; any other gives one warning and the blank
// sheet.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/map_grid.h"
#include "fuzz/fuzz_support.h"
#include "platform/application.h"
#include "platform/drawing.h"
#include "platform/message_box_script.h"
#include "tests/support/test_files.h"
#include "win/main_window.h"
#include "win/map_view_painting.h"
#include "win/overview_painting.h"
#include "win/overview_window.h"
#include "win/tile_sheet.h"

namespace {

constexpr char SHEET_FILE[] = "pt_edit.bmp";

EditorSession Fuzzed;

// Each pixel of the block at (left, top) shows the sheet's pixel at (sheetX,
// sheetY) on; pixels the sheet does not have are left as they were.
bool ShowsSheet(WindowHandle window, int left, int top, int size, int sheetX, int sheetY) {
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            const Colour sheet = BitmapPixel(Fuzzed.sheet, sheetX + dx, sheetY + dy);
            if (sheet != INVALID_COLOUR && SurfacePixel(window, left + dx, top + dy) != sheet) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Qt's font and bus libraries keep allocations of their own until exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (chdir(TemporaryFolder().c_str()) != 0) {
        std::abort();
    }
    StartPlatform();
    StartMessageBoxScript();
    // Without a sheet in the folder the window starts on the blank sheet.
    Require(CreateMainWindow(Fuzzed), "the main window opens");
    OpenOverviewWindow();
    TakeAskedMessageBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteBytes(SHEET_FILE, InputText(data, size));
    DeleteBitmap(Fuzzed.sheet);
    LoadSheetAndClearMap(Fuzzed, SHEET_FILE);
    const std::size_t warnings = TakeAskedMessageBoxes().size();
    Require(warnings <= 1, "a sheet gives at most one warning");
    if (warnings == 1) {
        Require(BitmapPixel(Fuzzed.sheet, 0, 0) == BLANK_SHEET_COLOUR &&
                    BitmapPixel(Fuzzed.sheet, SHEET_WIDTH - 1, SHEET_HEIGHT - 1) ==
                        BLANK_SHEET_COLOUR &&
                    BitmapPixel(Fuzzed.sheet, SHEET_WIDTH, 0) == INVALID_COLOUR,
                "a sheet that cannot be used gives way to the blank sheet");
    }

    Fuzzed.editor.map = MapOfEveryCode();
    {
        WindowCanvas view(Fuzzed.windows.main);
        PaintMapViewWithFrame(view, BitmapPixels(Fuzzed.sheet), Fuzzed.editor);
        WindowCanvas overview(Fuzzed.windows.overview);
        PaintOverviewWithFrame(overview, BitmapPixels(Fuzzed.sheet), Fuzzed.editor);
    }
    const TileCode code =
        MapCell(Fuzzed.editor.map, Fuzzed.editor.origin.column, Fuzzed.editor.origin.row);
    Require(ShowsSheet(Fuzzed.windows.main, 0, 0, TILE_SIZE, TILE_SIZE * (code % SHEET_COLUMNS),
                       TILE_SIZE * (code / SHEET_COLUMNS)),
            "the view's top-left cell shows its tile");
    Require(ShowsSheet(Fuzzed.windows.overview, 0, 0, SWATCH_SIZE,
                       SWATCH_SIZE * MapCell(Fuzzed.editor.map, 0, 0), SWATCH_STRIP_TOP),
            "the overview's top-left cell shows its swatch");
    DispatchQueuedMessages();
    return 0;
}
