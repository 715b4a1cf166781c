// An EditorView that records every report in order, as one text each:
// "ViewCells", "CellFrame", "RangeFrame", "EditCommands on" or "off",
// "Bars 5 20" (the origin the bars are to show), "Part 3" (the current part's code), "OverviewCell
// 3 21", "MapChanged", and "FrameLeaving 0 20" / "FrameArrived 1 20" (with the editor's origin at
// the time of the report, which is where the overview draws).
#pragma once

#include <string>
#include <vector>

#include "core/editor_view.h"

class RecordingView : public EditorView {
  public:
    std::vector<std::string> calls;
    // MapEdited ends every edit command; counted apart so that the order of
    // what a command shows reads without it.
    int mapEdits = 0;

    void ViewCellsChanged(const Editor& editor) override;
    void CellFrameShown(const Editor& editor) override;
    void RangeFrameShown(const Editor& editor) override;
    void EditCommandsAvailable(bool available) override;
    void ScrollBarsMoved(CellPosition origin) override;
    void PartChosen(const Editor& editor) override;
    void MapCellChanged(const Editor& editor, CellPosition cell) override;
    void MapChanged(const Editor& editor) override;
    void FrameLeaving(const Editor& editor) override;
    void FrameArrived(const Editor& editor) override;
    void MapEdited(const Editor& editor) override;
};
