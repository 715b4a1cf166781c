// The caption, the undo and redo items and the recovery copy after each
// change of the map or of its document.
#include "gui/edit_state.h"

#include "core/command_ids.h"
#include "gui/menu.h"
#include "gui/recovery.h"
#include "gui/window_title.h"

void ShowEditState(EditorSession& session) {
    const WindowHandle main = session.windows.main;
    UpdateTitleOf(main, session.documentPath, HasUnsavedChanges(session.editor));
    SetMenuCommandEnabled(main, IDM_UNDO, session.editor.history.CanUndo());
    SetMenuCommandEnabled(main, IDM_REDO, session.editor.history.CanRedo());
    KeepRecoveryCopy(session);
}
