// Opening and closing the tool windows, and what they do once the main window has gone.
#include "gui/tool_windows.h"

#include "gui/menu.h"
#include "gui/questions.h"
#include "res/texts.h"

void OpenToolWindow(const ToolWindow& tool) {
    EditorWindows& windows = Session().windows;
    SetMenuCommandEnabled(windows.main, tool.commandId, false);
    const OuterCorner place = tool.place(WindowOuterRect(windows.main));
    WindowHandle& window = windows.*tool.handle;
    window = CreateAppWindow({
        .className = "ToolWindow",
        .caption = tool.dialog.caption,
        .clientWidth = tool.dialog.clientWidth,
        .clientHeight = tool.dialog.clientHeight,
        .left = place.left,
        .top = place.top,
        .procedure = tool.procedure,
        .keptOnScreenOf = windows.main,
    });
    if (window == NO_WINDOW) {
        SetMenuCommandEnabled(windows.main, tool.commandId, true);
        ShowWarning(NOT_ENOUGH_MEMORY_WARNING);
        return;
    }
    ShowAppWindow(window);
    UpdateAppWindow(window);
}

void CloseToolWindow(const ToolWindow& tool, WindowHandle window) {
    SetMenuCommandEnabled(Session().windows.main, tool.commandId, true);
    DestroyAppWindow(window);
}

bool IgnoredSinceMainWindowEnded(const WindowMessage& message) {
    return !AppWindowExists(Session().windows.main) && message.kind != MessageKind::Close;
}
