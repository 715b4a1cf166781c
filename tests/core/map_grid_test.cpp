#include "core/map_grid.h"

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
    EXPECT_EQ(decodingToZero, 256 - (TILE_CODE_COUNT - 1));
}

TEST_F(MapGridTest, GridIsColumnMajor) {
    EXPECT_EQ(&MapCell(179, 29), &MapGrid[5399]);
    EXPECT_EQ(&MapCell(1, 0), &MapGrid[30]);
    EXPECT_EQ(&MapCell(0, 29), &MapGrid[29]);
}

TEST_F(MapGridTest, ClearMapEmptiesTheGridAndResetsViewAndBars) {
    MapCell(5, 6) = 12;
    MapCell(179, 29) = 69;
    ViewOrigin = {40, 3};
    SetScrollBarPosition(ScrollBarKind::Horizontal, 40);
    SetScrollBarPosition(ScrollBarKind::Vertical, 3);
    RecordedRequests.clear();

    ClearMap();

    for (const TileCode code : MapGrid) {
        ASSERT_EQ(code, 0);
    }
    EXPECT_EQ(ViewOrigin, (CellPosition{0, 20}));
    EXPECT_EQ(RecordedRequests, (std::vector<std::string>{"SetBar H 0", "SetBar V 20"}));
    EXPECT_EQ(ScrollBarPosition(ScrollBarKind::Horizontal), 0);
    EXPECT_EQ(ScrollBarPosition(ScrollBarKind::Vertical), 20);
}

TEST_F(MapGridTest, ResetViewOriginMovesViewAndBarsAndKeepsTheGrid) {
    MapCell(5, 6) = 12;
    ViewOrigin = {40, 3};
    SetScrollBarPosition(ScrollBarKind::Horizontal, 40);
    SetScrollBarPosition(ScrollBarKind::Vertical, 3);
    RecordedRequests.clear();

    ResetViewOrigin();

    EXPECT_EQ(MapCell(5, 6), 12);
    EXPECT_EQ(ViewOrigin, (CellPosition{0, 20}));
    EXPECT_EQ(RecordedRequests, (std::vector<std::string>{"SetBar H 0", "SetBar V 20"}));
}

TEST_F(MapGridTest, ClearMapLeavesSelectionClipboardAndPartAlone) {
    EditState = EDIT_RANGE;
    PartSelection = {3, 4};
    TileClipboard.width = 5;
    ClearMap();
    EXPECT_EQ(EditState, EDIT_RANGE);
    EXPECT_EQ(CurrentPartCode(), 34);
    EXPECT_EQ(TileClipboard.width, 5);
}

}  // namespace
