// Put, fill, copy and paste on the marked cell or range of the main view,
// undo and redo of them, the changes of the map's document taken in, the
// choice of a side for its conflicts, and the emptying of the whole map.
#pragma once

#include <vector>

#include "core/editor.h"
#include "core/editor_view.h"
#include "core/map_merge.h"

void PutCurrentPart(Editor& editor, EditorView& view);
void FillSelection(Editor& editor, EditorView& view);
void CopySelection(Editor& editor);
void PasteClipboard(Editor& editor, EditorView& view);

// Puts back, or puts again, exactly the cells of one step of the history;
// nothing happens when there is no step to take.
void UndoEdit(Editor& editor, EditorView& view);
void RedoEdit(Editor& editor, EditorView& view);

// Takes the changes that another program made to the map's document, from
// base (the document as the editor knew it) to theirs (as it is now), into
// the map as one step that undo takes back. A cell that the map and theirs
// changed differently keeps the map's code and is given back as a conflict,
// which the map keeps in place of one the cell had.
// The map now differs from its document only by its own changes.
std::vector<CellConflict> TakeDocumentChanges(Editor& editor, EditorView& view,
                                              const MapCodes& base, const MapCodes& theirs);

enum class ConflictSide { Ours, Theirs, Base };
// Each conflict in the marked cell or range takes the code of that side and
// is resolved, as one step that undo takes back with the conflicts.
void TakeConflictSide(Editor& editor, EditorView& view, ConflictSide side);

// Empties the map, with nothing to undo, and puts the view back on the map's bottom-left corner.
void ClearMap(Editor& editor, EditorView& view);
