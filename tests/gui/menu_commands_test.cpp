/*
 * Tests the editor's menu commands by running them on the one editor that Tested() returns, either
 * directly through HandleMenuCommand or by choosing the item in the main window's menu.
 * Message-box answers and file-dialog choices are queued before a command runs, and the boxes and
 * dialogs it asked for are taken from the scripts afterwards, so each case must queue first and
 * take after. Snapshot records all that a user could see, and Differences names the parts that
 * changed between two snapshots. FilesIn records the folder's files with their bytes, which shows
 * whether a refused command wrote anything.
 */
#include "gui/menu_commands.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/map_grid.h"
#include "core/selection.h"
#include "gui/document_names.h"
#include "gui/file_commands.h"
#include "gui/main_window.h"
#include "gui/overview_window.h"
#include "gui/testing/file_dialog_script.h"
#include "gui/testing/message_box_script.h"
#include "gui/testing/test_input.h"
#include "gui/window_title.h"
#include "picture/overview_painting.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"
#include "tests/gui/expected_boxes.h"
#include "tests/support/bmp_file.h"
#include "tests/support/map_texts.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

// Pixel sizes of the main view and of the overview, used to walk their pixels and to blank the
// overview.
constexpr int VIEW_WIDTH = VIEW_COLUMNS * TILE_SIZE;
constexpr int VIEW_HEIGHT = VIEW_ROWS * TILE_SIZE;
constexpr int OVERVIEW_WIDTH = MAP_COLUMNS * SWATCH_SIZE;
constexpr int OVERVIEW_HEIGHT = MAP_ROWS * SWATCH_SIZE;

// "ぺりおツール Version2.1 ["

int Centre(int cell) {
    // Pixel at the middle of view cell index cell, used as both x and y of mouse input so a press
    // lands well inside one cell.
    return cell * TILE_SIZE + TILE_SIZE / 2;
}

// The map in the files the tests open: unlike the editor's own pattern
// nearly everywhere, and without the codes above 65 that a page cannot carry.
TileCode FileCode(int column, int row) {
    // Worked example: column 3, row 2 gives (15 + 22) % 66 = 37. The modulus keeps every code in
    // 0..65.
    return (column * 5 + row * 11) % 66;
}

// The map New should leave: every cell zero.
TileCode EmptyCode(int, int) {
    return 0;
}

// Reads the live map back, so DocumentOf(GridCode) is the document the map would give as it stands
// now.
TileCode GridCode(int column, int row) {
    return MapCell(Tested().document.Editing().map, column, row);
}

// Compares the live map cell by cell with the code function and stops at the first difference.
bool GridHolds(TileCode (*code)(int, int)) {
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            if (MapCell(Tested().document.Editing().map, column, row) != code(column, row)) {
                return false;
            }
        }
    }
    return true;
}

// Everything a command could change, as the user would see it.
struct EditorState {
    // The whole map copied by value, so a later edit of the live map cannot alter a snapshot.
    std::array<TileCode, MAP_CELL_COUNT> grid;
    CellPosition origin;
    int horizontalBar;
    int verticalBar;
    EditMode edit;
    CellPosition cursor;
    CellPosition rangeEnd;
    // One flag for the three edit items together: true only when Fill, Copy and Paste are all
    // enabled.
    bool editItemsEnabled;
    std::string documentPath;
    std::string caption;
    // Main-window pixels in row order, VIEW_WIDTH by VIEW_HEIGHT.
    std::vector<Colour> view;
    // The process's current directory, which the file dialogs move to the chosen file's folder.
    fs::path currentFolder;
};

EditorState Snapshot() {
    // Aggregate initialisation follows the field order of EditorState, so the view is left empty
    // here and filled by the loop below.
    EditorState state{Tested().document.Editing().map,
                      Tested().document.Editing().origin,
                      Tested().windows.horizontalBar->value(),
                      Tested().windows.verticalBar->value(),
                      Tested().document.Editing().mode,
                      Tested().document.Editing().cursor,
                      Tested().document.Editing().rangeEnd,
                      MenuItem(Tested().windows.main, IDM_FILL)->isEnabled() &&
                          MenuItem(Tested().windows.main, IDM_COPY)->isEnabled() &&
                          MenuItem(Tested().windows.main, IDM_PASTE)->isEnabled(),
                      Tested().document.Name().shown,
                      WindowCaption(Tested().windows.main),
                      {},
                      fs::current_path()};
    for (int y = 0; y < VIEW_HEIGHT; ++y) {
        for (int x = 0; x < VIEW_WIDTH; ++x) {
            // Row by row, so two snapshots compare equal only if every pixel of the view matches.
            state.view.push_back(ImagePixel(Tested().windows.main, x, y));
        }
    }
    return state;
}

// The names of what differs, or nothing.
std::string Differences(const EditorState& a, const EditorState& b) {
    // Names join in the fixed order below, separated by single spaces, so an expected value such
    // as "documentPath caption" has to keep that order.
    std::string names;
    const auto note = [&names](bool same, const char* name) {
        if (!same) {
            names += names.empty() ? name : std::string(" ") + name;
        }
    };
    note(a.grid == b.grid, "grid");
    note(a.origin == b.origin, "origin");
    // Both bars fold into one name, and mode, cursor and range end fold into "selection".
    note(a.horizontalBar == b.horizontalBar && a.verticalBar == b.verticalBar, "bars");
    note(a.edit == b.edit && a.cursor == b.cursor && a.rangeEnd == b.rangeEnd, "selection");
    note(a.editItemsEnabled == b.editItemsEnabled, "editItems");
    note(a.documentPath == b.documentPath, "documentPath");
    note(a.caption == b.caption, "caption");
    note(a.view == b.view, "view");
    note(a.currentFolder == b.currentFolder, "currentFolder");
    return names;
}

