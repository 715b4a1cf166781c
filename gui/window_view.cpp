// What the editor's windows do with each report of the core.
#include "gui/window_view.h"

#include "core/command_ids.h"
#include "gui/drawing.h"
#include "gui/edit_state.h"
#include "gui/menu.h"
#include "gui/parts_window.h"
#include "picture/map_view_painting.h"
#include "picture/overview_painting.h"

void WindowView::ViewCellsChanged(const Editor& editor) {
    WindowCanvas canvas(session_.windows.main);
    PaintMapView(canvas, session_.sheet.Source(), editor);
    PaintConflictFrames(canvas, editor.origin, session_.conflicts);
}

void WindowView::CellFrameShown(const Editor& editor) {
    WindowCanvas canvas(session_.windows.main);
    PaintCellFrame(canvas, editor);
}

void WindowView::RangeFrameShown(const Editor& editor) {
    WindowCanvas canvas(session_.windows.main);
    PaintRangeFrame(canvas, editor);
}

void WindowView::EditCommandsAvailable(bool available) {
    for (const int id : EDIT_ITEM_IDS) {
        SetMenuCommandEnabled(session_.windows.main, id, available);
    }
}

void WindowView::ScrollBarsMoved(CellPosition origin) {
    SetScrollBarThumb(session_.windows.horizontalBar, origin.column);
    SetScrollBarThumb(session_.windows.verticalBar, origin.row);
}

// A palette that is not open draws nothing.
void WindowView::PartChosen(const Editor&) {
    PaintPalette(session_.windows.parts, session_);
}

// The overview is an observer that does nothing while it is closed: a
// canvas of a closed window draws nothing.
void WindowView::MapCellChanged(const Editor& editor, CellPosition cell) {
    WindowCanvas canvas(session_.windows.overview);
    PaintOverviewCell(canvas, session_.sheet.Source(), editor, cell);
}

void WindowView::MapChanged(const Editor& editor) {
    WindowCanvas canvas(session_.windows.overview);
    PaintShownOverview(canvas, session_.sheet.Source(), editor);
}

void WindowView::FrameLeaving(const Editor& editor) {
    WindowCanvas canvas(session_.windows.overview);
    EraseOverviewFrame(canvas, session_.sheet.Source(), editor);
}

void WindowView::FrameArrived(const Editor& editor) {
    WindowCanvas canvas(session_.windows.overview);
    PaintOverviewFrame(canvas, session_.sheet.Source(), editor.origin);
}

void WindowView::MapEdited(const Editor&) {
    ShowEditState(session_);
}
