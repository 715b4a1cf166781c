// The editor's windows as the core's EditorView: the main view repaints from
// the map, the Edit items are grayed or enabled, the scroll bars follow the
// origin, and the overview, while it is open, keeps its cells and its frame.
#pragma once

#include "core/editor_view.h"
#include "gui/editor_session.h"

class WindowView : public EditorView {
  public:
    explicit WindowView(EditorSession& session) : session_(session) {}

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

  private:
    EditorSession& session_;
};

// The main view's cells from the map, with the frames of a merge's conflicts.
void PaintMainViewCells(EditorSession& session);

// The whole main view as it shows onto canvas: the cells, the frame of what
// is marked and the conflicts' frames.
void PaintShownMainView(Canvas& canvas, const EditorSession& session);

// The whole overview, while it is open.
void PaintWholeOverview(EditorSession& session);