// Each file under folder but the sheet, with its content.
std::string FilesIn(const fs::path& folder) {
    std::string files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // The sheet image is left out, so only files that a command could write or replace are
        // compared.
        if (entry.is_regular_file() && entry.path().filename() != "pt_edit.bmp") {
            files += entry.path().string() + ": " + ReadBytes(entry.path()) + "\n";
        }
    }
    return files;
}

// Keeps only each dialog's kind; taking the dialogs also clears the script for the next case.
std::vector<FileDialogKind> AskedDialogKinds() {
    std::vector<FileDialogKind> kinds;
    for (const AskedFileDialog& dialog : TakeAskedFileDialogs()) {
        kinds.push_back(dialog.kind);
    }
    return kinds;
}

// The command run as its item would run it, whether the item is grayed or not.
void SendCommand(int id) {
    // Unlike ChooseMenuItem, this reaches the handler even while an item is disabled, which is how
    // a disabled Fill or an unknown id gets checked.
    HandleMenuCommand(Tested(), id);
}

// Each case runs in a folder of its own that is the current directory when the case starts, which
// the paths built from folder rely on.
class MenuCommandsTest : public EditorInOwnFolderTest {
  protected:
    // The editor's own map, seen from elsewhere than the start, with a range
    // marked and a document of its own in the caption.
    static void MakeEditorBusy() {
        // A pattern other than FileCode's, so a successful load shows in the grid and a refused
        // one leaves this pattern in place.
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                MapCell(Tested().document.Editing().map, column, row) =
                    (column * 7 + row * 3) % TILE_CODE_COUNT;
            }
        }
        // Moving the thumbs to 30 and 5 scrolls the view so that its origin becomes column 30, row
        // 5, which the second assertion below checks.
        DragScrollBarThumb(Tested().windows.horizontalBar, 30);
        DragScrollBarThumb(Tested().windows.verticalBar, 5);
        // Pressing in view cell (1, 1) and releasing in cell (3, 2) marks a range, which puts the
        // editor in EDIT_RANGE.
        SendMouseInput(Tested().windows.main, MouseInput::LeftPress, Centre(1), Centre(1));
        SendMouseInput(Tested().windows.main, MouseInput::Move, Centre(3), Centre(2));
        SendMouseInput(Tested().windows.main, MouseInput::LeftRelease, Centre(3), Centre(2));
        // Saving under the relative name makes before.kvd the document, so a later Save that is
        // left alone must write that file.
        ASSERT_TRUE(Tested().document.SaveAs(NameOfDocument("before.kvd", true)).written);
        UpdateTitleOf(Tested().windows.main, "before.kvd", false);
        ASSERT_EQ(Tested().document.Editing().mode, EDIT_RANGE);
        ASSERT_EQ(Tested().document.Editing().origin, (CellPosition{30, 5}));
    }

    // Blank, so that a redraw shows.
    static void BlankOverview() {
        // Black over the whole overview, so only a redraw brings the expected swatches back.
        FillClient(Tested().windows.overview, {0, 0, OVERVIEW_WIDTH, OVERVIEW_HEIGHT},
                   RgbColour(0, 0, 0));
    }

    // View cells that do not show their code from the grid at origin, or that
    // carry a frame: one pixel inside each cell's frame band tells both.
    static int WrongViewCells(CellPosition origin) {
        int wrong = 0;
        // For each view cell, the map cell at origin plus the offset is looked up, and one sheet
        // pixel is compared with one screen pixel.
        for (int i = 0; i < VIEW_ROWS; ++i) {
            for (int j = 0; j < VIEW_COLUMNS; ++j) {
                const TileCode code =
                    MapCell(Tested().document.Editing().map, origin.column + j, origin.row + i);
                const Colour expected =
                    ExpectedColour(SHEET, TILE_SIZE * (code % 10) + 2, TILE_SIZE * (code / 10) + 2);
                wrong += ImagePixel(Tested().windows.main, TILE_SIZE * j + 2, TILE_SIZE * i + 2) !=
                         expected;
            }
        }
        return wrong;
    }

    // Overview cells that do not show their code's swatch, or the frame
    // swatch on the ring of the view at origin.
    static int WrongOverviewCells(CellPosition origin) {
        int wrong = 0;
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                // inBlock marks the map cells the view covers at origin; onRing keeps only the
                // border of that block.
                const bool inBlock = column >= origin.column &&
                                     column < origin.column + VIEW_COLUMNS && row >= origin.row &&
                                     row < origin.row + VIEW_ROWS;
                const bool onRing =
                    inBlock &&
                    (column == origin.column || column == origin.column + VIEW_COLUMNS - 1 ||
                     row == origin.row || row == origin.row + VIEW_ROWS - 1);
                // A cell on the ring should show the frame swatch rather than its code. With
                // origin {30, 5}, cell (30, 5) lies on the ring.
                const int slot = onRing ? FRAME_SWATCH_SLOT
                                        : MapCell(Tested().document.Editing().map, column, row);
                const Colour expected =
                    ExpectedColour(SHEET, SWATCH_SIZE * slot + 1, SWATCH_STRIP_TOP + 1);
                wrong += ImagePixel(Tested().windows.overview, SWATCH_SIZE * column + 1,
                                    SWATCH_SIZE * row + 1) != expected;
            }
        }
        return wrong;
    }

    // A map just made or read: seen from the bottom-left corner, both bars
    // there, nothing marked, and the view and the overview drawn from it.
    static void ExpectShownFromTheStart(const std::string& what) {
        // The view starts in the bottom-left corner: column 0 and the largest origin row.
        const CellPosition start{0, MAX_ORIGIN_ROW};
        EXPECT_EQ(Tested().document.Editing().origin, start) << what;
        EXPECT_EQ(Tested().windows.horizontalBar->value(), 0) << what;
        EXPECT_EQ(Tested().windows.verticalBar->value(), MAX_ORIGIN_ROW) << what;
        EXPECT_EQ(Tested().document.Editing().mode, EDIT_NONE) << what;
        EXPECT_FALSE(MenuItem(Tested().windows.main, IDM_FILL)->isEnabled()) << what;
        EXPECT_EQ(WrongViewCells(start), 0) << what;
        // The overview is checked only when it is open, because some callers never open it.
        if (WindowOpen(Tested().windows.overview)) {
            EXPECT_EQ(WrongOverviewCells(start), 0) << what;
        }
    }
};

