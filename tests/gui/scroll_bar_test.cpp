// The main window's scroll bars worked with real mouse events as the standard
// control: a held press in the trough pages until the thumb reaches the
// pointer, and the middle button does nothing.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "core/editor.h"
#include "core/map_grid.h"
#include "gui/testing/test_input.h"
#include "picture/tile_sheet.h"
#include "tests/gui/editor_window_test.h"

namespace {

constexpr int VIEW_WIDTH = VIEW_COLUMNS * TILE_SIZE;
constexpr int VIEW_HEIGHT = VIEW_ROWS * TILE_SIZE;
constexpr int PAGE_COLUMNS = 10;
constexpr int PAGE_ROWS = 5;

// The thumb's rectangle on the bar, in the bar's pixels, as the style draws
// it with the bar at position.
QRect ThumbAt(const QScrollBar& bar, int position) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = position;
    option.sliderValue = position;
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                       &bar);
}

// A place along a bar and the thumb's extent there, in the bar's pixels.
int Along(const QScrollBar& bar, QPoint point) {
    return bar.orientation() == Qt::Horizontal ? point.x() : point.y();
}
int ThumbStart(const QScrollBar& bar, int position) {
    const QRect thumb = ThumbAt(bar, position);
    return bar.orientation() == Qt::Horizontal ? thumb.left() : thumb.top();
}
int ThumbEnd(const QScrollBar& bar, int position) {  // just past its last pixel
    const QRect thumb = ThumbAt(bar, position);
    return bar.orientation() == Qt::Horizontal ? thumb.right() + 1 : thumb.bottom() + 1;
}

// Qt's repeat of the held press, read through its protected accessor: named
// from a class where it is public, the member is the bar's own.
struct RepeatReader : QScrollBar {
    using QAbstractSlider::repeatAction;
};
bool Repeating(const QScrollBar& bar) {
    return (bar.*&RepeatReader::repeatAction)() != QAbstractSlider::SliderNoAction;
}

struct Trough {
    bool horizontal;
    int start;  // the bar's position before the press
    int along;  // the pointer along the bar, in its pixels
};

void PrintTo(const Trough& trough, std::ostream* out) {
    *out << (trough.horizontal ? "horizontal" : "vertical") << " from " << trough.start
         << " held at " << trough.along;
}

class ScrollBarTest : public EditorWindowTest {
  protected:
    static QScrollBar* Bar(bool horizontal) {
        return horizontal ? static_cast<QScrollBar*>(Tested().windows.horizontalBar)
                          : static_cast<QScrollBar*>(Tested().windows.verticalBar);
    }

    // The pointer along the bar, across its middle, in the main window's client pixels.
    static QPoint ClientPoint(const Trough& trough) {
        return trough.horizontal ? QPoint(trough.along, VIEW_HEIGHT + 8)
                                 : QPoint(VIEW_WIDTH + 8, trough.along);
    }

    static void Send(MouseInput input, QPoint client) {
        SendMouseInput(Tested().windows.main, input, client.x(), client.y());
    }

