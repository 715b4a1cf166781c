// Speed of the edit commands on the largest blocks the view allows.
#include <benchmark/benchmark.h>

#include "core/edit_commands.h"
#include "core/map_grid.h"
#include "core/selection.h"
#include "core/window_requests.h"
#include "tests/support/recording_requests.h"

namespace {

void MarkWholeView() {
    EditState = EDIT_RANGE;
    CellCursor = {0, 0};
    RangeEnd = {VIEW_COLUMNS - 1, VIEW_ROWS - 1};
}

void BM_FillWholeView(benchmark::State& state) {
    ResetRecording();
    OverviewOpen = true;
    MarkWholeView();
    for (auto _ : state) {
        FillSelection();
        RecordedRequests.clear();
    }
}
BENCHMARK(BM_FillWholeView);

void BM_CopyAndPasteWholeView(benchmark::State& state) {
    ResetRecording();
    MarkWholeView();
    for (auto _ : state) {
        CopySelection();
        PasteClipboard();
        RecordedRequests.clear();
    }
}
BENCHMARK(BM_CopyAndPasteWholeView);

}  // namespace
