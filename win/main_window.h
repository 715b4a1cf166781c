// The main window: start-up, the message handler and the close question.
#pragma once

#include <string_view>

#include "platform/window.h"

// The client area holds the 18 x 10-cell view and the two scroll bars.
inline constexpr int CLIENT_WIDTH = 592;
inline constexpr int CLIENT_HEIGHT = 336;

// NO_WINDOW until CreateMainWindow has made the window (so also during its
// Create message).
extern WindowHandle MainWindow;

// The editor from start to end; returns the exit code. The platform must be
// started. A file named on the command line (as the system names it) is
// opened once the window shows, as Open opens a chosen one.
int RunEditor(std::string_view namedFile = {});

// Creates and shows the window, creates the scroll bars and paints the view.
bool CreateMainWindow();

bool MainWindowProc(WindowHandle window, const WindowMessage& message);

// Asks "終了しますか？"; Yes destroys the window, which ends the editor.
void CloseQuestion(WindowHandle window);
