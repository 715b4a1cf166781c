// The caption and the undo and redo items after each change of the map or of
// its document.
#include "gui/edit_state.h"

#include "gui/window_title.h"
#include "res/command_ids.h"

void ShowEditState(EditorSession& session) {
    UpdateTitleOf(session.windows.main, session.documentPath, HasUnsavedChanges(session.editor));
    session.windows.EnableItem(IDM_UNDO, session.editor.history.CanUndo());
    session.windows.EnableItem(IDM_REDO, session.editor.history.CanRedo());
}
