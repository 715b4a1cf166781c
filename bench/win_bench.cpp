// Speed of the editor's drawing on Qt's headless platform, against the
// straight copy of the same pixels: the full repaints of the main view (180
// piece copies) and of the overview (5,400), painted and not shown; a press
// in the view and a drag step while the overview is open, painted and shown;
// a put and a drag step with the recovery copy kept and without; undo of the
// largest Paste.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "core/map_grid.h"
#include "gui/application.h"
#include "gui/main_window.h"
#include "gui/menu_commands.h"
#include "gui/overview_window.h"
#include "gui/recovery.h"
#include "gui/testing/message_box_script.h"
#include "gui/testing/window_reading.h"
#include "picture/map_picture.h"
#include "picture/map_view_painting.h"
#include "picture/overview_painting.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "tests/support/bmp_file.h"
#include "tests/support/test_files.h"

namespace {

EditorSession Bench;

// The mouse as the routing hands it to the main window, in client pixels:
// one user event, shown as it returns.
void Mouse(MouseAction action, int x, int y) {
    ClientOf(Bench.windows.main)->Mouse(action, x, y);
}

// Row by row, as a window's surface is laid out: the least any repaint of
// that many pixels can cost.
void StraightCopy(benchmark::State& state, int width, int height) {
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::vector<std::uint32_t> source(pixels, 0x00804020);
    std::vector<std::uint32_t> target(pixels, 0);
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    for (auto _ : state) {
        for (int row = 0; row < height; ++row) {
            std::memcpy(target.data() + row * width, source.data() + row * width, rowBytes);
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

void BM_StraightCopyView(benchmark::State& state) {
    StraightCopy(state, VIEW_COLUMNS * TILE_SIZE, VIEW_ROWS * TILE_SIZE);
}
BENCHMARK(BM_StraightCopyView);

// The window's image as a plain canvas: painted, not shown.
void BM_PaintMapView(benchmark::State& state) {
    for (auto _ : state) {
        Canvas canvas = Bench.windows.mainView->ImageCanvas();
        PaintMapView(canvas, Bench.sheet.Source(), Bench.document.Editing());
        benchmark::DoNotOptimize(canvas.Changed());
    }
}
BENCHMARK(BM_PaintMapView);

void BM_PaintMapViewWithFrameShown(benchmark::State& state) {
    for (auto _ : state) {
        PaintAgain(Bench.windows.main);
    }
}
BENCHMARK(BM_PaintMapViewWithFrameShown);

void BM_StraightCopyOverview(benchmark::State& state) {
    StraightCopy(state, MAP_COLUMNS * SWATCH_SIZE, MAP_ROWS * SWATCH_SIZE);
}
BENCHMARK(BM_StraightCopyOverview);

// The overview's 5,400 swatch copies from a sheet to a picture in plain
// memory, with no window, bitmap, clip or call between them: the least that
// a repaint made of piece copies can cost.
void BM_BareSwatchCopies(benchmark::State& state) {
    constexpr int OVERVIEW_WIDTH = MAP_COLUMNS * SWATCH_SIZE;
    const std::vector<std::uint32_t> sheet(SHEET_WIDTH * SHEET_HEIGHT, 0x00804020);
    std::vector<std::uint32_t> target(OVERVIEW_WIDTH * MAP_ROWS * SWATCH_SIZE, 0);
    for (auto _ : state) {
        for (int n = 0; n < MAP_ROWS; ++n) {
            for (int m = 0; m < MAP_COLUMNS; ++m) {
                const std::uint32_t* from =
                    sheet.data() + SWATCH_STRIP_TOP * SHEET_WIDTH +
                    SWATCH_SIZE * MapCell(Bench.document.Editing().map, m, n);
                std::uint32_t* to = target.data() + SWATCH_SIZE * (n * OVERVIEW_WIDTH + m);
                for (int dy = 0; dy < SWATCH_SIZE; ++dy) {
                    std::memcpy(to + dy * OVERVIEW_WIDTH, from + dy * SHEET_WIDTH,
                                SWATCH_SIZE * sizeof(std::uint32_t));
                }
            }
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareSwatchCopies);

void BM_PaintOverview(benchmark::State& state) {
    for (auto _ : state) {
        Canvas canvas = Bench.windows.overviewView->ImageCanvas();
        PaintWholeMap(canvas, Bench.sheet.Source(), Bench.document.Editing().map,
                      MapPictureKind::Swatches);
        benchmark::DoNotOptimize(canvas.Changed());
    }
}
BENCHMARK(BM_PaintOverview);

void BM_RefreshOverviewAndShowIt(benchmark::State& state) {
    for (auto _ : state) {
        PaintAgain(Bench.windows.overview);
    }
}
BENCHMARK(BM_RefreshOverviewAndShowIt);

// Presses on two view cells in turn, the button never let go, so that each
// marks a cell anew: the view's cells and the marked cell's frame painted,
// the Edit items enabled, and the main window shown.
void BM_PressInView(benchmark::State& state) {
    constexpr std::array<int, 2> CELLS_X{TILE_SIZE * 3 + 5, TILE_SIZE * 14 + 5};
    std::size_t step = 0;
    for (auto _ : state) {
        Mouse(MouseAction::LeftDown, CELLS_X[step++ % CELLS_X.size()], TILE_SIZE * 4 + 5);
    }
    Mouse(MouseAction::LeftUp, CELLS_X[0], TILE_SIZE * 4 + 5);
}
BENCHMARK(BM_PressInView);

// A range dragged from the top-left cell whose end moves back and forth
// between two cells, so that every step repaints the view and its frame and
// shows them, as a mouse move does.
void DragSteps(benchmark::State& state) {
    constexpr std::array<int, 2> ENDS_X{TILE_SIZE * 17 + 5, TILE_SIZE * 12 + 5};
    Mouse(MouseAction::LeftDown, 5, 5);
    std::size_t step = 0;
    for (auto _ : state) {
        Mouse(MouseAction::Move, ENDS_X[step++ % ENDS_X.size()], TILE_SIZE * 9 + 5);
    }
    Mouse(MouseAction::LeftUp, 5, 5);
}

// Clicks on one view cell with two parts in turn, so that every click puts a
// new code: the put, its repaints, the caption and the Edit items.
void Puts(benchmark::State& state) {
    std::size_t step = 0;
    for (auto _ : state) {
        Bench.document.Editing().part = {0, static_cast<std::int32_t>(1 + step++ % 2)};
        Mouse(MouseAction::LeftDown, 100, 100);
        Mouse(MouseAction::LeftUp, 100, 100);
    }
}

// With the recovery copy kept in a folder of its own and the map changed, so
// that a copy is due.
template <void (*Steps)(benchmark::State&)>
void WithRecovery(benchmark::State& state) {
    StartRecovery(Bench, TemporaryFolder());
    MapCell(Bench.document.Editing().map, 0, 0) += 1;
    KeepRecoveryCopy(Bench);
    Steps(state);
    EndRecovery(Bench);
}

void BM_DragStep(benchmark::State& state) {
    DragSteps(state);
}
BENCHMARK(BM_DragStep);

void BM_DragStepWithRecovery(benchmark::State& state) {
    WithRecovery<DragSteps>(state);
}
BENCHMARK(BM_DragStepWithRecovery);

void BM_Put(benchmark::State& state) {
    Puts(state);
}
BENCHMARK(BM_Put);

void BM_PutWithRecovery(benchmark::State& state) {
    WithRecovery<Puts>(state);
}
BENCHMARK(BM_PutWithRecovery);

// Undo and redo in turn of a Paste of the largest block, 18 x 10 cells that
// all change, at the top-left view cell: the cells put back, the view and the
// overview repainted.
void BM_UndoOrRedoOfAFullViewPaste(benchmark::State& state) {
    Editor& editor = Bench.document.Editing();
    editor.clipboard.width = VIEW_COLUMNS;
    editor.clipboard.height = VIEW_ROWS;
    editor.clipboard.cells.fill(TILE_CODE_COUNT - 1);
    Mouse(MouseAction::LeftDown, 5, 5);
    Mouse(MouseAction::LeftUp, 5, 5);
    HandleMenuCommand(Bench, IDM_PASTE);
    std::size_t step = 0;
    for (auto _ : state) {
        HandleMenuCommand(Bench, step++ % 2 == 0 ? IDM_UNDO : IDM_REDO);
    }
}
BENCHMARK(BM_UndoOrRedoOfAFullViewPaste);

constexpr std::array<BenchRatio, 10> RATIOS{{
    {"view repaint / straight copy of 576 x 320", "BM_PaintMapView", "BM_StraightCopyView", 1.5},
    {"press in the view / (2 view repaints + straight copy)", "BM_PressInView", "BM_PaintMapView",
     1, 2, "BM_StraightCopyView"},
    {"overview repaint / bare swatch copies", "BM_PaintOverview", "BM_BareSwatchCopies", 2},
    {"drag step / view repaint shown", "BM_DragStep", "BM_PaintMapViewWithFrameShown", 1.15},
    {"  overview repaint / straight copy of 540 x 90", "BM_PaintOverview",
     "BM_StraightCopyOverview", 0},
    {"  bare swatch copies / straight copy of 540 x 90", "BM_BareSwatchCopies",
     "BM_StraightCopyOverview", 0},
    {"  view repaint shown / view repaint", "BM_PaintMapViewWithFrameShown", "BM_PaintMapView", 0},
    {"drag step with recovery / without", "BM_DragStepWithRecovery", "BM_DragStep", 1.05},
    {"put with recovery / without", "BM_PutWithRecovery", "BM_Put", 1.05},
    {"undo or redo of a full-view paste / view repaint", "BM_UndoOrRedoOfAFullViewPaste",
     "BM_PaintMapView", 0},
}};

// The editor as it starts, in a folder of its own with a tile sheet, with a
// map in which neighbouring cells differ and the overview open.
void StartEditor() {
    const std::string folder = TemporaryFolder();
    WriteBytes(folder + "/pt_edit.bmp",
               BuildBmp({.bitCount = 24, .width = SHEET_WIDTH, .height = SHEET_HEIGHT}));
    if (chdir(folder.c_str()) != 0 || !CreateMainWindow(Bench)) {
        std::abort();
    }
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            MapCell(Bench.document.Editing().map, column, row) =
                (column * 7 + row * 3) % TILE_CODE_COUNT;
        }
    }
    HandleMenuCommand(Bench, IDM_OVERVIEW_WINDOW);
    ProcessQueuedEvents();  // exposed, so that what is drawn reaches the screen
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const EditorApplication application;
    StartMessageBoxScript();
    StartEditor();
    return RunBenchmarksWithRatios(argc, argv, RATIOS);
}