TEST_F(MenuCommandsTest, AnIdThatIsNoCommandChangesNothing) {
    // A busy editor makes an unwanted change easy to see in the snapshot.
    MakeEditorBusy();
    const EditorState before = Snapshot();

    // Ids that no menu item carries; each must return without a box, a dialog or any visible
    // change.
    for (const int id : {100, 0, 131, 143}) {
        SendCommand(id);
    }

    EXPECT_TRUE(WindowOpen(Tested().windows.main));
    EXPECT_EQ(Differences(before, Snapshot()), "");
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    EXPECT_TRUE(TakeAskedFileDialogs().empty());
}

TEST_F(MenuCommandsTest, EveryCommandAnsweredNoOrCancelledChangesNothing) {
    struct Case {
        int id;
        std::vector<AskedMessageBox> boxes;
        std::vector<FileDialogKind> dialogs;
    };
    // Each command that asks something, paired with the one box or dialog it should show before it
    // does anything.
    const Case cases[] = {
        {IDM_NEW, {NEW_QUESTION_BOX}, {}},         {IDM_OPEN, {}, {FileDialogKind::Open}},
        {IDM_SAVE_AS, {}, {FileDialogKind::Save}}, {IDM_EXPORT_PAGE, {EXPORT_QUESTION_BOX}, {}},
        {IDM_EXIT, {QUIT_QUESTION_BOX}, {}},
    };
    // A template that the export could use, so that a page could only be missing because of the No
    // answer, never because no template was there.
    WriteBytes(folder / "pelio.kvt", "<HTML>\ninsert_map_data\n");
    MakeEditorBusy();
    const EditorState before = Snapshot();
    const std::string files = FilesIn(folder);

    for (const Case& c : cases) {
        if (!c.boxes.empty()) {
            // A No to a question and a cancel of a dialog are queued only for the cases that ask,
            // so nothing is left queued for a later case.
            QueueMessageBoxAnswer(MessageBoxAnswer::No);
        }
        if (!c.dialogs.empty()) {
            QueueFileDialogCancel();
        }

        SendCommand(c.id);

        EXPECT_EQ(TakeAskedMessageBoxes(), c.boxes) << c.id;
        EXPECT_EQ(AskedDialogKinds(), c.dialogs) << c.id;
        EXPECT_EQ(Differences(before, Snapshot()), "") << c.id;
        EXPECT_EQ(FilesIn(folder), files) << c.id;
        EXPECT_TRUE(WindowOpen(Tested().windows.main)) << c.id;
    }
}

TEST_F(MenuCommandsTest, FillCopyAndPasteActOnTheMarkedCellsOnly) {
    // Right after the start nothing is marked, so the three commands sent directly must leave
    // everything unchanged.
    const EditorState start = Snapshot();
    for (const int id : {IDM_FILL, IDM_COPY, IDM_PASTE}) {
        SendCommand(id);
    }
    EXPECT_EQ(Differences(start, Snapshot()), "");

    // Part {0, 7} makes 7 the current code. The drag from view cell (0, 0) to (1, 1) covers map
    // cells (0, 20) through (1, 21), as the checks below show.
    Tested().document.Editing().part = {0, 7};
    SendMouseInput(Tested().windows.main, MouseInput::LeftPress, Centre(0), Centre(0));
    SendMouseInput(Tested().windows.main, MouseInput::Move, Centre(1), Centre(1));
    SendMouseInput(Tested().windows.main, MouseInput::LeftRelease, Centre(1), Centre(1));
    // These go through the menu, so they also check that marking the range enabled the items.
    ChooseMenuItem(Tested().windows.main, IDM_FILL);
    ChooseMenuItem(Tested().windows.main, IDM_COPY);
    // A single click with part {0, 2} paints map cell (5, 25) with 2. The paste then has to
    // overwrite that 2 with the copied 7.
    Tested().document.Editing().part = {0, 2};
    SendMouseInput(Tested().windows.main, MouseInput::LeftPress, Centre(5), Centre(5));
    SendMouseInput(Tested().windows.main, MouseInput::LeftRelease, Centre(5), Centre(5));
    ASSERT_EQ(MapCell(Tested().document.Editing().map, 5, 25), 2);
    ChooseMenuItem(Tested().windows.main, IDM_PASTE);

    // The filled 2 by 2 block and its pasted copy at (5, 25) both hold 7.
    for (const CellPosition cell :
         {CellPosition{0, 20}, CellPosition{1, 21}, CellPosition{5, 25}, CellPosition{6, 25},
          CellPosition{5, 26}, CellPosition{6, 26}}) {
        EXPECT_EQ(MapCell(Tested().document.Editing().map, cell.column, cell.row), 7)
            << cell.column << ", " << cell.row;
    }
    // The cells just right of and just below the pasted block stay 0, which shows the paste covers
    // only the copied 2 by 2 block.
    EXPECT_EQ(MapCell(Tested().document.Editing().map, 7, 25), 0);
    EXPECT_EQ(MapCell(Tested().document.Editing().map, 5, 27), 0);
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
}

