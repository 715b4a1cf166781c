// What the editor's windows do with each report of the core.
#include "gui/window_view.h"

#include "gui/edit_state.h"
#include "gui/parts_window.h"
#include "gui/recovery.h"
#include "picture/map_view_painting.h"
#include "picture/overview_painting.h"
#include "res/command_ids.h"

void PaintMainViewCells(EditorSession& session) {
    ClientCanvas canvas(session.windows.mainView);
    PaintMapView(canvas, session.sheet.Source(), session.document.Editing());
}

void PaintShownMainView(Canvas& canvas, const EditorSession& session) {
    PaintShownView(canvas, session.sheet.Source(), session.document.Editing());
}

void PaintWholeOverview(EditorSession& session) {
    ClientCanvas canvas(session.windows.overviewView);
    PaintShownOverview(canvas, session.sheet.Source(), session.document.Editing());
}

void WindowView::ViewCellsChanged(const Editor&) {
    PaintMainViewCells(session_);
}

void WindowView::CellFrameShown(const Editor& editor) {
    ClientCanvas canvas(session_.windows.mainView);
    PaintCellFrame(canvas, editor);
}

void WindowView::RangeFrameShown(const Editor& editor) {
    ClientCanvas canvas(session_.windows.mainView);
    PaintRangeFrame(canvas, editor);
}

void WindowView::EditCommandsAvailable(bool available) {
    for (const int id : EDIT_ITEM_IDS) {
        session_.windows.EnableItem(id, available);
    }
    ShowConflictChoice(session_);
}

void WindowView::ScrollBarsMoved(CellPosition origin) {
    if (ViewScrollBar* bar = session_.windows.horizontalBar) {
        bar->ShowPosition(origin.column);
    }
    if (ViewScrollBar* bar = session_.windows.verticalBar) {
        bar->ShowPosition(origin.row);
    }
}

// A palette that is not open draws nothing.
void WindowView::PartChosen(const Editor&) {
    ClientCanvas canvas(session_.windows.partsView);
    PaintPalette(canvas, session_);
}

// The overview is an observer that does nothing while it is closed: a
// canvas of no window draws nothing.
void WindowView::MapCellChanged(const Editor& editor, CellPosition cell) {
    ClientCanvas canvas(session_.windows.overviewView);
    PaintOverviewCell(canvas, session_.sheet.Source(), editor, cell);
}

void WindowView::MapChanged(const Editor&) {
    PaintWholeOverview(session_);
}

void WindowView::FrameLeaving(const Editor& editor) {
    ClientCanvas canvas(session_.windows.overviewView);
    EraseOverviewFrame(canvas, session_.sheet.Source(), editor);
}

void WindowView::FrameArrived(const Editor& editor) {
    ClientCanvas canvas(session_.windows.overviewView);
    PaintOverviewFrame(canvas, session_.sheet.Source(), editor.origin);
}

// The session keeps its recovery copy with each change of the map.
void WindowView::MapEdited(const Editor&) {
    ShowEditState(session_);
    KeepRecoveryCopy(session_);
}
