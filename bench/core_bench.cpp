// Speed of the edit commands on the largest blocks the view allows.
#include <benchmark/benchmark.h>

#include "core/edit_commands.h"
#include "core/map_grid.h"
#include "core/selection.h"
#include "tests/support/recording_view.h"

namespace {

// Marks a range from the top-left cell to the last column and row, which selects the whole view,
// the largest block the edit commands take.
Editor WholeViewMarked() {
    Editor editor;
    editor.mode = EDIT_RANGE;
    editor.cursor = {0, 0};
    editor.rangeEnd = {VIEW_COLUMNS - 1, VIEW_ROWS - 1};
    return editor;
}

void BM_FillWholeView(benchmark::State& state) {
    Editor editor = WholeViewMarked();
    RecordingView view;
    for (auto _ : state) {
        FillSelection(editor, view);
        // Clearing the recorded calls stops the list from growing across iterations, so each round
        // does the same work.
        view.calls.clear();
    }
}
BENCHMARK(BM_FillWholeView);

void BM_CopyAndPasteWholeView(benchmark::State& state) {
    Editor editor = WholeViewMarked();
    RecordingView view;
    for (auto _ : state) {
        // Each round copies and then pastes at the same cursor, so both commands handle the full
        // view every time.
        CopySelection(editor);
        PasteClipboard(editor, view);
        view.calls.clear();
    }
}
BENCHMARK(BM_CopyAndPasteWholeView);

}  // namespace