TEST_F(MenuCommandsTest, NewAnsweredYesEmptiesTheMapUnderTheDefaultName) {
    MakeEditorBusy();
    // The overview is opened and blanked so that New must repaint it for ExpectShownFromTheStart
    // to pass.
    SendCommand(IDM_OVERVIEW_WINDOW);
    BlankOverview();
    // The current part and the clipboard are set up here, and both must survive New.
    Tested().document.Editing().part = {2, 3};
    const ClipboardBlock clipboard = Tested().document.Editing().clipboard;
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);

    ChooseMenuItem(Tested().windows.main, IDM_NEW);

    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{NEW_QUESTION_BOX});
    EXPECT_TRUE(GridHolds(EmptyCode));
    ExpectShownFromTheStart("new");
    EXPECT_EQ(Tested().document.Name().shown, "map.kvd");
    EXPECT_EQ(WindowCaption(Tested().windows.main), std::string(TITLE_PREFIX) + "map.kvd]");
    // Part {2, 3} gives the current code 23.
    EXPECT_EQ(CurrentPartCode(Tested().document.Editing()), 23);
    EXPECT_EQ(Tested().document.Editing().clipboard.cells, clipboard.cells);
    EXPECT_EQ(Tested().document.Editing().clipboard.width, clipboard.width);
}

TEST_F(MenuCommandsTest, OpenReadsAPageAfterAYesWhenTheNameEndsInLowerCaseLAndElseADocument) {
    struct Case {
        const char* name;       // as the system names the file
        const char* cp932Name;  // as the editor's text holds it
        bool page;
    };
    const Case cases[] = {
        {"level.kvd", "level.kvd", false},
        {"LEVEL.HTML", "LEVEL.HTML", false},
        {"level.htm", "level.htm", false},
        {"\xe5\x9c\xb0\xe5\x9b\xb3.kvd", "\x92\x6e\x90\x7d.kvd", false},  // "地図.kvd"
        {"game.html", "game.html", true},
        {"stage.xml", "stage.xml", true},
    };
    const fs::path maps = folder / "maps";
    fs::create_directory(maps);
    // The overview stays open across every case, and each case blanks it again.
    SendCommand(IDM_OVERVIEW_WINDOW);
    for (const Case& c : cases) {
        // A page for the names that should be imported, and a document for the others. That sends
        // "LEVEL.HTML" and "level.htm" through the document reader, where they load as documents.
        WriteBytes(maps / c.name, c.page ? PageOf(FileCode) : DocumentOf(FileCode));
        MakeEditorBusy();
        BlankOverview();
        // Only a name ending in lower-case "l" asks whether to import, so only then is a Yes
        // queued.
        if (c.page) {
            QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
        }
        QueueFileDialogChoice((maps / c.name).string());

        ChooseMenuItem(Tested().windows.main, IDM_OPEN);

        EXPECT_EQ(TakeAskedMessageBoxes(), c.page
                                               ? std::vector<AskedMessageBox>{IMPORT_QUESTION_BOX}
                                               : std::vector<AskedMessageBox>{})
            << c.name;
        EXPECT_TRUE(GridHolds(FileCode)) << c.name;
        ExpectShownFromTheStart(c.name);
        // A page names no document: Save goes on writing the one in the
        // caption, which the page's map does not match until then.
        const std::string document = c.page ? "before.kvd" : maps.string() + "/" + c.cp932Name;
        EXPECT_EQ(Tested().document.Name().shown, document);
        EXPECT_EQ(WindowCaption(Tested().windows.main),
                  std::string(TITLE_PREFIX) + document + (c.page ? "] *" : "]"));
        // The dialog moved the current directory into maps. It is set back to folder so that the
        // next case's before.kvd is saved there.
        EXPECT_EQ(fs::current_path(), maps) << c.name;
        fs::current_path(folder);
    }
}

// A file named on the command line, as the system names it, goes the way of
// a dialog's choice: no dialog, and the folder stays where the start put it.
TEST_F(MenuCommandsTest, ANamedFileIsOpenedAsAChosenOneIs) {
    struct Case {
        std::string name;
        std::optional<std::string> content;  // nothing: no such file
        std::optional<MessageBoxAnswer> answer;
        std::vector<AskedMessageBox> boxes;
        std::string document;  // empty: nothing changes
    };
    // The fixture folder with a trailing "/"; the cases mix full names with one bare relative
    // name.
    const std::string full = folder.string() + "/";
    const Case cases[] = {
        {full + "\xe5\x9c\xb0\xe5\x9b\xb3.kvd",  // "地図.kvd"
         DocumentOf(FileCode),
         std::nullopt,
         {},
         full + "\x92\x6e\x90\x7d.kvd"},
        {"level.kvd", DocumentOf(FileCode), std::nullopt, {}, full + "level.kvd"},
        {full + "game.html",
         PageOf(FileCode),
         MessageBoxAnswer::Yes,
         {IMPORT_QUESTION_BOX},
         "before.kvd"},
        {full + "stage.html", PageOf(FileCode), MessageBoxAnswer::No, {IMPORT_QUESTION_BOX}, ""},
        {full + "missing.kvd", std::nullopt, std::nullopt, {Warning(FILE_MISSING_WARNING)}, ""},
        {full + "caf\xc3\xa9.kvd",  // "café.kvd"
         DocumentOf(FileCode),
         std::nullopt,
         {UNUSABLE_NAME_WARNING_BOX},
         ""},
    };
    for (const Case& c : cases) {
        if (c.content) {
            // fs::absolute resolves the relative name against the current folder, the same place
            // OpenNamedFile looks.
            WriteBytes(fs::absolute(c.name), *c.content);
        }
        MakeEditorBusy();
        const EditorState before = Snapshot();
        if (c.answer) {
            QueueMessageBoxAnswer(*c.answer);
        }

        OpenNamedFile(Tested(), c.name);

        EXPECT_EQ(TakeAskedMessageBoxes(), c.boxes) << c.name;
        EXPECT_TRUE(TakeAskedFileDialogs().empty()) << c.name;
        // An empty document field means that no visible part of the editor may change.
        if (c.document.empty()) {
            EXPECT_EQ(Differences(before, Snapshot()), "") << c.name;
        } else {
            EXPECT_TRUE(GridHolds(FileCode)) << c.name;
            ExpectShownFromTheStart(c.name);
            EXPECT_EQ(Tested().document.Name().shown, c.document);
            // An imported page's map shows as unsaved.
            EXPECT_EQ(WindowCaption(Tested().windows.main),
                      std::string(TITLE_PREFIX) + c.document + (c.answer ? "] *" : "]"));
            // A named file does not move the current directory, unlike a dialog's choice.
            EXPECT_EQ(fs::current_path(), folder) << c.name;
        }
    }
}

