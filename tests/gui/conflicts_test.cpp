// A merge's conflicts in the windows: the Edit and View items that appear
// only while the map holds conflicts, grayed by the mark, and their keys; the
// conflicts window's rows and count through takes, puts, undo, redo and a
// new map; a click on a row that marks its cell; and the frames and the
// overview's marks on the sample sheet's darkest and most orange parts.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/edit_commands.h"
#include "core/map_grid.h"
#include "gui/window_frame.h"
#include "gui/window_view.h"
#include "picture/map_view_painting.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"
#include "tests/gui/expected_boxes.h"

namespace {

// One cell that both sides changed from the empty base.
struct Conflicting {
    int column;
    int row;
    TileCode ours;
    TileCode theirs;
};

// In the view at the start (columns 0-17, rows 20-29): A and C; B far off it.
constexpr Conflicting A{3, 22, 5, 7};
constexpr Conflicting B{120, 4, 6, 9};
constexpr Conflicting C{4, 22, 1, 2};
// Changed by theirs alone: merged without a conflict.
constexpr int CLEAN_COLUMN = 10;
constexpr int CLEAN_ROW = 25;

int Centre(int cell) {
    return cell * TILE_SIZE + TILE_SIZE / 2;
}

TileCode MapCodeAt(int column, int row) {
    return MapCell(Tested().document.Editing().map, column, row);
}

// The map edited to ours, then theirs taken in as 統合 takes the disk's changes.
void MergeConflicts(const std::vector<Conflicting>& cells) {
    MapCodes ours{};
    MapCodes theirs{};
    for (const Conflicting& cell : cells) {
        MapCell(ours, cell.column, cell.row) = cell.ours;
        MapCell(theirs, cell.column, cell.row) = cell.theirs;
    }
    MapCell(theirs, CLEAN_COLUMN, CLEAN_ROW) = 8;
    Tested().document.Editing().map = ours;
    WindowView view(Tested());
    TakeDocumentChanges(Tested().document.Editing(), view, MapCodes{}, theirs);
}

// A new map in place of the merged one, its changes not saved.
void StartNewMap() {
    QueueMessageBoxAnswer(Tested().document.Unsaved() ? MessageBoxAnswer::No
                                                      : MessageBoxAnswer::Yes);
    ChooseMenuItem(Tested().windows.main, IDM_NEW);
    TakeAskedMessageBoxes();
}

QAction* Item(int commandId) {
    return MenuItem(Tested().windows.main, commandId);
}

// The texts of a menu's items the user sees, separators as "-".
std::vector<std::string> ShownItems(int popup) {
    const QMenu* menu =
        Tested().windows.main->findChildren<QMenuBar*>()[0]->actions()[popup]->menu();
    std::vector<std::string> shown;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible()) {
            shown.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        }
    }
    return shown;
}

constexpr int EDIT_MENU = 1;
constexpr int VIEW_MENU = 2;

const std::vector<std::string> EDIT_WITHOUT_CONFLICTS = {
    "塗りつぶす(&N)", "コピー(&C)", "貼り付け(&P)", "-", "元に戻す(&U)", "やり直し(&R)"};
const std::vector<std::string> VIEW_WITHOUT_CONFLICTS = {"パーツ選択ウインドウ(&P)",
                                                         "全体表示ウインドウ(&Z)"};

std::vector<std::string> WithConflicts(std::vector<std::string> items,
                                       const std::vector<std::string>& added) {
    items.insert(items.end(), added.begin(), added.end());
    return items;
}

const std::vector<std::string> EDIT_WITH_CONFLICTS =
    WithConflicts(EDIT_WITHOUT_CONFLICTS,
                  {"-", "自分の変更を採用(&O)", "相手の変更を採用(&T)", "共通の元を採用(&B)"});
const std::vector<std::string> VIEW_WITH_CONFLICTS =
    WithConflicts(VIEW_WITHOUT_CONFLICTS, {"競合一覧ウインドウ(&K)"});

