// The map's grid of tile codes, its sizes and the view's in cells, and the alphabet
// that writes codes into text files.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

using TileCode = std::int32_t;

inline constexpr int MAP_COLUMNS = 180;
inline constexpr int MAP_ROWS = 30;
inline constexpr int VIEW_COLUMNS = 18;
inline constexpr int VIEW_ROWS = 10;
inline constexpr int MAX_ORIGIN_COLUMN = MAP_COLUMNS - VIEW_COLUMNS;
inline constexpr int MAX_ORIGIN_ROW = MAP_ROWS - VIEW_ROWS;
inline constexpr int TILE_CODE_COUNT = 70;
inline constexpr int MAP_CELL_COUNT = MAP_COLUMNS * MAP_ROWS;

// Character k stands for tile code k in every file; there is no digit 0.
inline constexpr char CodeAlphabet[] =
    ".abcdefghijklmnopqrstuvwxyz123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+-*/()[]";
static_assert(sizeof(CodeAlphabet) - 1 == TILE_CODE_COUNT);

// A cell given by column and row: a map cell, or a view cell relative to the view origin.
struct CellPosition {
    std::int32_t column;
    std::int32_t row;
    bool operator==(const CellPosition&) const = default;
};

// A whole map, column-major: the cell at column c, row r is element
// CellIndex(c, r) = c * MAP_ROWS + r.
using MapCodes = std::array<TileCode, MAP_CELL_COUNT>;

inline constexpr std::size_t CellIndex(int column, int row) {
    return static_cast<std::size_t>(column * MAP_ROWS + row);
}

// Callers keep column within 0-179 and row within 0-29. In line: a picture
// of the whole map reads every cell.
inline TileCode& MapCell(MapCodes& map, int column, int row) {
    assert(column >= 0 && column < MAP_COLUMNS && row >= 0 && row < MAP_ROWS);
    return map[CellIndex(column, row)];
}

inline TileCode MapCell(const MapCodes& map, int column, int row) {
    assert(column >= 0 && column < MAP_COLUMNS && row >= 0 && row < MAP_ROWS);
    return map[CellIndex(column, row)];
}

// Every byte outside the alphabet, the zero byte, blank and "0" included, decodes to 0.
TileCode CodeOfCharacter(char byte);
