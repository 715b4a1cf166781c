// The main window: start-up, the message handler and the close question.
#pragma once

#include <string_view>

#include "gui/editor_session.h"
#include "gui/window.h"

// The client area holds the 18 x 10-cell view and the two scroll bars.
inline constexpr int CLIENT_WIDTH = 592;
inline constexpr int CLIENT_HEIGHT = 336;

// The editor from start to end on session; returns the exit code. The
// platform must be started. A file named on the command line (as the system
// names it) is opened once the window shows, as Open opens a chosen one.
int RunEditor(EditorSession& session, std::string_view namedFile = {});

// Makes session the running one, then creates and shows the window, creates
// the scroll bars and paints the view; false when there is not enough memory
// for the window, which RunEditor then says before it ends. The window's
// corner lies offset pixels right and down from the screen's.
bool CreateMainWindow(EditorSession& session, int offset = 0);

bool MainWindowProc(WindowHandle window, const WindowMessage& message);

// Reads the sheet from path (code page 932, relative to the current
// directory), then clears the map. A file that cannot be used is told to the
// user in one warning (of the lack of memory when that was the cause), and
// the editor goes on with a blank sheet.
void LoadSheetAndClearMap(EditorSession& session, std::string_view path);

// Asks "終了しますか？"; Yes destroys the window, which ends the editor.
void AskToClose(WindowHandle window);