bool TakeItemsEnabled() {
    return Item(IDM_TAKE_OURS)->isEnabled() && Item(IDM_TAKE_THEIRS)->isEnabled() &&
           Item(IDM_TAKE_BASE)->isEnabled();
}

bool TakeItemsGrayed() {
    return !Item(IDM_TAKE_OURS)->isEnabled() && !Item(IDM_TAKE_THEIRS)->isEnabled() &&
           !Item(IDM_TAKE_BASE)->isEnabled();
}

// A range dragged in the main view from one view cell to another.
void DragRange(int fromColumn, int fromRow, int toColumn, int toRow) {
    QWidget* main = Tested().windows.main;
    SendMouseInput(main, MouseInput::LeftPress, Centre(fromColumn), Centre(fromRow));
    SendMouseInput(main, MouseInput::Move, Centre(toColumn), Centre(toRow));
    SendMouseInput(main, MouseInput::LeftRelease, Centre(toColumn), Centre(toRow));
}

QTableWidget* ConflictsTable() {
    return Tested().windows.conflicts == nullptr
               ? nullptr
               : Tested().windows.conflicts->findChild<QTableWidget*>();
}

// Each row as "place|base|ours|theirs", the parts by their codes.
std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    const QTableWidget* table = ConflictsTable();
    for (int row = 0; row < table->rowCount(); ++row) {
        std::string text = table->item(row, 0)->text().toStdString();
        for (int column = 1; column < 4; ++column) {
            text += "|" + table->item(row, column)->text().toStdString();
        }
        rows.push_back(text);
    }
    return rows;
}

std::string CountShown() {
    return Tested().windows.conflicts->findChild<QLabel*>()->text().toStdString();
}

void ClickRow(int row) {
    QTableWidget* table = ConflictsTable();
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    ClickWidget(table->viewport(), cell.center().x(), cell.center().y());
}

using ConflictsTest = EditorWindowTest;

// A map without conflicts shows the menus as they always were; the added
// items come with the conflicts and go with the last of them, through a
// put, undo, and a new map.
TEST_F(ConflictsTest, TheAddedItemsShowOnlyWhileTheMapHoldsConflicts) {
    EXPECT_EQ(ShownItems(EDIT_MENU), EDIT_WITHOUT_CONFLICTS);
    EXPECT_EQ(ShownItems(VIEW_MENU), VIEW_WITHOUT_CONFLICTS);
    EXPECT_TRUE(TakeItemsGrayed());

    MergeConflicts({A});
    EXPECT_EQ(ShownItems(EDIT_MENU), EDIT_WITH_CONFLICTS);
    EXPECT_EQ(ShownItems(VIEW_MENU), VIEW_WITH_CONFLICTS);
    // Nothing is marked yet.
    EXPECT_TRUE(TakeItemsGrayed());
    EXPECT_TRUE(Item(IDM_CONFLICTS_WINDOW)->isEnabled());

    // A part put into the one conflict resolves it.
    ClickViewCell(A.column, A.row - MAX_ORIGIN_ROW);
    EXPECT_EQ(ShownItems(EDIT_MENU), EDIT_WITHOUT_CONFLICTS);
    EXPECT_EQ(ShownItems(VIEW_MENU), VIEW_WITHOUT_CONFLICTS);

    // Undo brings it back, marked still, so the sides apply to it.
    ChooseMenuItem(Tested().windows.main, IDM_UNDO);
    EXPECT_EQ(ShownItems(EDIT_MENU), EDIT_WITH_CONFLICTS);
    EXPECT_TRUE(TakeItemsEnabled());

    QueueMessageBoxAnswer(MessageBoxAnswer::No);  // not saved
    ChooseMenuItem(Tested().windows.main, IDM_NEW);
    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{SAVE_CHANGES_QUESTION_BOX});
    EXPECT_EQ(ShownItems(EDIT_MENU), EDIT_WITHOUT_CONFLICTS);
    EXPECT_EQ(ShownItems(VIEW_MENU), VIEW_WITHOUT_CONFLICTS);
    EXPECT_TRUE(TakeItemsGrayed());
}

