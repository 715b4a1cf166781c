// The caption and the undo and redo items after each change of the map or of
// its document.
#include "gui/edit_state.h"

#include "gui/window_title.h"
#include "res/command_ids.h"

void ShowEditState(EditorSession& session) {
    const Document& document = session.document;
    UpdateTitleOf(session.windows.main, document.Name().shown, document.Unsaved());
    session.windows.EnableItem(IDM_UNDO, document.Editing().history.CanUndo());
    session.windows.EnableItem(IDM_REDO, document.Editing().history.CanRedo());
}
