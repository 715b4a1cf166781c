// The main menu's command ids to their commands.
#include "gui/menu_commands.h"

#include "core/edit_commands.h"
#include "core/selection.h"
#include "gui/conflicts_window.h"
#include "gui/file_commands.h"
#include "gui/overview_window.h"
#include "gui/parts_window.h"
#include "gui/window_view.h"
#include "res/command_ids.h"

// Each id runs one command and returns; an id not listed does nothing.
void HandleMenuCommand(EditorSession& session, int id) {
    // Held for the whole command, so every branch runs inside one WindowShows event.
    const WindowShows::Event event(session.shows);
    // One view is built up front for the editing commands; the file and window commands do not use
    // it.
    WindowView view(session);
    switch (id) {
        case IDM_NEW:
            NewDocument(session);
            return;
        case IDM_OPEN:
            OpenFile(session);
            return;
        case IDM_SAVE:
            SaveDocument(session);
            return;
        case IDM_SAVE_AS:
            SaveDocumentAs(session);
            return;
        case IDM_EXPORT_PAGE:
            ExportGamePage(session);
            return;
        case IDM_EXIT:
            // As the close box: the close question first.
            if (session.windows.main != nullptr) {
                session.windows.main->close();
            }
            return;
        case IDM_FILL:
            FillSelection(session.document.Editing(), view);
            return;
        case IDM_COPY:
            CopySelection(session.document.Editing());
            return;
        case IDM_PASTE:
            PasteClipboard(session.document.Editing(), view);
            return;
        case IDM_UNDO:
            UndoEdit(session.document.Editing(), view);
            return;
        case IDM_REDO:
            RedoEdit(session.document.Editing(), view);
            return;
        case IDM_PARTS_WINDOW:
            OpenPartsWindow(session);
            return;
        case IDM_OVERVIEW_WINDOW:
            OpenOverviewWindow(session);
            return;
        case IDM_CONFLICTS_WINDOW:
            // The conflicts window calls this later, after this command has returned, so it builds
            // its own WindowView rather than use view, and captures session by reference.
            OpenConflictsWindow(session, [&session](CellPosition cell) {
                WindowView marking(session);
                MarkMapCell(session.document.Editing(), marking, cell);
            });
            return;
        // The three take commands differ only in the side they pass.
        case IDM_TAKE_OURS:
            TakeConflictSide(session.document.Editing(), view, ConflictSide::Ours);
            return;
        case IDM_TAKE_THEIRS:
            TakeConflictSide(session.document.Editing(), view, ConflictSide::Theirs);
            return;
        case IDM_TAKE_BASE:
            TakeConflictSide(session.document.Editing(), view, ConflictSide::Base);
            return;
        default:
            return;
    }
}
