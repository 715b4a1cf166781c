// Windows of our own: each has a client area with a pixel surface, a window
// procedure that receives its messages, and optionally a menu bar and an icon.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/scroll_step.h"
#include "picture/pixels.h"

struct MenuTemplate;
struct IconImage;

// 0 is no window. A handle is never reused, so a call with the handle of a
// destroyed window does nothing.
using WindowHandle = std::uint32_t;
inline constexpr WindowHandle NO_WINDOW = 0;

enum class MessageKind {
    Create,  // inside CreateAppWindow, before it returns
    Paint,   // the client area must be drawn again
    Close,   // the close box, the system menu or Alt+F4
    Destroy,
    Command,  // a menu item was chosen
    HorizontalScroll,
    VerticalScroll,
    LeftButtonDown,
    MouseMove,
    LeftButtonUp,
    RightButtonDown,
    // The wheel turned over the client area or one of its scroll bars.
    MouseWheel,
};

struct WindowMessage {
    MessageKind kind;
    int commandId = 0;                             // Command
    ScrollStep scrollStep = ScrollStep::LineBack;  // the two scrolls
    int thumbPosition = 0;                         // the two scrolls
    int x = 0;                                     // mouse: client pixels
    int y = 0;
    // MouseWheel: whole notches, positive away from the user (up, or left),
    // and whether they ask for columns (a sideways wheel, or Shift held).
    int wheelNotches = 0;
    bool wheelAcross = false;
};

// Returns whether it handled the message; what it leaves goes to the default
// handling, which destroys the window on Close and does nothing else.
using WindowProcedure = bool (*)(WindowHandle window, const WindowMessage& message);

struct WindowDescription {
    std::string_view className;  // names the window for the window system
    std::string_view caption;    // code page 932
    int clientWidth;
    int clientHeight;
    int left;  // the outer top-left corner on the screen, frame included
    int top;
    WindowProcedure procedure;
    const MenuTemplate* menu = nullptr;
    const IconImage* icon = nullptr;
    bool minimizeBox = false;
    // The frame is moved the least distance that puts it wholly inside the
    // available area of this window's screen, once its size is known; as
    // asked for NO_WINDOW.
    WindowHandle keptOnScreenOf = NO_WINDOW;
};

// The window is created hidden with a client area of exactly the given size
// that the user cannot resize, and tells the window manager so (its minimum
// and maximum sizes are that size); Create reaches the procedure before this
// returns. NO_WINDOW when the procedure destroyed the window during Create,
// and when there is not enough memory for its surface: then no window is
// made and no message sent.
WindowHandle CreateAppWindow(const WindowDescription& description);

// Showing asks for a paint: UpdateAppWindow delivers it at once, or else it
// arrives from the message loop once the window system has exposed the
// window. Later exposures ask for a paint too.
void ShowAppWindow(WindowHandle window);
void UpdateAppWindow(WindowHandle window);

// Destroy reaches the procedure while the window still exists; then it is gone.
void DestroyAppWindow(WindowHandle window);
bool AppWindowExists(WindowHandle window);

// The window's outer rectangle on the screen, the window system's frame
// included; all zero for no window.
PixelRect WindowOuterRect(WindowHandle window);

// Hands the message to the window's procedure (and the default handling)
// at once; returns whether the procedure handled it.
bool SendWindowMessage(WindowHandle window, const WindowMessage& message);

// Code page 932 text.
void SetWindowCaption(WindowHandle window, std::string_view caption);
std::string WindowCaption(WindowHandle window);
