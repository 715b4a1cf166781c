// The parts palette's window: picking a part, and each part's tooltip.
#include "gui/parts_window.h"

#include <optional>

#include "gui/cell_texts.h"
#include "gui/screen_text.h"
#include "gui/tool_windows.h"
#include "picture/map_view_painting.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "res/resources.h"

namespace {

// Its left edge on the main window's right edge, the tops level.
OuterCorner BesideTheMainWindow(const PixelRect& main) {
    return {main.right, main.top};
}

const ToolWindowKind PALETTE{PartsDialog, IDM_PARTS_WINDOW, &EditorWindows::parts,
                             &EditorWindows::partsView, BesideTheMainWindow};

// The part whose tile is at client pixel (x, y); none off the tiles.
std::optional<PartChoice> PartAt(int x, int y) {
    if (x < 0 || y < 0 || x >= SHEET_COLUMNS * TILE_SIZE || y >= SHEET_ROWS * TILE_SIZE) {
        return std::nullopt;
    }
    return PartChoice{.row = y / TILE_SIZE, .column = x / TILE_SIZE};
}

class PartsWindow : public ToolWindow {
  public:
    explicit PartsWindow(EditorSession& session) : ToolWindow(session, PALETTE) {
        // The palette is looked at while the main view is being worked.
        setAttribute(Qt::WA_AlwaysShowToolTips);
    }

  protected:
    void PaintTool(Canvas& canvas) override { PaintPalette(canvas, session_); }

    // A press on a tile makes its part the current one; a press anywhere
    // else picks and draws nothing.
    void ToolMouse(MouseAction action, int x, int y) override {
        const std::optional<PartChoice> part = PartAt(x, y);
        if (action != MouseAction::LeftDown || !part) {
            return;
        }
        session_.document.Editing().part = *part;
        ClientCanvas canvas(&Client());
        PaintPalette(canvas, session_);
    }

    std::optional<ClientToolTip> ToolTip(int x, int y) const override {
        const std::optional<PartChoice> part = PartAt(x, y);
        if (!part) {
            return std::nullopt;
        }
        return ClientToolTip{
            .text = ScreenText(PartCodeText(PartCode(*part))),
            .area = QRect(part->column * TILE_SIZE, part->row * TILE_SIZE, TILE_SIZE, TILE_SIZE)};
    }
};

}  // namespace

void OpenPartsWindow(EditorSession& session) {
    OpenToolWindow(session, PALETTE, new PartsWindow(session));
}

void PaintPalette(Canvas& canvas, const EditorSession& session) {
    PaintSheet(canvas, session.sheet.Source(), 0, 0);
    PaintPartFrame(canvas, session.document.Editing().part);
}

void PaintPartFrame(Canvas& canvas, PartChoice part) {
    const int x = TILE_SIZE * part.column;
    const int y = TILE_SIZE * part.row;
    PaintSelectionFrame(canvas, x, y, x, y);
}
