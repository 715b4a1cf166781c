// The parts palette: the tile area of the sheet, in which a press picks the
// part that puts and fills use, framed as the main view frames a marked cell.
#pragma once

#include "core/editor.h"
#include "gui/editor_session.h"
#include "picture/canvas.h"

// Grays the palette's menu item, then opens the palette with its left edge on
// the main window's right edge and the tops level. Closing it enables the
// item again.
void OpenPartsWindow(EditorSession& session);

// The sheet's tiles with the frame around the current part.
void PaintPalette(Canvas& canvas, const EditorSession& session);

// The frame around the chosen part's tile; the tile keeps its inner 24 x 24 pixels.
void PaintPartFrame(Canvas& canvas, PartChoice part);
