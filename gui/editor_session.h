// One running editor: its document, what its windows show beside the map
// (the tile sheet), and its windows, which each hold it.
#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "gui/client_area.h"
#include "gui/delayed_call.h"
#include "gui/file_watch.h"
#include "gui/view_scroll_bar.h"
#include "gui/window_shows.h"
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
    // The main menu's items and separators shown only while the map holds conflicts.
    std::vector<QPointer<QAction>> conflictItems;
    QPointer<QWidget> parts;
    QPointer<ClientArea> partsView;
    QPointer<QWidget> overview;
    QPointer<ClientArea> overviewView;
    QPointer<QWidget> conflicts;

    // Grays or enables the main menu's item, while the main window is there.
    void EnableItem(int commandId, bool enabled) {
        const auto found = menuItems.find(commandId);
        if (found != menuItems.end() && found->second) {
            found->second->setEnabled(enabled);
        }
    }
};

struct EditorSession {
    // The map being edited, with everything the disk holds of it.
    Document document;
    // The one sheet every view draws from; no pixels before the start-up read
    // and after the main window's end, so that nothing is drawn then.
    PixelImage sheet;
    // The folder (code page 932) that a sheet was last looked for in.
    std::string sheetFolder;
    // Tells of changes to the document on disk; none in tests that make the
    // main window directly.
    std::unique_ptr<FileWatch> documentWatch;
    // What the windows drew during the user event being handled, shown as it ends.
    WindowShows shows;
    EditorWindows windows;
    // Writes the recovery copy a while after a change; null while copies are
    // not kept (tests, and a state folder that cannot be used or locked).
    std::unique_ptr<DelayedCall> recoveryWrite;
    // Recovery that cannot work is warned of once a run.
    bool recoveryWarned = false;
    // The questions and file dialogs open now, which block the main window's mouse.
    int questionsOpen = 0;
    // The message loop runs the editor; its end ends the loop.
    bool loopRunning = false;
};
