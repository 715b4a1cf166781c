#include "gui/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/application.h"
#include "gui/drawing.h"
#include "gui/scroll_bar.h"
#include "gui/testing/test_input.h"
#include "picture/pixel_image.h"

namespace {

// Every message the windows got, and which window got it.
struct Received {
    WindowHandle window;
    WindowMessage message;
};
std::vector<Received> Log;

bool operator==(const WindowMessage& a, const WindowMessage& b) {
    return a.kind == b.kind && a.commandId == b.commandId && a.scrollStep == b.scrollStep &&
           a.thumbPosition == b.thumbPosition && a.x == b.x && a.y == b.y;
}

bool operator==(const Received& a, const Received& b) {
    return a.window == b.window && a.message == b.message;
}

void PrintTo(const Received& received, std::ostream* out) {
    const WindowMessage& m = received.message;
    *out << "window " << received.window << " kind " << static_cast<int>(m.kind) << " command "
         << m.commandId << " scroll " << static_cast<int>(m.scrollStep) << " thumb "
         << m.thumbPosition << " at " << m.x << ", " << m.y;
}

// Handles nothing, so the default handling runs for everything.
bool RecordOnly(WindowHandle window, const WindowMessage& message) {
    Log.push_back({window, message});
    return false;
}

WindowHandle MakeWindow(int left) {
    return CreateAppWindow({.className = "test",
                            .caption = "test",
                            .clientWidth = 100,
                            .clientHeight = 80,
                            .left = left,
                            .top = 0,
                            .procedure = RecordOnly});
}

class PlatformWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { Log.clear(); }
    void TearDown() override {
        for (WindowHandle window : windows) {
            DestroyAppWindow(window);
        }
    }
    WindowHandle Make(int left) {
        windows.push_back(MakeWindow(left));
        return windows.back();
    }
    std::vector<WindowHandle> windows;
};

TEST_F(PlatformWindowTest, AShownWindowIsPaintedOnceFromTheLoopAndCloseDestroysByDefault) {
    const WindowHandle window = Make(0);
    EXPECT_EQ(Log, (std::vector<Received>{{window, {.kind = MessageKind::Create}}}));

    ShowAppWindow(window);
    EXPECT_EQ(Log.size(), 1U);  // not before the loop runs
    DispatchQueuedMessages();
    EXPECT_EQ(Log.back(), (Received{window, {.kind = MessageKind::Paint}}));
    EXPECT_EQ(Log.size(), 2U);

    // Painted at once when asked to, and the exposure that follows adds nothing.
    const WindowHandle updated = Make(200);
    ShowAppWindow(updated);
    UpdateAppWindow(updated);
    EXPECT_EQ(Log.back(), (Received{updated, {.kind = MessageKind::Paint}}));
    DispatchQueuedMessages();
    EXPECT_EQ(Log.size(), 4U);

    ClickCloseBox(window);
    EXPECT_EQ(Log.back(), (Received{window, {.kind = MessageKind::Destroy}}));
    EXPECT_FALSE(AppWindowExists(window));
    EXPECT_FALSE(SendWindowMessage(window, {.kind = MessageKind::Paint}));
    EXPECT_EQ(SurfacePixel(window, 0, 0), INVALID_COLOUR);
}

// A picture copied onto a window's surface shows there as it is; a picture
// without pixels or a destroyed window must still draw and show nothing.
TEST_F(PlatformWindowTest, APictureWithoutPixelsAndADestroyedWindowDrawNothing) {
    constexpr Colour RED = RgbColour(255, 0, 0);
    constexpr Colour BLUE = RgbColour(0, 0, 255);
    const WindowHandle window = Make(0);
    const PixelImage red = MakePixelImage(4, 4, RED).value();
    WindowCanvas(window).Copy(red.Source(), 0, 0, NO_CLIP);
    EXPECT_EQ(SurfacePixel(window, 3, 3), RED);
    FillSolidRect(window, {0, 0, 4, 4}, BLUE);
    WindowCanvas(window).Copy(PixelImage().Source(), 0, 0, NO_CLIP);
    EXPECT_EQ(SurfacePixel(window, 3, 3), BLUE);

    const WindowHandle gone = Make(200);
    FillSolidRect(gone, {0, 0, 4, 4}, BLUE);
    DestroyAppWindow(gone);
    EXPECT_EQ(SurfacePixel(gone, 3, 3), INVALID_COLOUR);
}

