// What the fuzz targets share: the input as text, a map that holds every
// code, and the way a target reports a broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/map_grid.h"

inline std::string_view InputText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Cell (c, r) holds code (c + r) mod 70, so every code stands in every row.
MapCodes MapOfEveryCode();

// True when every cell holds one of the 70 codes.
bool HoldsOnlyTileCodes(const MapCodes& map);

// Ends the run as a crash, which libFuzzer keeps with its input, unless holds.
void Require(bool holds, const char* promise);