    // The left button held at the point with Qt's repeat running, until the
    // repeat has stopped or the deadline has passed, then let go.
    static void HoldLeftButton(QScrollBar* bar, QPoint client) {
        Send(MouseInput::LeftPress, client);
        QDeadlineTimer deadline(10000);
        while (Repeating(*bar) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        Send(MouseInput::LeftRelease, client);
    }
};

class TroughHoldTest : public ScrollBarTest, public ::testing::WithParamInterface<Trough> {
  protected:
    // Whether the pointer lies in the trough past the thumb's end that it
    // moves towards, with the bar at position.
    static bool PointerBeyondThumb(const QScrollBar& bar, const Trough& trough, bool forward,
                                   int position) {
        return forward ? trough.along >= ThumbEnd(bar, position)
                       : trough.along < ThumbStart(bar, position);
    }
};

// The view stops at the first of the page steps from the start (the last one
// ending at the range's end) whose thumb is not short of the pointer: on it,
// or just past it where a page is longer than the thumb.
TEST_P(TroughHoldTest, PagesUntilTheThumbReachesThePointer) {
    const Trough trough = GetParam();
    QScrollBar* bar = Bar(trough.horizontal);
    DragScrollBarThumb(bar, trough.start);
    const QPoint pointer = bar->mapFrom(ClientOf(Tested().windows.main), ClientPoint(trough));
    ASSERT_EQ(Along(*bar, pointer), trough.along);
    const bool forward = PointerBeyondThumb(*bar, trough, true, trough.start);
    ASSERT_TRUE(forward || PointerBeyondThumb(*bar, trough, false, trough.start))
        << "not in the trough";
    const int page = trough.horizontal ? PAGE_COLUMNS : PAGE_ROWS;
    const int end = forward ? bar->maximum() : bar->minimum();
    int expected = trough.start;
    while (expected != end && PointerBeyondThumb(*bar, trough, forward, expected)) {
        expected = std::clamp(expected + (forward ? page : -page), bar->minimum(), bar->maximum());
    }

    HoldLeftButton(bar, ClientPoint(trough));

    EXPECT_EQ(bar->value(), expected);
    const CellPosition origin = Tested().document.Editing().origin;
    EXPECT_EQ(trough.horizontal ? origin.column : origin.row, expected);
}

// Both thumbs are shorter than a page: some places end with the thumb on the
// pointer, some with it just past, some at the end of the range.
INSTANTIATE_TEST_SUITE_P(BothBars, TroughHoldTest,
                         ::testing::Values(Trough{true, 0, 100}, Trough{true, 0, 300},
                                           Trough{true, 0, 555}, Trough{true, 162, 30},
                                           Trough{true, 120, 200}, Trough{false, 20, 30},
                                           Trough{false, 20, 150}, Trough{false, 0, 290},
                                           Trough{false, 0, 200}));

TEST_F(ScrollBarTest, TheThumbOnThePointerHoldsTheViewAtTheNextClick) {
    QScrollBar* bar = Bar(true);
    // Where the thumb lies once it has paged four times from column 0.
    const int along = (ThumbStart(*bar, 4 * PAGE_COLUMNS) + ThumbEnd(*bar, 4 * PAGE_COLUMNS)) / 2;
    const QPoint client = ClientPoint({true, 0, along});
    HoldLeftButton(bar, client);
    ASSERT_EQ(bar->value(), 4 * PAGE_COLUMNS);

    HoldLeftButton(bar, client);
    EXPECT_EQ(bar->value(), 4 * PAGE_COLUMNS);
    EXPECT_EQ(Tested().document.Editing().origin.column, 4 * PAGE_COLUMNS);
}

TEST_F(ScrollBarTest, AMiddleClickAnywhereOnEitherBarChangesNothing) {
    DragScrollBarThumb(Bar(true), 80);
    DragScrollBarThumb(Bar(false), 10);
    // A marked cell, which any scroll request would clear.
    for (const MouseInput input : {MouseInput::LeftPress, MouseInput::LeftRelease}) {
        SendMouseInput(Tested().windows.main, input, 40, 40);
    }
    ASSERT_EQ(Tested().document.Editing().mode, EDIT_CELL);
    const Editor before = Tested().document.Editing();

    const Trough places[] = {
        {true, 80, 20}, {true, 80, 500}, {true, 80, 5}, {false, 10, 30}, {false, 10, 280}};
    for (const Trough& place : places) {
        Send(MouseInput::MiddlePress, ClientPoint(place));
        Send(MouseInput::MiddleRelease, ClientPoint(place));
        EXPECT_EQ(Bar(true)->value(), 80) << ::testing::PrintToString(place);
        EXPECT_EQ(Bar(false)->value(), 10) << ::testing::PrintToString(place);
        EXPECT_EQ(Tested().document.Editing().origin, before.origin)
            << ::testing::PrintToString(place);
        EXPECT_EQ(Tested().document.Editing().mode, EDIT_CELL) << ::testing::PrintToString(place);
    }
    // On the thumb, too: no drag.
    const int thumb = (ThumbStart(*Bar(true), 80) + ThumbEnd(*Bar(true), 80)) / 2;
    Send(MouseInput::MiddlePress, ClientPoint({true, 80, thumb}));
    Send(MouseInput::Move, ClientPoint({true, 80, thumb + 100}));
    Send(MouseInput::MiddleRelease, ClientPoint({true, 80, thumb + 100}));
    EXPECT_EQ(Bar(true)->value(), 80);
    EXPECT_EQ(Tested().document.Editing().origin, before.origin);
}

}  // namespace
