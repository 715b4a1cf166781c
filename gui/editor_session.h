// One running editor: its Editor, what its windows show beside the map (the
// tile sheet, the document path), and the handles of its windows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/editor.h"
#include "files/file_identity.h"
#include "gui/file_watch.h"
#include "gui/recovery.h"
#include "gui/scroll_bar.h"
#include "gui/window.h"
#include "picture/pixel_image.h"

struct EditorWindows {
    // NO_WINDOW until CreateMainWindow has made the window (so also during
    // its Create message).
    WindowHandle main = NO_WINDOW;
    // Kept when a tool window closes; calls on a closed window do nothing.
    WindowHandle parts = NO_WINDOW;
    WindowHandle overview = NO_WINDOW;
    // NO_SCROLL_BAR until the main window has made them.
    ScrollBarHandle horizontalBar = NO_SCROLL_BAR;
    ScrollBarHandle verticalBar = NO_SCROLL_BAR;
};

struct EditorSession {
    Editor editor;
    // The one sheet every view draws from; no pixels before the start-up read
    // and after the main window's end, so that nothing is drawn then.
    PixelImage sheet;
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
};

// The session whose windows are open. Window procedures are plain functions
// that the platform calls with a window handle alone, so this is where they
// find their editor: set by CreateMainWindow, which the session outlives.
EditorSession& Session();
void SetSession(EditorSession& session);
