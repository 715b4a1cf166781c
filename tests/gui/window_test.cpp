// The pieces every window of the editor is made of, on windows of a test's
// own: the client area's paint and image, its frame's place, the scroll bar
// that moves only when told, and the mouse routed to the window under the pointer.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QMainWindow>
#include <QPointer>
#include <QVBoxLayout>
#include <vector>

#include "gui/client_area.h"
#include "gui/testing/show_record.h"
#include "gui/testing/test_input.h"
#include "gui/testing/window_reading.h"
#include "gui/view_scroll_bar.h"
#include "gui/window_frame.h"
#include "picture/pixel_image.h"

namespace {

enum class Kind { Paint, Destroy, LeftDown, Move, LeftUp, Scroll };

// What a window got, and which window got it.
struct Received {
    const QWidget* window;
    Kind kind;
    int x = 0;  // mouse: client pixels; scroll: the step
    int y = 0;  // scroll: the thumb position
    bool operator==(const Received&) const = default;
};
std::vector<Received> Log;

void PrintTo(const Received& received, std::ostream* out) {
    *out << "window " << received.window << " kind " << static_cast<int>(received.kind) << " at "
         << received.x << ", " << received.y;
}

// A window that records what reaches it and does the least with it: a close
// ends it.
class RecordingWindow : public QWidget, public ClientHandler {
  public:
    RecordingWindow(int left, WindowShows& shows) : client_(new ClientArea(100, 80, *this, shows)) {
        setWindowFlags(FixedFrameFlags(false));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(client_);
        setAttribute(Qt::WA_DeleteOnClose);
        placement_ = new FramePlacement(*this, client_, QPoint(left, 0), nullptr);
    }
    ~RecordingWindow() override { Log.push_back({this, Kind::Destroy}); }

    void Show() { placement_->Show(); }
    ClientArea& Client() { return *client_; }

    void PaintClient(Canvas&) override { Log.push_back({this, Kind::Paint}); }
    void ClientMouse(MouseAction action, int x, int y) override {
        const Kind kind = action == MouseAction::LeftDown ? Kind::LeftDown
                          : action == MouseAction::LeftUp ? Kind::LeftUp
                                                          : Kind::Move;
        Log.push_back({this, kind, x, y});
    }
    void ClientWheel(int, bool) override {}
    bool MouseBlocked() const override { return false; }

  private:
    ClientArea* client_;
    FramePlacement* placement_;
};

class PlatformWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { Log.clear(); }
    void TearDown() override {
        for (const QPointer<RecordingWindow>& window : windows) {
            delete window.data();
        }
    }
    RecordingWindow* Make(int left) {
        windows.emplace_back(new RecordingWindow(left, shows));
        return windows.back();
    }
    WindowShows shows;
    std::vector<QPointer<RecordingWindow>> windows;
};

TEST_F(PlatformWindowTest, AShownWindowIsPaintedOnceFromTheLoopAndCloseDestroysByDefault) {
    QPointer<RecordingWindow> window = Make(0);
    EXPECT_TRUE(Log.empty());

    window->Show();
    EXPECT_TRUE(Log.empty());  // not before the loop runs
    ProcessQueuedEvents();
    EXPECT_EQ(Log, (std::vector<Received>{{window, Kind::Paint}}));

    // Painted at once when asked to, and the exposure that follows adds nothing.
    RecordingWindow* updated = Make(200);
    updated->Show();
    updated->Client().PaintAll();
    EXPECT_EQ(Log.back(), (Received{updated, Kind::Paint}));
    ProcessQueuedEvents();
    EXPECT_EQ(Log.size(), 2U);

    const RecordingWindow* closed = window;
    ClickCloseBox(window);
    EXPECT_EQ(Log.back(), (Received{closed, Kind::Destroy}));
    EXPECT_FALSE(WindowOpen(window));
    PaintAgain(window);
    EXPECT_EQ(Log.back(), (Received{closed, Kind::Destroy}));
    EXPECT_EQ(ImagePixel(window, 0, 0), INVALID_COLOUR);
}

// A picture copied onto a window's image shows there as it is; a picture
// without pixels or a destroyed window must still draw and show nothing.
TEST_F(PlatformWindowTest, APictureWithoutPixelsAndADestroyedWindowDrawNothing) {
    constexpr Colour RED = RgbColour(255, 0, 0);
    constexpr Colour BLUE = RgbColour(0, 0, 255);
    RecordingWindow* window = Make(0);
    const PixelImage red = MakePixelImage(4, 4, RED).value();
    ClientCanvas(&window->Client()).Copy(red.Source(), 0, 0, NO_CLIP);
    EXPECT_EQ(ImagePixel(window, 3, 3), RED);
    FillClient(window, {0, 0, 4, 4}, BLUE);
    ClientCanvas(&window->Client()).Copy(PixelImage().Source(), 0, 0, NO_CLIP);
    EXPECT_EQ(ImagePixel(window, 3, 3), BLUE);

    QPointer<RecordingWindow> gone = Make(200);
    FillClient(gone, {0, 0, 4, 4}, BLUE);
    ClickCloseBox(gone);
    FillClient(gone, {0, 0, 4, 4}, RED);
    EXPECT_EQ(ImagePixel(gone, 3, 3), INVALID_COLOUR);
}

