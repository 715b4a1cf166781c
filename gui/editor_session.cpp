// Where the window procedures find the running editor.
#include "gui/editor_session.h"

namespace {

// The one place in the window layer that outlives a call: the window system
// hands its procedures no more than a window handle.
EditorSession* RunningSession = nullptr;

}  // namespace

EditorSession& Session() {
    return *RunningSession;
}

void SetSession(EditorSession& session) {
    RunningSession = &session;
}