TEST_F(PlatformWindowTest, ScrollBarsReportRequestsAndMoveOnlyWhenTold) {
    const WindowHandle window = Make(0);
    const ScrollBarHandle bar =
        CreateScrollBar(window, ScrollBarOrientation::Horizontal, {0, 64, 100, 80});
    SetScrollBarRange(bar, 0, 30);
    SetScrollBarThumb(bar, 10);
    Log.clear();

    RequestScroll(bar, ScrollStep::LineForward);
    RequestScroll(bar, ScrollStep::PageBack);
    RequestScroll(bar, ScrollStep::Bottom);
    DragScrollBarThumb(bar, 25);

    const auto scroll = [window](ScrollStep request, int thumb) {
        return Received{
            window,
            {.kind = MessageKind::HorizontalScroll, .scrollStep = request, .thumbPosition = thumb}};
    };
    EXPECT_EQ(Log, (std::vector<Received>{
                       scroll(ScrollStep::LineForward, 11), scroll(ScrollStep::PageBack, 10),
                       scroll(ScrollStep::Bottom, 30), scroll(ScrollStep::ThumbTrack, 25),
                       scroll(ScrollStep::ThumbPosition, 25)}));
    EXPECT_EQ(ScrollBarThumb(bar), 10);

    SetScrollBarThumb(bar, 31);
    EXPECT_EQ(ScrollBarThumb(bar), 30);
    SetScrollBarThumb(bar, -1);
    EXPECT_EQ(ScrollBarThumb(bar), 0);
}

// The asked corner is the frame's, and the outer rectangle holds the frame
// (the test screen frames its windows as a desktop does).
TEST_F(PlatformWindowTest, AWindowsOuterRectangleStartsAtTheAskedCornerAndHoldsItsFrame) {
    const WindowHandle window = Make(300);
    ShowAppWindow(window);
    DispatchQueuedMessages();

    const PixelRect outer = WindowOuterRect(window);
    EXPECT_EQ(outer.left, 300);
    EXPECT_EQ(outer.top, 0);
    EXPECT_GT(outer.right - outer.left, 100);
    EXPECT_GT(outer.bottom - outer.top, 80);
    const PixelRect none = WindowOuterRect(NO_WINDOW);
    EXPECT_EQ(none.right - none.left, 0);
}

// Qt keeps sending a drag's events to the widget that got the press; our
// windows get them only while the pointer is over their own client area.
TEST_F(PlatformWindowTest, MouseMessagesGoToTheWindowUnderThePointer) {
    const WindowHandle first = Make(0);
    const WindowHandle second = Make(300);
    ShowAppWindow(first);
    ShowAppWindow(second);
    DispatchQueuedMessages();
    Log.clear();

    SendMouseInput(first, MouseInput::LeftPress, 10, 20);
    SendMouseInput(first, MouseInput::Move, 310, 30);  // over the second window
    SendMouseInput(first, MouseInput::Move, 200, 30);  // between the two
    SendMouseInput(first, MouseInput::LeftRelease, 305, 5);

    // The pointer is moved onto each press and release first, as a hand would.
    const auto message = [](MessageKind kind, int x, int y) {
        return WindowMessage{.kind = kind, .x = x, .y = y};
    };
    EXPECT_EQ(Log, (std::vector<Received>{
                       {first, message(MessageKind::MouseMove, 10, 20)},
                       {first, message(MessageKind::LeftButtonDown, 10, 20)},
                       {second, message(MessageKind::MouseMove, 10, 30)},
                       {second, message(MessageKind::MouseMove, 5, 5)},
                       {second, message(MessageKind::LeftButtonUp, 5, 5)},
                   }));
}

}  // namespace