TEST_F(PlatformWindowTest, ScrollBarsReportRequestsAndMoveOnlyWhenTold) {
    RecordingWindow* window = Make(0);
    auto* bar = new ViewScrollBar(
        Qt::Horizontal, 30, &window->Client(), shows, [window](ScrollStep step, int thumb) {
            Log.push_back({window, Kind::Scroll, static_cast<int>(step), thumb});
        });
    bar->setGeometry(0, 64, 100, 16);
    bar->ShowPosition(10);

    RequestScroll(bar, ScrollStep::LineForward);
    RequestScroll(bar, ScrollStep::PageBack);
    RequestScroll(bar, ScrollStep::Bottom);
    DragScrollBarThumb(bar, 25);

    const auto scroll = [window](ScrollStep step, int thumb) {
        return Received{window, Kind::Scroll, static_cast<int>(step), thumb};
    };
    EXPECT_EQ(Log, (std::vector<Received>{
                       scroll(ScrollStep::LineForward, 11), scroll(ScrollStep::PageBack, 10),
                       scroll(ScrollStep::Bottom, 30), scroll(ScrollStep::ThumbTrack, 25),
                       scroll(ScrollStep::ThumbPosition, 25)}));
    EXPECT_EQ(bar->value(), 10);

    bar->ShowPosition(31);
    EXPECT_EQ(bar->value(), 30);
    bar->ShowPosition(-1);
    EXPECT_EQ(bar->value(), 0);
}

// Whether region holds every pixel of rect.
bool Covers(const QRegion& region, const QRect& rect) {
    return region.intersected(rect) == QRegion(rect);
}

// What a user event's handling draws shows as its outermost handling ends,
// each window once with all it changed, scroll bar and client together; a
// question shows it before it opens, and what is drawn while it stands shows
// at once.
TEST_F(PlatformWindowTest, WhatOneEventDrawsShowsOnceAsItEndsAndBeforeAQuestion) {
    RecordingWindow* first = Make(0);
    QPointer<RecordingWindow> second = Make(200);
    auto* bar = new ViewScrollBar(Qt::Horizontal, 30, &first->Client(), shows, {});
    bar->setGeometry(0, 64, 100, 16);
    first->Show();
    second->Show();
    ProcessQueuedEvents();
    const auto fill = [](QWidget* window, int x) {
        FillClient(window, {x, 0, x + 4, 4}, RgbColour(0, 0, 255));
    };
    const ShowRecord record;

    fill(first, 0);
    EXPECT_EQ(record.Shows(first), 1);  // outside an event, at once
    {
        const WindowShows::Event outer(shows);
        {
            const WindowShows::Event inner(shows);
            fill(first, 10);
            fill(first, 90);
            bar->ShowPosition(7);
            fill(second, 0);
        }
        EXPECT_EQ(record.Shows(first), 1);
        EXPECT_EQ(record.Shows(second), 0);
        EXPECT_FALSE(ScreenShowsImage(first));
    }
    EXPECT_EQ(record.Shows(first), 2);
    EXPECT_EQ(record.Shows(second), 1);
    EXPECT_TRUE(Covers(record.ClientPainted(first), QRect(10, 0, 4, 4)));
    EXPECT_TRUE(Covers(record.ClientPainted(first), QRect(90, 0, 4, 4)));
    EXPECT_TRUE(ScreenShowsImage(first));
    EXPECT_TRUE(ScreenShowsImage(second));

    {
        const WindowShows::Event event(shows);
        fill(first, 20);
        {
            const WindowShows::Modal question(shows);
            EXPECT_EQ(record.Shows(first), 3);
            EXPECT_TRUE(ScreenShowsImage(first));
            fill(first, 30);
            EXPECT_EQ(record.Shows(first), 4);
        }
        fill(first, 40);
        EXPECT_EQ(record.Shows(first), 4);
        // A window that goes before the event ends is left out.
        fill(second, 10);
        ClickCloseBox(second);
        ASSERT_EQ(second, nullptr);
    }
    EXPECT_EQ(record.Shows(first), 5);
    EXPECT_TRUE(ScreenShowsImage(first));
}

// The asked corner is the frame's, and the outer rectangle holds the frame
// (the test screen frames its windows as a desktop does).
TEST_F(PlatformWindowTest, AWindowsOuterRectangleStartsAtTheAskedCornerAndHoldsItsFrame) {
    RecordingWindow* window = Make(300);
    window->Show();
    ProcessQueuedEvents();

    const PixelRect outer = OuterRect(*window);
    EXPECT_EQ(outer.left, 300);
    EXPECT_EQ(outer.top, 0);
    EXPECT_GT(outer.right - outer.left, 100);
    EXPECT_GT(outer.bottom - outer.top, 80);
    const QWidget never;
    const PixelRect none = OuterRect(never);
    EXPECT_EQ(none.right - none.left, 0);
}

// Qt keeps sending a drag's events to the widget that got the press; our
// windows get them only while the pointer is over their own client area.
TEST_F(PlatformWindowTest, MouseMessagesGoToTheWindowUnderThePointer) {
    RecordingWindow* first = Make(0);
    RecordingWindow* second = Make(300);
    first->Show();
    second->Show();
    ProcessQueuedEvents();
    Log.clear();

    SendMouseInput(first, MouseInput::LeftPress, 10, 20);
    SendMouseInput(first, MouseInput::Move, 310, 30);  // over the second window
    SendMouseInput(first, MouseInput::Move, 200, 30);  // between the two
    SendMouseInput(first, MouseInput::LeftRelease, 305, 5);

    // The pointer is moved onto each press and release first, as a hand would.
    EXPECT_EQ(Log, (std::vector<Received>{
                       {first, Kind::Move, 10, 20},
                       {first, Kind::LeftDown, 10, 20},
                       {second, Kind::Move, 10, 30},
                       {second, Kind::Move, 5, 5},
                       {second, Kind::LeftUp, 5, 5},
                   }));
}

}  // namespace
