// The caption, the undo and redo items and what shows of the conflicts after
// each change of the map or of its document.
#include "gui/edit_state.h"

#include "core/editor.h"
#include "gui/conflicts_window.h"
#include "gui/window_title.h"
#include "res/command_ids.h"

void ShowEditState(EditorSession& session) {
    const Document& document = session.document;
    const Editor& editor = document.Editing();
    UpdateTitleOf(session.windows.main, document.Name().shown, document.Unsaved());
    session.windows.EnableItem(IDM_UNDO, editor.history.CanUndo());
    session.windows.EnableItem(IDM_REDO, editor.history.CanRedo());
    // A map without conflicts shows the menu as it always was.
    for (const QPointer<QAction>& item : session.windows.conflictItems) {
        if (item != nullptr) {
            item->setVisible(!editor.conflicts.Empty());
        }
    }
    ShowConflictChoice(session);
    ShowConflictList(session);
}

void ShowConflictChoice(EditorSession& session) {
    const bool marked = ConflictsMarked(session.document.Editing());
    for (const int id : TAKE_SIDE_ITEM_IDS) {
        session.windows.EnableItem(id, marked);
    }
}