// The sides are enabled exactly while the marked cell or range holds a
// conflict, and a mark that scrolls away from it grays them again.
TEST_F(ConflictsTest, TheSidesAreEnabledByAConflictInTheMark) {
    MergeConflicts({A, B});
    struct Mark {
        const char* what;
        int fromColumn, fromRow, toColumn, toRow;  // view cells
        bool enabled;
    };
    const Mark marks[] = {
        {"range around A", 2, 1, 5, 3, true},
        {"range beside A", 4, 1, 6, 3, false},
        {"range of A's corner", 3, 2, 0, 0, true},
        {"clean cell's range", CLEAN_COLUMN, 5, CLEAN_COLUMN + 1, 5, false},
    };
    for (const Mark& mark : marks) {
        DragRange(mark.fromColumn, mark.fromRow, mark.toColumn, mark.toRow);
        EXPECT_EQ(TakeItemsEnabled(), mark.enabled) << mark.what;
        EXPECT_EQ(TakeItemsGrayed(), !mark.enabled) << mark.what;
    }
    DragRange(2, 1, 5, 3);
    ASSERT_TRUE(TakeItemsEnabled());
    RequestScroll(Tested().windows.horizontalBar, ScrollStep::LineForward);
    EXPECT_TRUE(TakeItemsGrayed());
}

// Each key takes its side for the conflicts in the mark, as its item does,
// from every window; grayed, it does nothing.
TEST_F(ConflictsTest, EachSidesKeyTakesItForTheMarkedConflicts) {
    struct Side {
        const char* key;
        int commandId;
        TileCode a;  // what A then holds
        TileCode c;
    };
    const Side sides[] = {{"Ctrl+Shift+O", IDM_TAKE_OURS, A.ours, C.ours},
                          {"Ctrl+Shift+T", IDM_TAKE_THEIRS, A.theirs, C.theirs},
                          {"Ctrl+Shift+B", IDM_TAKE_BASE, 0, 0}};
    ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);
    for (const Side& side : sides) {
        for (QWidget* window : {Tested().windows.main.data(), Tested().windows.parts.data()}) {
            StartNewMap();
            MergeConflicts({A, B, C});
            // Nothing marked: the key does nothing.
            SendKeyInput(window, side.key);
            EXPECT_EQ(MapCodeAt(A.column, A.row), A.ours) << side.key;
            EXPECT_EQ(Tested().document.Editing().conflicts.Count(), 3u) << side.key;

            // A range over A and C, not B.
            DragRange(A.column, A.row - MAX_ORIGIN_ROW, C.column, C.row - MAX_ORIGIN_ROW + 1);
            SendKeyInput(window, side.key);
            EXPECT_EQ(MapCodeAt(A.column, A.row), side.a) << side.key;
            EXPECT_EQ(MapCodeAt(C.column, C.row), side.c) << side.key;
            EXPECT_EQ(MapCodeAt(B.column, B.row), B.ours) << side.key;
            ASSERT_EQ(Tested().document.Editing().conflicts.Count(), 1u) << side.key;
            EXPECT_EQ(Tested().document.Editing().conflicts.All()[0].column, B.column);
            // The range holds none now.
            EXPECT_TRUE(TakeItemsGrayed()) << side.key;
            // One step takes both back.
            SendKeyInput(window, "Ctrl+Z");
            EXPECT_EQ(MapCodeAt(A.column, A.row), A.ours) << side.key;
            EXPECT_EQ(MapCodeAt(C.column, C.row), C.ours) << side.key;
            EXPECT_EQ(Tested().document.Editing().conflicts.Count(), 3u) << side.key;
            EXPECT_TRUE(TakeItemsEnabled()) << side.key;
        }
    }
}