TEST_F(MenuCommandsTest, AnOpenThatIsCancelledDeclinedOrCannotReadItsFileChangesNothing) {
    struct Case {
        const char* what;
        std::optional<std::string> chosen;   // nothing: the dialog is cancelled
        std::optional<std::string> content;  // nothing: no such file
        std::optional<MessageBoxAnswer> answer;
        std::vector<AskedMessageBox> boxes;
    };
    const Case cases[] = {
        {"cancel", std::nullopt, std::nullopt, std::nullopt, {}},
        {"a missing document",
         "missing.kvd",
         std::nullopt,
         std::nullopt,
         {Warning(FILE_MISSING_WARNING)}},
        {"no document", "notes.kvd", "just notes\n", std::nullopt, {Warning(WRONG_FORMAT_WARNING)}},
        {"a page whose name ends in capitals",
         "PAGE.HTML",
         PageOf(FileCode),
         std::nullopt,
         {Warning(WRONG_FORMAT_WARNING)}},
        {"a page answered No",
         "game.html",
         PageOf(FileCode),
         MessageBoxAnswer::No,
         {IMPORT_QUESTION_BOX}},
        {"a name ending in l answered No",
         "stage.xml",
         PageOf(FileCode),
         MessageBoxAnswer::No,
         {IMPORT_QUESTION_BOX}},
        {"a page without its tag",
         "bad.html",
         PageOf(FileCode, "<html>"),
         MessageBoxAnswer::Yes,
         {IMPORT_QUESTION_BOX, Warning(WRONG_FORMAT_WARNING)}},
        {"a missing page",
         "gone.html",
         std::nullopt,
         MessageBoxAnswer::Yes,
         {IMPORT_QUESTION_BOX, Warning(FILE_MISSING_WARNING)}},
    };
    // All the files are written before the snapshot, so FilesIn's record already holds them and
    // any later write shows up as a difference.
    for (const Case& c : cases) {
        if (c.chosen && c.content) {
            WriteBytes(folder / *c.chosen, *c.content);
        }
    }
    MakeEditorBusy();
    const EditorState before = Snapshot();
    const std::string files = FilesIn(folder);

    // The cases run one after another on the same busy editor, and each one must leave the very
    // same snapshot.
    for (const Case& c : cases) {
        if (c.chosen) {
            QueueFileDialogChoice((folder / *c.chosen).string());
        } else {
            QueueFileDialogCancel();
        }
        if (c.answer) {
            QueueMessageBoxAnswer(*c.answer);
        }

        ChooseMenuItem(Tested().windows.main, IDM_OPEN);

        EXPECT_EQ(TakeAskedMessageBoxes(), c.boxes) << c.what;
        EXPECT_EQ(Differences(before, Snapshot()), "") << c.what;
        EXPECT_EQ(FilesIn(folder), files) << c.what;
    }
    // Save still writes the document in the caption.
    ChooseMenuItem(Tested().windows.main, IDM_SAVE);
    // The failed opens left the document name alone, so Save writes the live map into before.kvd.
    EXPECT_EQ(ReadBytes(folder / "before.kvd"), DocumentOf(GridCode));
}

// Taken for a cancel, such a name would let the user believe the map saved.
TEST_F(MenuCommandsTest, ANameTheEditorCannotUseIsRefusedWithAWarningInBothDialogs) {
    const fs::path deep = folder / "deep";
    fs::create_directory(deep);
    // The bytes that deep and one separator take up in a full path.
    const std::size_t folderBytes = deep.string().size() + 1;
    const char* const names[] = {
        "caf\xc3\xa9/mine.kvd",                             // "café/mine.kvd"
        "\xed\x95\x9c\xea\xb8\x80.kvd",                     // "한글.kvd"
        "\xe3\x82\xb9\xe3\x83\x86\xe3\x83\xbc\xe3\x82\xb8"  // "ステージ〜2.kvd", with
        "\xe3\x80\x9c"
        "2.kvd",  // the wave dash of input methods
    };
    // Behind the warning, the full name with "?" for what code page 932
    // cannot write, then the first such character; or how long the path is.
    const auto cannotWrite = [](const std::string& shown, std::string_view character) {
        return shown + "\n" + std::string(UNWRITABLE_CHARACTER_BEFORE) + std::string(character) +
               std::string(UNWRITABLE_CHARACTER_AFTER);
    };
    std::string details[] = {
        cannotWrite(folder.string() + "/caf?/mine.kvd", "U+00E9"),
        cannotWrite(folder.string() + "/??.kvd", "U+D55C"),
        cannotWrite(folder.string() + "/\x83\x58\x83\x65\x81\x5b\x83\x57?2.kvd", "U+301C"),
        "",
    };
    std::vector<fs::path> paths;
    for (const char* name : names) {
        paths.push_back(folder / name);
    }
    // One byte beyond the 255 a path may have.
    paths.push_back(deep / (std::string(256 - folderBytes - 4, 'g') + ".kvd"));
    ASSERT_EQ(paths.back().string().size(), 256U);
    // The fourth case has no character to report, so its details give the length 256 against the
    // limit 255 instead.
    details[3] = paths.back().string() + "\n" + std::string(PATH_TOO_LONG_BEFORE_BYTES) + "256" +
                 std::string(PATH_TOO_LONG_AFTER_BYTES) + "255" +
                 std::string(PATH_TOO_LONG_AFTER_LIMIT);
    MakeEditorBusy();
    const EditorState before = Snapshot();

    for (const int command : {IDM_OPEN, IDM_SAVE_AS}) {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const fs::path& path = paths[i];
            // A file to open that the load would take, none to save over.
            if (command == IDM_OPEN) {
                fs::create_directories(path.parent_path());
                WriteBytes(path, DocumentOf(FileCode));
            } else {
                fs::remove(path);
            }
            const std::string files = FilesIn(folder);
            QueueFileDialogChoice(path.string());

            ChooseMenuItem(Tested().windows.main, command);

            const std::string what = std::to_string(command) + " " + path.string();
            const std::vector<AskedMessageBox> boxes = TakeAskedMessageBoxes();
            EXPECT_EQ(boxes, std::vector<AskedMessageBox>{UNUSABLE_NAME_WARNING_BOX}) << what;
            // The details are compared only when a box was shown, so that an empty result does not
            // index past the end.
            EXPECT_EQ(boxes.empty() ? "" : boxes[0].details, details[i]) << what;
            EXPECT_EQ(Differences(before, Snapshot()), "") << what;
            EXPECT_EQ(FilesIn(folder), files) << what;
        }
    }
    // The Save As pass ran last and removed each file the Open pass wrote, so any path still there
    // was written by Save As.
    for (const fs::path& path : paths) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
}

