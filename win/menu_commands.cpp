/*
 * Turns main-menu command ids into the editor's actions: file commands, fill, copy and paste, the
 * two tool-window openers and Exit. Each id it knows runs its action and returns true, so the
 * caller skips default handling for it.
 */
#include "win/menu_commands.h"

#include "core/command_ids.h"
#include "core/edit_commands.h"
#include "win/file_commands.h"
#include "win/main_window.h"
#include "win/overview_window.h"
#include "win/parts_window.h"

bool HandleMenuCommand(int id) {
    switch (id) {
        case IDM_NEW:
            NewDocument();
            return true;
        case IDM_OPEN:
            OpenFile();
            return true;
        case IDM_SAVE:
            SaveDocument();
            return true;
        case IDM_SAVE_AS:
            SaveDocumentAs();
            return true;
        case IDM_EXPORT_PAGE:
            ExportGamePage();
            return true;
        // Exit goes through the close question, so answering No leaves the editor running.
        case IDM_EXIT:
            CloseQuestion(MainWindow);
            return true;
        case IDM_FILL:
            FillSelection();
            return true;
        case IDM_COPY:
            CopySelection();
            return true;
        case IDM_PASTE:
            PasteClipboard();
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