// The window lists each conflict in reading order with its three parts and
// follows every change of them; a new map leaves none.
TEST_F(ConflictsTest, TheWindowsRowsAndCountFollowEveryChange) {
    MergeConflicts({A, B, C});
    ChooseMenuItem(Tested().windows.main, IDM_CONFLICTS_WINDOW);
    ASSERT_TRUE(WindowOpen(Tested().windows.conflicts));
    EXPECT_EQ(WindowCaption(Tested().windows.conflicts), "\x8b\xa3\x8d\x87\x88\xea\x97\x97");
    EXPECT_FALSE(Item(IDM_CONFLICTS_WINDOW)->isEnabled());
    const QTableWidget* table = ConflictsTable();
    std::vector<std::string> headings;
    for (int column = 0; column < table->columnCount(); ++column) {
        headings.push_back(table->horizontalHeaderItem(column)->text().toStdString());
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"位置", "共通の元", "自分の変更", "相手の変更"}));

    const std::string rowA = "列 3 行 22|0|5|7";
    const std::string rowB = "列 120 行 4|0|6|9";
    const std::string rowC = "列 4 行 22|0|1|2";
    EXPECT_EQ(Rows(), (std::vector<std::string>{rowB, rowA, rowC}));
    EXPECT_EQ(CountShown(), "残り 3 か所");

    // A row's parts are the sheet's tiles: code 9 is sheet row 0, column 9.
    const QImage theirs = table->item(0, 3)->icon().pixmap(TILE_SIZE, TILE_SIZE).toImage();
    ASSERT_EQ(theirs.size(), QSize(TILE_SIZE, TILE_SIZE));
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {16, 16}, {0, 31}, {31, 31}}) {
        EXPECT_EQ(theirs.pixel(x, y) & 0xFFFFFFu, ExpectedColour(SHEET, 9 * TILE_SIZE + x, y))
            << x << ", " << y;
    }

    struct Step {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> rows;
        const char* count;
    };
    const Step steps[] = {
        {"theirs for A",
         [] {
             DragRange(A.column, A.row - MAX_ORIGIN_ROW, A.column, A.row - MAX_ORIGIN_ROW + 1);
             ChooseMenuItem(Tested().windows.main, IDM_TAKE_THEIRS);
         },
         {rowB, rowC},
         "残り 2 か所"},
        {"a put into C",
         [] { ClickViewCell(C.column, C.row - MAX_ORIGIN_ROW); },
         {rowB},
         "残り 1 か所"},
        {"a put beside them", [] { ClickViewCell(9, 9); }, {rowB}, "残り 1 か所"},
        {"undo of that put",
         [] { ChooseMenuItem(Tested().windows.main, IDM_UNDO); },
         {rowB},
         "残り 1 か所"},
        {"undo of the put into C",
         [] { ChooseMenuItem(Tested().windows.main, IDM_UNDO); },
         {rowB, rowC},
         "残り 2 か所"},
        {"undo of theirs",
         [] { ChooseMenuItem(Tested().windows.main, IDM_UNDO); },
         {rowB, rowA, rowC},
         "残り 3 か所"},
        {"redo of theirs",
         [] { ChooseMenuItem(Tested().windows.main, IDM_REDO); },
         {rowB, rowC},
         "残り 2 か所"},
        {"a new map", StartNewMap, {}, "競合はありません"},
        {"another merge", [] { MergeConflicts({C}); }, {rowC}, "残り 1 か所"},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(Rows(), step.rows) << step.what;
        EXPECT_EQ(CountShown(), step.count) << step.what;
    }

    ClickCloseBox(Tested().windows.conflicts);
    EXPECT_EQ(Tested().windows.conflicts, nullptr);
    EXPECT_TRUE(Item(IDM_CONFLICTS_WINDOW)->isEnabled());
}

