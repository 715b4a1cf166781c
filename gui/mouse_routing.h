// The mouse without capture: every mouse event Qt hands a client area goes to
// the client area under the pointer instead, at the client pixel the screen
// shows there, and to none over no client area of ours.
#pragma once

class QApplication;

// Once, as the application starts; the routing lives as long as app.
void InstallMouseRouting(QApplication& app);
