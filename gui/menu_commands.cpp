// The main menu's command ids to their commands.
#include "gui/menu_commands.h"

#include "core/command_ids.h"
#include "core/edit_commands.h"
#include "gui/file_commands.h"
#include "gui/main_window.h"
#include "gui/overview_window.h"
#include "gui/parts_window.h"
#include "gui/window_view.h"

bool HandleMenuCommand(EditorSession& session, int id) {
    WindowView view(session);
    switch (id) {
        case IDM_NEW:
            NewDocument(session);
            return true;
        case IDM_OPEN:
            OpenFile(session);
            return true;
        case IDM_SAVE:
            SaveDocument(session);
            return true;
        case IDM_SAVE_AS:
            SaveDocumentAs(session);
            return true;
        case IDM_EXPORT_PAGE:
            ExportGamePage(session);
            return true;
        case IDM_EXIT:
            AskToClose(session.windows.main);
            return true;
        case IDM_FILL:
            FillSelection(session.editor, view);
            return true;
        case IDM_COPY:
            CopySelection(session.editor);
            return true;
        case IDM_PASTE:
            PasteClipboard(session.editor, view);
            return true;
        case IDM_UNDO:
            UndoEdit(session.editor, view);
            return true;
        case IDM_REDO:
            RedoEdit(session.editor, view);
            return true;
        case IDM_PARTS_WINDOW:
            OpenPartsWindow();
            return true;
        case IDM_OVERVIEW_WINDOW:
            OpenOverviewWindow();
            return true;
        default:
            return false;
    }
}