// A click on a row brings its cell into the view and marks it, so that a
// side then applies to it; once the main window has gone a click does nothing.
TEST_F(ConflictsTest, AClickOnARowJumpsTheViewAndMarksTheCell) {
    MergeConflicts({A, B});
    ChooseMenuItem(Tested().windows.main, IDM_CONFLICTS_WINDOW);
    const PixelRect main = OuterRect(*Tested().windows.main);
    const PixelRect outer = OuterRect(*Tested().windows.conflicts);
    EXPECT_EQ(outer.left, main.right);
    EXPECT_EQ(outer.top, main.bottom);

    // B lies off the view: the view jumps so that it shows at column 8, row 4.
    ClickRow(0);
    const Editor& editor = Tested().document.Editing();
    EXPECT_EQ(editor.origin, (CellPosition{B.column - 8, 0}));
    EXPECT_EQ(editor.mode, EDIT_CELL);
    EXPECT_EQ(editor.cursor, (CellPosition{8, B.row}));
    EXPECT_EQ(Tested().windows.horizontalBar->value(), B.column - 8);
    // The view shows the marked cell's frame over the conflict's.
    EXPECT_EQ(ImagePixel(Tested().windows.main, 8 * TILE_SIZE, B.row * TILE_SIZE),
              SELECTION_COLOUR);
    EXPECT_TRUE(TakeItemsEnabled());
    ChooseMenuItem(Tested().windows.main, IDM_TAKE_THEIRS);
    EXPECT_EQ(MapCodeAt(B.column, B.row), B.theirs);
    EXPECT_EQ(Rows(), std::vector<std::string>{"列 3 行 22|0|5|7"});

    // A lies in the view once it is back at the start: the view stays.
    DragScrollBarThumb(Tested().windows.horizontalBar, 0);
    DragScrollBarThumb(Tested().windows.verticalBar, MAX_ORIGIN_ROW);
    ClickRow(0);
    EXPECT_EQ(editor.origin, (CellPosition{0, MAX_ORIGIN_ROW}));
    EXPECT_EQ(editor.cursor, (CellPosition{A.column, A.row - MAX_ORIGIN_ROW}));
    ChooseMenuItem(Tested().windows.main, IDM_TAKE_OURS);
    EXPECT_EQ(MapCodeAt(A.column, A.row), A.ours);
    EXPECT_EQ(CountShown(), "競合はありません");
    EXPECT_TRUE(Rows().empty());

    // Undo brings A back; once the main window has gone the row marks nothing.
    ChooseMenuItem(Tested().windows.main, IDM_UNDO);
    ASSERT_EQ(Rows().size(), 1u);
    const CellPosition origin = editor.origin;
    const CellPosition cursor = editor.cursor;
    DragScrollBarThumb(Tested().windows.verticalBar, 0);
    ASSERT_EQ(editor.mode, EDIT_NONE);
    EndMainWindow(Tested());
    ProcessQueuedEvents();
    ClickRow(0);
    EXPECT_EQ(editor.mode, EDIT_NONE);
    EXPECT_EQ(editor.origin, (CellPosition{origin.column, 0}));
    EXPECT_EQ(editor.cursor, cursor);
    ClickCloseBox(Tested().windows.conflicts);
    EXPECT_EQ(Tested().windows.conflicts, nullptr);
}

