// The recording EditorView of the core's tests.
#include "tests/support/recording_view.h"

namespace {

// Column first, then row, one space apart: {3, 21} gives "3 21".
std::string Numbers(CellPosition cell) {
    return std::to_string(cell.column) + " " + std::to_string(cell.row);
}

}  // namespace

void RecordingView::ViewCellsChanged(const Editor&) {
    calls.emplace_back("ViewCells");
}

void RecordingView::CellFrameShown(const Editor&) {
    calls.emplace_back("CellFrame");
}

void RecordingView::RangeFrameShown(const Editor&) {
    calls.emplace_back("RangeFrame");
}

void RecordingView::EditCommandsAvailable(bool available) {
    calls.emplace_back(available ? "EditCommands on" : "EditCommands off");
}

void RecordingView::ScrollBarsMoved(CellPosition origin) {
    calls.push_back("Bars " + Numbers(origin));
}

void RecordingView::PartChosen(const Editor& editor) {
    // The code is read through CurrentPartCode at the moment of the report.
    calls.push_back("Part " + std::to_string(CurrentPartCode(editor)));
}

// Uses the same "OverviewCell column row" wording as the recorded PaintOverviewCell request.
void RecordingView::MapCellChanged(const Editor&, CellPosition cell) {
    calls.push_back("OverviewCell " + Numbers(cell));
}

void RecordingView::MapChanged(const Editor&) {
    calls.emplace_back("MapChanged");
}

void RecordingView::FrameLeaving(const Editor& editor) {
    // The origin is read when the report comes, so a move records the old origin here and the new
    // one in FrameArrived.
    calls.push_back("FrameLeaving " + Numbers(editor.origin));
}

void RecordingView::FrameArrived(const Editor& editor) {
    calls.push_back("FrameArrived " + Numbers(editor.origin));
}

void RecordingView::MapEdited(const Editor&) {
    // Only counted; nothing is added to calls.
    ++mapEdits;
}
