// The tooltip of the pointer resting on the palette: each part's code and the
// character a map document writes for it, and none where no part is shown;
// on the main view, each cell's place, code and character, and a conflict's
// three parts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QToolTip>
#include <functional>
#include <span>

#include "core/edit_commands.h"
#include "gui/testing/test_input.h"
#include "gui/window_view.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"

namespace {

// Counts the tooltip requests that reach a widget.
class ToolTipRequests : public QObject {
  public:
    explicit ToolTipRequests(QObject* watched) { watched->installEventFilter(this); }
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            ++count_;
        }
        return false;
    }

  private:
    int count_ = 0;
};

void WaitUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
}

// Rests the pointer on client pixel (x, y) of the window until Qt has asked
// the client area for its tooltip.
void RestPointer(QWidget* window, int x, int y) {
    const ToolTipRequests requests(ClientOf(window));
    SendMouseInput(window, MouseInput::Move, x, y);
    WaitUntil([&requests] { return requests.Count() > 0; });
    EXPECT_GT(requests.Count(), 0) << "no tooltip was asked for at " << x << ", " << y;
}

// The tooltip shown with the pointer resting there; empty for none.
QString ToolTipShownAt(QWidget* window, int x, int y) {
    RestPointer(window, x, y);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Whether no tooltip shows with the pointer resting there, once one shown
// before has faded as Qt lets it.
bool NoToolTipAt(QWidget* window, int x, int y) {
    RestPointer(window, x, y);
    WaitUntil([] { return !QToolTip::isVisible(); });
    return !QToolTip::isVisible();
}

// Qt asks only the active window for tooltips, unless it always shows them;
// an activation still on its way would stop the asking.
void Activate(QWidget* window) {
    window->activateWindow();
    ProcessQueuedEvents();
}

// Where the pointer rests, in client pixels, and the tooltip it brings.
struct Rest {
    int x;
    int y;
    const char* text;
};

void ExpectToolTips(QWidget* window, std::span<const Rest> rests) {
    for (const Rest& rest : rests) {
        EXPECT_EQ(ToolTipShownAt(window, rest.x, rest.y).toStdString(), rest.text)
            << rest.x << ", " << rest.y;
    }
}

using PaletteToolTipTest = EditorWindowTest;

TEST_F(PaletteToolTipTest, EachPartTellsItsCodeAndItsCharacter) {
    ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);
    // The main window stays the active one: the palette tells all the same.
    Activate(Tested().windows.main);
    // Tile edges on either side, and a character of each kind.
    const Rest rests[] = {
        {0, 0, "コード 0  文字 ."},      {31, 31, "コード 0  文字 ."},
        {32, 5, "コード 1  文字 a"},     {40, 100, "コード 31  文字 5"},
        {225, 100, "コード 37  文字 B"}, {74, 223, "コード 62  文字 +"},
        {319, 223, "コード 69  文字 ]"},
    };
    ExpectToolTips(Tested().windows.parts, rests);
}

TEST_F(PaletteToolTipTest, NoneOverTheOverviewNorOnceThePaletteShowsNothing) {
    ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);
    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);
    // The palette tells its parts whichever window is active.
    for (QWidget* window : {Tested().windows.main.data(), Tested().windows.overview.data()}) {
        Activate(window);
        ASSERT_FALSE(ToolTipShownAt(Tested().windows.parts, 100, 50).isEmpty());
    }
    // The overview tells nothing; the main view tells its cells (below).
    EXPECT_TRUE(NoToolTipAt(Tested().windows.overview, 100, 50));

    // Once the main window has gone the palette draws no parts.
    ASSERT_FALSE(ToolTipShownAt(Tested().windows.parts, 100, 50).isEmpty());
    EndMainWindow(Tested());
    ProcessQueuedEvents();
    EXPECT_TRUE(NoToolTipAt(Tested().windows.parts, 150, 150));
}

using MainViewToolTipTest = EditorWindowTest;

TEST_F(MainViewToolTipTest, EachCellTellsItsPlaceAndPartAndAConflictItsThreeParts) {
    // Parts 37 at (3, 22) and 62 at (17, 29); a conflict at (0, 20): the map
    // holds 5, the merged file 9, from 12.
    Editor& editor = Tested().document.Editing();
    MapCell(editor.map, 3, 22) = 37;
    MapCell(editor.map, 17, 29) = 62;
    MapCodes base{};
    MapCell(base, 0, 20) = 12;
    MapCodes theirs = editor.map;
    MapCell(theirs, 0, 20) = 9;
    MapCell(editor.map, 0, 20) = 5;
    WindowView view(Tested());
    TakeDocumentChanges(editor, view, base, theirs);
    Activate(Tested().windows.main);
    const Rest rests[] = {
        {96, 64, "列 3 行 22  コード 37  文字 B"},
        {127, 95, "列 3 行 22  コード 37  文字 B"},
        {128, 64, "列 4 行 22  コード 0  文字 ."},
        {575, 319, "列 17 行 29  コード 62  文字 +"},
        {5, 5,
         "列 0 行 20  コード 5  文字 e\n共通の元  コード 12  文字 l\n"
         "自分の変更  コード 5  文字 e\n相手の変更  コード 9  文字 i"},
    };
    ExpectToolTips(Tested().windows.main, rests);
    // The view moved: the same spot tells the cell now there.
    RequestScroll(Tested().windows.verticalBar, ScrollStep::LineBack);
    EXPECT_EQ(ToolTipShownAt(Tested().windows.main, 96, 96).toStdString(),
              "列 3 行 22  コード 37  文字 B");
    // None over the scroll bars.
    EXPECT_TRUE(NoToolTipAt(Tested().windows.main, 100, 330));
}

}  // namespace
