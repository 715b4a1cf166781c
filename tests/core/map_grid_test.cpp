/*
 * Checks the map grid's basics: each tile code's character in CodeAlphabet decodes back to that
 * code, every other byte decodes to 0, cells are stored column by column, and ClearMap and
 * ResetViewOrigin both put the view at origin (0, 20) and report it to the bars, the first zeroing
 * the grid and the second keeping it.
 */
#include "core/map_grid.h"

#include "core/edit_commands.h"
#include "core/view_scrolling.h"

#include "tests/core/core_fixture.h"

namespace {

using MapGridTest = CoreTest;

TEST_F(MapGridTest, EveryCodeEncodesToItsOwnCharacterAndDecodesBack) {
    for (TileCode code = 0; code < TILE_CODE_COUNT; ++code) {
        EXPECT_EQ(CodeOfCharacter(CodeAlphabet[code]), code) << "code " << code;
    }
    const std::pair<TileCode, char> samples[] = {{0, '.'},  {1, 'a'},  {26, 'z'}, {27, '1'},
                                                 {35, '9'}, {36, 'A'}, {61, 'Z'}, {62, '+'},
                                                 {65, '/'}, {66, '('}, {69, ']'}};
    for (const auto& [code, character] : samples) {
        EXPECT_EQ(CodeAlphabet[code], character) << "code " << code;
    }
}

TEST_F(MapGridTest, BytesOutsideTheAlphabetDecodeToZero) {
    for (const char byte : {'0', ' ', '\0', '\r', '\n', '"', '>', '=', '\x80', '\x81', '\xff'}) {
        EXPECT_EQ(CodeOfCharacter(byte), 0) << "byte " << static_cast<int>(byte);
    }
    int decodingToZero = 0;
    for (int byte = 0; byte < 256; ++byte) {
        decodingToZero += CodeOfCharacter(static_cast<char>(byte)) == 0;
    }
    // Only the characters of codes 1 to TILE_CODE_COUNT - 1 decode to something nonzero, so every
    // other byte, '.' included, is counted here.
    EXPECT_EQ(decodingToZero, 256 - (TILE_CODE_COUNT - 1));
}

TEST_F(MapGridTest, GridIsColumnMajor) {
    // With 30 rows per column a cell's index is column * 30 + row: 179 * 30 + 29 = 5399, and (1,
    // 0) comes right after (0, 29).
    EXPECT_EQ(&Cell(179, 29), &editor.map[5399]);
    EXPECT_EQ(&Cell(1, 0), &editor.map[30]);
    EXPECT_EQ(&Cell(0, 29), &editor.map[29]);
}

TEST_F(MapGridTest, ClearMapEmptiesTheGridAndResetsViewAndBars) {
    Cell(5, 6) = 12;
    Cell(179, 29) = 69;
    editor.origin = {40, 3};

    ClearMap(editor, view);

    for (const TileCode code : editor.map) {
        ASSERT_EQ(code, 0);
    }
    EXPECT_EQ(editor.origin, (CellPosition{0, 20}));
    EXPECT_EQ(view.calls, (Requests{"Bars 0 20"}));
}

TEST_F(MapGridTest, ResetViewOriginMovesViewAndBarsAndKeepsTheGrid) {
    Cell(5, 6) = 12;
    editor.origin = {40, 3};

    ResetViewOrigin(editor, view);

    EXPECT_EQ(Cell(5, 6), 12);
    EXPECT_EQ(editor.origin, (CellPosition{0, 20}));
    EXPECT_EQ(view.calls, (Requests{"Bars 0 20"}));
}

TEST_F(MapGridTest, ClearMapLeavesSelectionClipboardAndPartAlone) {
    editor.mode = EDIT_RANGE;
    editor.part = {3, 4};
    editor.clipboard.width = 5;
    ClearMap(editor, view);
    EXPECT_EQ(editor.mode, EDIT_RANGE);
    EXPECT_EQ(CurrentPartCode(editor), 34);
    EXPECT_EQ(editor.clipboard.width, 5);
}

}  // namespace