TEST_F(MenuCommandsTest, APathOf255BytesIsTaken) {
    const fs::path deep = folder / "deep";
    fs::create_directory(deep);
    // The same arithmetic as the refused path, one byte shorter: the name fills deep plus
    // separator up to exactly 255 bytes.
    const fs::path fits = deep / (std::string(255 - deep.string().size() - 1 - 4, 'f') + ".kvd");
    ASSERT_EQ(fits.string().size(), 255U);
    WriteBytes(fits, DocumentOf(FileCode));

    QueueFileDialogChoice(fits.string());
    ChooseMenuItem(Tested().windows.main, IDM_OPEN);

    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    EXPECT_TRUE(GridHolds(FileCode));
    EXPECT_EQ(Tested().document.Name().shown, fits.string());
    // Accepting the path also moves the current directory into deep.
    EXPECT_EQ(fs::current_path(), deep);
}

TEST_F(MenuCommandsTest, TheDialogsStartHereAndSaveAsStartsWithTheDocumentNameFilledIn) {
    // Last in both, "すべてのファイル (*.*)" with a pattern that matches names without a dot.
    const AskedFileFilter allFiles{std::string(ALL_FILES_FILTER), "*"};
    const std::vector<AskedFileFilter> documents{{"*.kvd", "*.KVD"}, allFiles};
    const std::vector<AskedFileFilter> documentsAndPages{
        {"*.kvd", "*.KVD"}, {"*.html", "*.HTML"}, allFiles};

    // Nothing is queued here; the calls only record which dialogs were asked for and how each one
    // started.
    ChooseMenuItem(Tested().windows.main, IDM_OPEN);
    ChooseMenuItem(Tested().windows.main, IDM_SAVE_AS);
    // Saving under a full name directly makes the next Save As start with that full name filled
    // in, in place of the default "map.kvd".
    ASSERT_TRUE(
        Tested().document.SaveAs(NameOfDocument((folder / "else.kvd").string(), true)).written);
    ChooseMenuItem(Tested().windows.main, IDM_SAVE_AS);

    EXPECT_EQ(
        TakeAskedFileDialogs(),
        (std::vector<AskedFileDialog>{
            {Tested().windows.main, FileDialogKind::Open, folder.string(), "", documentsAndPages},
            {Tested().windows.main, FileDialogKind::Save, folder.string(), "map.kvd", documents},
            {Tested().windows.main, FileDialogKind::Save, folder.string(),
             (folder / "else.kvd").string(), documents},
        }));
}

TEST_F(MenuCommandsTest, SaveRightAfterStartWritesMapKvdHereWithoutAQuestion) {
    // 69 lies above the codes a page can carry, and the document has to keep it all the same.
    MapCell(Tested().document.Editing().map, 4, 25) = 12;
    MapCell(Tested().document.Editing().map, 179, 0) = 69;
    // A press without a release; the save must leave the half-made selection exactly as it was.
    SendMouseInput(Tested().windows.main, MouseInput::LeftPress, Centre(2), Centre(3));
    const EditorState before = Snapshot();

    ChooseMenuItem(Tested().windows.main, IDM_SAVE);

    EXPECT_EQ(ReadBytes(folder / "map.kvd"), DocumentOf(GridCode));
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    EXPECT_TRUE(TakeAskedFileDialogs().empty());
    EXPECT_EQ(Differences(before, Snapshot()), "");
}

