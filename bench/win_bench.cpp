// Speed of the two full repaints: the main view (180 piece copies) and the
// overview (5,400), into the window surfaces, and with the surface then shown
// on the screen, on Qt's headless platform.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/map_grid.h"
#include "core/window_requests.h"
#include "platform/application.h"
#include "platform/message_box_script.h"
#include "platform/window.h"
#include "tests/support/test_files.h"
#include "tests/win/bmp_file.h"
#include "win/main_window.h"
#include "win/map_view_painting.h"
#include "win/overview_painting.h"
#include "win/overview_window.h"
#include "win/tile_sheet.h"

namespace {

bool PaintMainViewOnly(WindowHandle, const WindowMessage& message) {
    if (message.kind == MessageKind::Paint) {
        PaintMainView();
    }
    return true;
}

bool RefreshOverviewOnly(WindowHandle, const WindowMessage& message) {
    if (message.kind == MessageKind::Paint) {
        RefreshOverview();
    }
    return true;
}

WindowHandle ShownWindow(int width, int height, WindowProcedure procedure) {
    const WindowHandle window = CreateAppWindow({.className = "bench",
                                                 .caption = "bench",
                                                 .clientWidth = width,
                                                 .clientHeight = height,
                                                 .left = 0,
                                                 .top = 0,
                                                 .procedure = procedure});
    ShowAppWindow(window);
    DispatchQueuedMessages();  // exposed, so that what is drawn reaches the screen
    return window;
}

void LoadPatternedMap() {
    const std::string path = TemporaryFolder() + "/pt_edit.bmp";
    WriteBytes(path, BuildBmp({.bitCount = 8, .width = SHEET_WIDTH, .height = SHEET_HEIGHT}));
    LoadTileSheet(path);
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            MapCell(column, row) = (column * 7 + row * 3) % TILE_CODE_COUNT;
        }
    }
}

void BM_PaintMapView(benchmark::State& state) {
    for (auto _ : state) {
        PaintMapView();
    }
}
BENCHMARK(BM_PaintMapView);

void BM_PaintMainViewAndShowIt(benchmark::State& state) {
    for (auto _ : state) {
        SendWindowMessage(MainWindow, {.kind = MessageKind::Paint});
    }
}
BENCHMARK(BM_PaintMainViewAndShowIt);

void BM_PaintOverview(benchmark::State& state) {
    for (auto _ : state) {
        PaintOverview();
    }
}
BENCHMARK(BM_PaintOverview);

void BM_RefreshOverviewAndShowIt(benchmark::State& state) {
    for (auto _ : state) {
        SendWindowMessage(OverviewWindow, {.kind = MessageKind::Paint});
    }
}
BENCHMARK(BM_RefreshOverviewAndShowIt);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    StartPlatform();
    StartMessageBoxScript();
    LoadPatternedMap();
    MainWindow = ShownWindow(CLIENT_WIDTH, CLIENT_HEIGHT, PaintMainViewOnly);
    OverviewWindow =
        ShownWindow(MAP_COLUMNS * SWATCH_SIZE, MAP_ROWS * SWATCH_SIZE, RefreshOverviewOnly);
    OverviewOpen = true;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
