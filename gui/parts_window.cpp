// The parts palette's window.
#include "gui/parts_window.h"

#include "core/command_ids.h"
#include "gui/drawing.h"
#include "gui/editor_session.h"
#include "gui/tool_windows.h"
#include "picture/map_view_painting.h"
#include "picture/tile_sheet.h"
#include "res/resources.h"

void PaintPalette(WindowHandle window, const EditorSession& session) {
    WindowCanvas canvas(window);
    PaintSheet(canvas, session.sheet.Source(), 0, 0);
    PaintPartFrame(canvas, session.editor.part);
}

namespace {

// A press on a tile makes its part the current one; a press anywhere else
// picks and draws nothing.
void PickPart(WindowHandle window, EditorSession& session, int x, int y) {
    if (x < 0 || y < 0 || x >= SHEET_COLUMNS * TILE_SIZE || y >= SHEET_ROWS * TILE_SIZE) {
        return;
    }
    session.editor.part = {.row = y / TILE_SIZE, .column = x / TILE_SIZE};
    PaintPalette(window, session);
}

// Its left edge on the main window's right edge, the tops level.
OuterCorner BesideTheMainWindow(const PixelRect& main) {
    return {main.right, main.top};
}

const ToolWindow PALETTE{PartsDialog, IDM_PARTS_WINDOW, &EditorWindows::parts, PartsWindowProc,
                         BesideTheMainWindow};

}  // namespace

void OpenPartsWindow() {
    OpenToolWindow(PALETTE);
}

bool PartsWindowProc(WindowHandle window, const WindowMessage& message) {
    if (IgnoredSinceMainWindowEnded(message)) {
        return true;
    }
    EditorSession& session = Session();
    switch (message.kind) {
        case MessageKind::Create:
            return true;
        case MessageKind::Paint:
            PaintPalette(window, session);
            return true;
        case MessageKind::LeftButtonDown:
            PickPart(window, session, message.x, message.y);
            return true;
        case MessageKind::Close:
            CloseToolWindow(PALETTE, window);
            return true;
        default:
            return false;
    }
}

void PaintPartFrame(Canvas& canvas, PartChoice part) {
    const int x = TILE_SIZE * part.column;
    const int y = TILE_SIZE * part.row;
    PaintSelectionFrame(canvas, x, y, x, y);
}