// The editor started with the sample sheet, whose parts are drawn as a user's are.
class SampleSheetTest : public EditorInOwnFolderTest {
  protected:
    void PrepareFolder() override {
        std::filesystem::copy_file(std::filesystem::path(KVD_EXAMPLES_FOLDER) / "pt_edit.bmp",
                                   folder / "pt_edit.bmp",
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

double Distance(Colour a, Colour b) {
    const auto channel = [](Colour colour, int shift) {
        return static_cast<double>((colour >> shift) & 0xFFu);
    };
    double sum = 0;
    for (const int shift : {0, 8, 16}) {
        const double d = channel(a, shift) - channel(b, shift);
        sum += d * d;
    }
    return std::sqrt(sum);
}

// Client pixel (x, y) of a tile's 32 x 32: how far in from its nearest edge.
int Ring(int x, int y) {
    return std::min({x, y, TILE_SIZE - 1 - x, TILE_SIZE - 1 - y});
}

// How far, on the whole, the tile's pixels of the band between two rings
// lie from colour: how well a frame of that colour there shows on the part.
double MeanDistanceInBand(TileCode code, int from, int to, Colour colour) {
    const PartChoice part = PartOfCode(code);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < TILE_SIZE; ++y) {
        for (int x = 0; x < TILE_SIZE; ++x) {
            if (Ring(x, y) >= from && Ring(x, y) < to) {
                sum += Distance(
                    Tested().sheet.Pixel(part.column * TILE_SIZE + x, part.row * TILE_SIZE + y),
                    colour);
                ++count;
            }
        }
    }
    return sum / count;
}

// The part whose tile's pixels lie nearest to colour, on the whole.
TileCode NearestPart(Colour colour) {
    TileCode nearest = 0;
    for (TileCode code = 1; code < TILE_CODE_COUNT; ++code) {
        if (MeanDistanceInBand(code, 0, TILE_SIZE, colour) <
            MeanDistanceInBand(nearest, 0, TILE_SIZE, colour)) {
            nearest = code;
        }
    }
    return nearest;
}

// A conflict's frame shows on the darkest part and on the most orange one
// alike: black on its outer two pixels, orange on the next two, the part
// inside, and one of the two rings far from the part's own colours; the
// overview marks the cell with a black ring around an orange centre.
TEST_F(SampleSheetTest, TheConflictFrameAndMarkShowOnTheDarkestAndTheMostOrangeParts) {
    const TileCode darkest = NearestPart(RgbColour(0, 0, 0));
    const TileCode orange = NearestPart(CONFLICT_COLOUR);
    ASSERT_NE(darkest, orange);
    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);
    for (const TileCode code : {darkest, orange}) {
        // In the view at (3, 2), and far from the overview's frame of the view;
        // theirs another part.
        const TileCode theirs = code == 1 ? 2 : 1;
        const Conflicting inView{3, 22, code, theirs};
        const Conflicting offView{120, 4, code, theirs};
        StartNewMap();
        MergeConflicts({inView, offView});
        const PartChoice part = PartOfCode(code);
        for (int y = 0; y < TILE_SIZE; ++y) {
            for (int x = 0; x < TILE_SIZE; ++x) {
                const int ring = Ring(x, y);
                const Colour expected = ring < CONFLICT_EDGE_WIDTH ? CONFLICT_EDGE_COLOUR
                                        : ring < CONFLICT_FRAME_WIDTH
                                            ? CONFLICT_COLOUR
                                            : Tested().sheet.Pixel(part.column * TILE_SIZE + x,
                                                                   part.row * TILE_SIZE + y);
                ASSERT_EQ(ImagePixel(Tested().windows.main, 3 * TILE_SIZE + x, 2 * TILE_SIZE + y),
                          expected)
                    << "part " << code << " at " << x << ", " << y;
            }
        }
        const double edgeShows =
            MeanDistanceInBand(code, 0, CONFLICT_EDGE_WIDTH, CONFLICT_EDGE_COLOUR);
        const double innerShows =
            MeanDistanceInBand(code, CONFLICT_EDGE_WIDTH, CONFLICT_FRAME_WIDTH, CONFLICT_COLOUR);
        EXPECT_GT(std::max(edgeShows, innerShows), 200) << "part " << code;

        // The overview's swatch of each conflict, and the swatch back once it is resolved.
        const auto swatchPixel = [](const Conflicting& cell, int x, int y) {
            return ImagePixel(Tested().windows.overview, SWATCH_SIZE * cell.column + x,
                              SWATCH_SIZE * cell.row + y);
        };
        for (const Conflicting& cell : {inView, offView}) {
            for (int y = 0; y < SWATCH_SIZE; ++y) {
                for (int x = 0; x < SWATCH_SIZE; ++x) {
                    EXPECT_EQ(swatchPixel(cell, x, y),
                              x == 1 && y == 1 ? CONFLICT_COLOUR : CONFLICT_EDGE_COLOUR)
                        << "part " << code << " at column " << cell.column;
                }
            }
        }
        ClickViewCell(inView.column, inView.row - MAX_ORIGIN_ROW);  // puts part 1
        for (int y = 0; y < SWATCH_SIZE; ++y) {
            for (int x = 0; x < SWATCH_SIZE; ++x) {
                EXPECT_EQ(swatchPixel(inView, x, y),
                          Tested().sheet.Pixel(SWATCH_SIZE + x, SWATCH_STRIP_TOP + y))
                    << "part " << code;
            }
        }
    }
}

}  // namespace
