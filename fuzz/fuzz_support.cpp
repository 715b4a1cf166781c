/*
 * Helpers the fuzz targets share: a map in which every code appears, a range check on codes, and
 * Require, which aborts so that libFuzzer keeps the input.
 */
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

MapCodes MapOfEveryCode() {
    MapCodes map{};
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            // For example, cell (3, 68) holds (3 + 68) mod 70 = 1.
            map[CellIndex(column, row)] = (column + row) % TILE_CODE_COUNT;
        }
    }
    return map;
}

bool HoldsOnlyTileCodes(const MapCodes& map) {
    return std::all_of(map.begin(), map.end(),
                       [](TileCode code) { return code >= 0 && code < TILE_CODE_COUNT; });
}

void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}
