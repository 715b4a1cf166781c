// One running editor: its Editor, what its windows show beside the map (the
// tile sheet, the document path), and its windows, which each hold it.
#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/editor.h"
#include "files/file_identity.h"
#include "gui/client_area.h"
#include "gui/file_watch.h"
#include "gui/recovery.h"
#include "gui/view_scroll_bar.h"
#include "picture/pixel_image.h"

// What the core's reports draw into and gray. Each is null while its window
// is not open: the main window's until it is made and again from its end on.
struct EditorWindows {
    QPointer<QWidget> main;
    QPointer<ClientArea> mainView;
    QPointer<ViewScrollBar> horizontalBar;
    QPointer<ViewScrollBar> verticalBar;
    // The main menu's items by command id.
    std::map<int, QPointer<QAction>> menuItems;
    QPointer<QWidget> parts;
    QPointer<ClientArea> partsView;
    QPointer<QWidget> overview;
    QPointer<ClientArea> overviewView;

    // Grays or enables the main menu's item, while the main window is there.
    void EnableItem(int commandId, bool enabled) {
        const auto found = menuItems.find(commandId);
        if (found != menuItems.end() && found->second) {
            found->second->setEnabled(enabled);
        }
    }
};

struct EditorSession {
    Editor editor;
    // The one sheet every view draws from; no pixels before the start-up read
    // and after the main window's end, so that nothing is drawn then.
    PixelImage sheet;
    // The folder (code page 932) that a sheet was last looked for in.
    std::string sheetFolder;
    // The map document that the caption shows and Save writes: code page 932,
    // at most 255 bytes, which whoever sets it keeps to.
    std::string documentPath;
    // The document path was opened or saved in this run, so Save may replace
    // its file without asking.
    bool documentChosen = false;
    // For a document path without a folder, the folder (code page 932) that
    // was current when it was named: Save writes there, whatever a file
    // dialog did to the current folder since. Empty for a full path.
    std::string documentFolder;
    // The document as the editor last opened or saved it, to tell a change
    // that another program made since; nothing for a document not yet read
    // or written in this run. The map is the document's, as the base of a
    // merge of that change, when it is known.
    std::optional<DiskIdentity> documentOnDisk;
    std::optional<MapCodes> documentMap;
    // The state of the changed file whose reload the user declined, so that
    // it is not offered again until the file changes once more.
    std::optional<DiskIdentity> reloadDeclined;
    // Tells of changes to the document on disk; none in tests that make the
    // main window directly.
    std::unique_ptr<FileWatch> documentWatch;
    // Cells where a merge of the document's changes kept the map's own code
    // over the document's; framed in the view until the map is saved or replaced.
    std::vector<CellPosition> conflicts;
    EditorWindows windows;
    RecoveryCopy recovery;
    // The questions and file dialogs open now, which block the main window's mouse.
    int questionsOpen = 0;
    // The message loop runs the editor; its end ends the loop.
    bool loopRunning = false;
};