TEST_F(MenuCommandsTest, SaveAsWritesExactlyTheChosenNameAndReplacesAFileAfterAYes) {
    struct Case {
        fs::path chosen;
        std::vector<AskedMessageBox> asked;
        const char* changed;
    };
    fs::create_directory(folder / "other");
    // An existing file asks to be replaced. A name without an extension is written exactly as
    // typed, and a new folder moves the current directory.
    const Case cases[] = {
        {folder / "old.kvd", {ReplaceQuestion("old.kvd")}, "documentPath caption"},
        {folder / "other" / "typed", {}, "documentPath caption currentFolder"},
    };
    WriteBytes(folder / "old.kvd", "an older map\n");
    MakeEditorBusy();
    for (const Case& c : cases) {
        const EditorState before = Snapshot();
        QueueFileDialogChoice(c.chosen.string());
        // Yes is queued for both cases; only the existing file asks, and the expected boxes hold
        // just that one question.
        QueueMessageBoxAnswer(MessageBoxAnswer::Yes);

        ChooseMenuItem(Tested().windows.main, IDM_SAVE_AS);

        EXPECT_EQ(TakeAskedMessageBoxes(), c.asked) << c.chosen;
        EXPECT_EQ(ReadBytes(c.chosen), DocumentOf(GridCode)) << c.chosen;
        EXPECT_EQ(Tested().document.Name().shown, c.chosen.string());
        EXPECT_EQ(WindowCaption(Tested().windows.main),
                  std::string(TITLE_PREFIX) + c.chosen.string() + "]");
        EXPECT_EQ(Differences(before, Snapshot()), c.changed) << c.chosen;
    }
    // Only "typed" exists in other, so no extension was added to it.
    EXPECT_EQ(FolderListing(folder / "other"), "typed\n");
}

TEST_F(MenuCommandsTest, SaveAsThatCannotWriteWarnsAndKeepsTheDocumentName) {
    WriteBytes(folder / "locked.kvd", "locked\n");
    // A read-only target: the Replace question is answered Yes and the write that follows fails.
    MakeReadOnly(folder / "locked.kvd");
    MakeEditorBusy();
    const EditorState before = Snapshot();
    QueueFileDialogChoice((folder / "locked.kvd").string());
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);

    ChooseMenuItem(Tested().windows.main, IDM_SAVE_AS);

    EXPECT_EQ(TakeAskedMessageBoxes(),
              (std::vector<AskedMessageBox>{ReplaceQuestion("locked.kvd"),
                                            Warning(WRITE_FAILED_WARNING)}));
    EXPECT_EQ(ReadBytes(folder / "locked.kvd"), "locked\n");
    EXPECT_EQ(Differences(before, Snapshot()), "");
    // The failed Save As kept before.kvd as the document, so a plain Save still writes there.
    ChooseMenuItem(Tested().windows.main, IDM_SAVE);
    EXPECT_EQ(ReadBytes(folder / "before.kvd"), DocumentOf(GridCode));
}

TEST_F(MenuCommandsTest, ExportWithoutATemplateWarnsAndWritesNoPage) {
    // The fixture folder holds no pelio.kvt, so the Yes leads to the missing-file warning.
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);

    ChooseMenuItem(Tested().windows.main, IDM_EXPORT_PAGE);

    const std::vector<AskedMessageBox> boxes = TakeAskedMessageBoxes();
    EXPECT_EQ(boxes,
              (std::vector<AskedMessageBox>{EXPORT_QUESTION_BOX, Warning(FILE_MISSING_WARNING)}));
    // Behind the warning, the template named in full and why it was not read.
    ASSERT_EQ(boxes.size(), 2U);
    // The details name the template's full path, then the read failure and its cause as fixed
    // texts.
    EXPECT_EQ(boxes[1].details, (folder / "pelio.kvt").string() + "\n" +
                                    std::string(READ_FAILED_TEMPLATE) +
                                    std::string(CAUSE_NO_SUCH_FILE) + std::string(SENTENCE_END));
    EXPECT_FALSE(fs::exists(folder / "game.html"));
}

// The dialogs leave the current directory in the chosen file's folder, as
// the window system's own do: the template, the page and the default
// document are found and written there afterwards.
TEST_F(MenuCommandsTest, AfterADialogChoseAnotherFolderTheFixedNamesResolveThere) {
    const fs::path stage = folder / "stage";
    fs::create_directory(stage);
    WriteBytes(stage / "level.kvd", DocumentOf(FileCode));
    WriteBytes(stage / "pelio.kvt", "<HTML>\ninsert_map_data\n</HTML>\n");
    // A different template in the fixture folder, so a page built from the wrong folder could be
    // told apart.
    WriteBytes(folder / "pelio.kvt", "<HTML>\nnot this one\ninsert_map_data\n");
    QueueFileDialogChoice((stage / "level.kvd").string());
    ChooseMenuItem(Tested().windows.main, IDM_OPEN);
    // Opening from stage moved the current directory there, and the later fixed names resolve from
    // it.
    ASSERT_EQ(fs::current_path(), stage);

    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    ChooseMenuItem(Tested().windows.main, IDM_EXPORT_PAGE);

    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{EXPORT_QUESTION_BOX});
    const std::string page = ReadBytes(stage / "game.html");
    // The page is the stage template without its marker line, followed by the inserted map block
    // and one closing newline.
    EXPECT_EQ(page.size(), std::string("<HTML>\n</HTML>\n\n").size() + 8939);
    EXPECT_EQ(page.substr(0, 11), "<HTML>\n<!--");
    // The map block ends with the element for the last row, and the template's closing line
    // follows it.
    EXPECT_NE(
        page.find(ParamElement(2, 29, RowCharacters(FileCode, 29, 120, 60)) + "\n</HTML>\n\n"),
        std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "game.html"));

    // After New the default document, and after an import too, is saved there.
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    ChooseMenuItem(Tested().windows.main, IDM_NEW);
    QueueFileDialogChoice((stage / "game.html").string());
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    ChooseMenuItem(Tested().windows.main, IDM_OPEN);
    ASSERT_TRUE(GridHolds(FileCode));
    ChooseMenuItem(Tested().windows.main, IDM_SAVE);

    EXPECT_EQ(ReadBytes(stage / "map.kvd"), DocumentOf(FileCode));
    EXPECT_FALSE(fs::exists(folder / "map.kvd"));
    // The import only read game.html and left its bytes unchanged.
    EXPECT_EQ(ReadBytes(stage / "game.html"), page);
}

