// What the editing core reports as it changes an Editor: the window layer
// implements it and decides what to repaint and which menu items to gray;
// tests record the calls. Every report is acted on before it returns.
#pragma once

#include "core/editor.h"

class EditorView {
  public:
    virtual ~EditorView() = default;

    // The main view's cells are to be shown from the map at the origin again,
    // which wipes any frame.
    virtual void ViewCellsChanged(const Editor& editor) = 0;
    // The frame around the marked cell, and the frame around the normalised range.
    virtual void CellFrameShown(const Editor& editor) = 0;
    virtual void RangeFrameShown(const Editor& editor) = 0;
    // Fill, Copy and Paste can now be used, or not.
    virtual void EditCommandsAvailable(bool available) = 0;
    // The origin the scroll bars are to show, already within their ranges.
    virtual void ScrollBarsMoved(CellPosition origin) = 0;
    // The current part is another one now, for the palette's frame.
    virtual void PartChosen(const Editor& editor) = 0;

    // For the overview: a map cell took a new code; many cells changed; the
    // view's frame is about to leave the origin, and has arrived at it.
    virtual void MapCellChanged(const Editor& editor, CellPosition cell) = 0;
    virtual void MapChanged(const Editor& editor) = 0;
    virtual void FrameLeaving(const Editor& editor) = 0;
    virtual void FrameArrived(const Editor& editor) = 0;

    // A command that may have changed the map has ended: what can be undone
    // or redone, and whether the map differs from its document, may be new.
    virtual void MapEdited(const Editor& editor) = 0;
};
