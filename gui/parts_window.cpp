// The parts palette's window.
#include "gui/parts_window.h"

#include "core/command_ids.h"
#include "gui/tool_windows.h"
#include "picture/map_view_painting.h"
#include "picture/tile_sheet.h"
#include "res/resources.h"

namespace {

// Its left edge on the main window's right edge, the tops level.
OuterCorner BesideTheMainWindow(const PixelRect& main) {
    return {main.right, main.top};
}

const ToolWindowKind PALETTE{PartsDialog, IDM_PARTS_WINDOW, &EditorWindows::parts,
                             &EditorWindows::partsView, BesideTheMainWindow};

class PartsWindow : public ToolWindow {
  public:
    explicit PartsWindow(EditorSession& session) : ToolWindow(session, PALETTE) {}

  protected:
    void PaintTool(Canvas& canvas) override { PaintPalette(canvas, session_); }

    // A press on a tile makes its part the current one; a press anywhere
    // else picks and draws nothing.
    void ToolMouse(MouseAction action, int x, int y) override {
        if (action != MouseAction::LeftDown || x < 0 || y < 0 || x >= SHEET_COLUMNS * TILE_SIZE ||
            y >= SHEET_ROWS * TILE_SIZE) {
            return;
        }
        session_.editor.part = {.row = y / TILE_SIZE, .column = x / TILE_SIZE};
        ClientCanvas canvas(&Client());
        PaintPalette(canvas, session_);
    }
};

}  // namespace

void OpenPartsWindow(EditorSession& session) {
    OpenToolWindow(session, PALETTE, new PartsWindow(session));
}

void PaintPalette(Canvas& canvas, const EditorSession& session) {
    PaintSheet(canvas, session.sheet.Source(), 0, 0);
    PaintPartFrame(canvas, session.editor.part);
}

void PaintPartFrame(Canvas& canvas, PartChoice part) {
    const int x = TILE_SIZE * part.column;
    const int y = TILE_SIZE * part.row;
    PaintSelectionFrame(canvas, x, y, x, y);
}