// Files of every kind a user's disk may hold, opened and used as a template:
// the warning each gets and nothing else changed, or the exact map read.
TEST_F(MenuCommandsTest, BadFilesGetTheirWarningAndChangeNothingWhileLargeOnesAreReadWhole) {
    const std::string garbage = BinaryGarbage(4096);
    std::string manyLines;
    for (int i = 0; i < 100000; ++i) {
        manyLines += "<!-- " + std::to_string(i) + " -->\n";
    }
    const std::string script = "<SCRIPT>" + std::string(5000, 'x') + "</SCRIPT>";
    // 16 << 20 spaces is 16,777,216 bytes, appended to make a file too large to be accepted.
    const std::string huge(16 << 20, ' ');
    // A folder named like a document gets the same missing-file warning as a name that does not
    // exist.
    fs::create_directory(folder / "folder.kvd");
    struct Refused {
        const char* name;
        std::optional<std::string> content;  // nothing: no such file, or the folder
        bool page;
        std::string_view warning;
    };
    const Refused refused[] = {
        {"missing.kvd", std::nullopt, false, FILE_MISSING_WARNING},
        {"folder.kvd", std::nullopt, false, FILE_MISSING_WARNING},
        {"empty.kvd", "", false, WRONG_FORMAT_WARNING},
        {"garbage.kvd", garbage, false, WRONG_FORMAT_WARNING},
        {"zero.kvd", "maptype = pelio\n" + std::string(1, '\0') + DocumentOf(FileCode), false,
         WRONG_FORMAT_WARNING},
        {"huge.kvd", DocumentOf(FileCode) + huge, false, WRONG_FORMAT_WARNING},
        {"garbage.html", garbage, true, WRONG_FORMAT_WARNING},
        {"huge.html", PageOf(FileCode) + huge, true, WRONG_FORMAT_WARNING},
    };
    for (const Refused& c : refused) {
        if (c.content) {
            WriteBytes(folder / c.name, *c.content);
        }
    }
    MakeEditorBusy();
    const EditorState before = Snapshot();
    for (const Refused& c : refused) {
        QueueFileDialogChoice((folder / c.name).string());
        // Pages get the import question first, so a Yes is queued and the question goes in front
        // of the expected warning.
        if (c.page) {
            QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
        }
        ChooseMenuItem(Tested().windows.main, IDM_OPEN);
        std::vector<AskedMessageBox> boxes{Warning(c.warning)};
        if (c.page) {
            boxes.insert(boxes.begin(), IMPORT_QUESTION_BOX);
        }
        EXPECT_EQ(TakeAskedMessageBoxes(), boxes) << c.name;
        EXPECT_EQ(Differences(before, Snapshot()), "") << c.name;
    }

    struct Read {
        const char* name;
        std::string content;
        TileCode (*code)(int, int);
    };
    // Large inputs that must still load in full: a long line before the document, 100,000 comment
    // lines before it, a page padded with a million dashes, and a 5,000-character value.
    const Read read[] = {
        {"long.kvd", script + "\n" + DocumentOf(FileCode), FileCode},
        {"lines.kvd", manyLines + DocumentOf(FileCode), FileCode},
        {"big.html", "<HTML>\n" + std::string(1000000, '-') + "\n" + PageOf(FileCode), FileCode},
        {"value.html", "<HTML>\n<PARAM NAME=\"map0-0\" VALUE=\"" + std::string(5000, 'a') + "\">\n",
         [](int column, int row) { return row == 0 && column < 60 ? 1 : 0; }},
    };
    for (const Read& c : read) {
        WriteBytes(folder / c.name, c.content);
        QueueFileDialogChoice((folder / c.name).string());
        // The same rule the editor applies: a name ending in lower-case "l" is a page, so a Yes is
        // queued for it.
        if (c.name[std::strlen(c.name) - 1] == 'l') {
            QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
        }
        ChooseMenuItem(Tested().windows.main, IDM_OPEN);
        // The boxes are only cleared here so the next case starts empty; the grid and the view are
        // what get checked.
        TakeAskedMessageBoxes();
        EXPECT_TRUE(GridHolds(c.code)) << c.name;
        ExpectShownFromTheStart(c.name);
    }

    // Templates: one too large is refused and no page written; one with a
    // long script line or 100,000 lines passes through byte for byte.
    WriteBytes(folder / "pelio.kvt", "insert_map_data\n" + huge);
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    ChooseMenuItem(Tested().windows.main, IDM_EXPORT_PAGE);
    EXPECT_EQ(TakeAskedMessageBoxes(),
              (std::vector<AskedMessageBox>{EXPORT_QUESTION_BOX, Warning(WRONG_FORMAT_WARNING)}));
    EXPECT_FALSE(fs::exists(folder / "game.html"));
    for (const std::string& tail : {script + "\n", manyLines}) {
        WriteBytes(folder / "pelio.kvt", "<HTML>\n" + tail + "insert_map_data\n" + tail);
        QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
        ChooseMenuItem(Tested().windows.main, IDM_EXPORT_PAGE);
        EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{EXPORT_QUESTION_BOX});
        const std::string page = ReadBytes(folder / "game.html");
        // "<HTML>\n" is 7 bytes. With the script tail of 5,018 bytes the page is 7 + 10,036 +
        // 8,939 + 1 = 18,983 bytes.
        ASSERT_EQ(page.size(), 7 + 2 * tail.size() + 8939 + 1);
        EXPECT_EQ(page.substr(0, 7 + tail.size()), "<HTML>\n" + tail);
        // After the inserted block, the tail comes back byte for byte, followed by the final
        // newline.
        EXPECT_EQ(page.substr(7 + tail.size() + 8939), tail + "\n");
    }
}

}  // namespace
