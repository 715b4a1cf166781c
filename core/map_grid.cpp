// The decoding of the code alphabet.
#include "core/map_grid.h"

namespace {

// The table starts all zero, so every byte outside the alphabet decodes to 0; each alphabet
// character gets its own position.
constexpr std::array<TileCode, 256> MakeDecodeTable() {
    std::array<TileCode, 256> table{};
    for (TileCode code = 0; code < TILE_CODE_COUNT; ++code) {
        table[static_cast<unsigned char>(CodeAlphabet[code])] = code;
    }
    return table;
}

constexpr std::array<TileCode, 256> DECODE_TABLE = MakeDecodeTable();

}  // namespace

TileCode CodeOfCharacter(char byte) {
    return DECODE_TABLE[static_cast<unsigned char>(byte)];
}
