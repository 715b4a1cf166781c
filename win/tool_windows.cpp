// Opening the tool windows, and what they do once the main window has gone.
#include "win/tool_windows.h"

#include "win/editor_session.h"

// The window is kept on the session main window's screen. UpdateAppWindow comes after
// ShowAppWindow, so the first paint is done before this returns.
void OpenToolWindow(WindowHandle& window, const DialogTemplate& dialog, int left, int top,
                    WindowProcedure procedure) {
    window = CreateAppWindow({
        .className = "ToolWindow",
        .caption = dialog.caption,
        .clientWidth = dialog.clientWidth,
        .clientHeight = dialog.clientHeight,
        .left = left,
        .top = top,
        .procedure = procedure,
        .keptOnScreenOf = Session().windows.main,
    });
    ShowAppWindow(window);
    UpdateAppWindow(window);
}

// Close is not ignored, so the close box still reaches the window's own Close branch, which
// enables the menu item again and destroys the window.
bool IgnoredSinceMainWindowEnded(const WindowMessage& message) {
    return !AppWindowExists(Session().windows.main) && message.kind != MessageKind::Close;
}
