#include "tests/support/page_plain_scan.h"

#include <optional>
#include <string>
#include <vector>

#include "formats/line_table.h"
#include "formats/page_export.h"

namespace {

// Two bytes after the second equals sign from keyLength + 1 (three when a
// quote stands there); npos when there are fewer than two.
std::size_t PlainValueStart(std::string_view line, std::size_t keyLength) {
    int equalsSigns = 0;
    for (std::size_t p = keyLength + 1; p < line.size(); ++p) {
        if (line[p] == '=' && ++equalsSigns == 2) {
            return p + 2 < line.size() && line[p + 2] == '"' ? p + 3 : p + 2;
        }
    }
    return std::string_view::npos;
}

bool KeyStandsAt(std::string_view line, std::size_t p, const std::string& key) {
    return p + key.size() < line.size() && line.compare(p, key.size(), key) == 0;
}

// True when the key at p ends a value read for a key at q < p that is itself
// taken: p lies within the 60 bytes read from the value's start, and no quote
// stands between that start and the key's own closing quote.
bool EndsValueReadToTheLeft(std::string_view line, std::size_t p, const std::string& key,
                            const std::vector<std::size_t>& takenKeyLengths) {
    for (const std::size_t length : takenKeyLengths) {
        const std::size_t start = PlainValueStart(line, length);
        if (start == std::string_view::npos || p < start || p >= start + STRIPE_COLUMNS) {
            continue;
        }
        bool quoteBefore = false;
        for (std::size_t q = start; q + 1 < p + key.size(); ++q) {
            quoteBefore = quoteBefore || line[q] == '"';
        }
        if (!quoteBefore) {
            return true;
        }
    }
    return false;
}

// For each of the keys, whether line holds it where it counts as a key.
std::vector<bool> KeysOfLine(std::string_view line, const std::vector<std::string>& keys) {
    std::vector<bool> holds(keys.size(), false);
    std::vector<std::size_t> takenKeyLengths;
    for (std::size_t p = 0; p < line.size(); ++p) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (KeyStandsAt(line, p, keys[k]) &&
                !EndsValueReadToTheLeft(line, p, keys[k], takenKeyLengths)) {
                holds[k] = true;
                takenKeyLengths.push_back(keys[k].size());
            }
        }
    }
    return holds;
}

}  // namespace

MapCodes PlainScanPage(std::string_view text) {
    std::vector<std::string_view> lines;
    LineWalk walk(text);
    while (const std::optional<std::string_view> line = walk.Next()) {
        lines.push_back(*line);
    }
    std::vector<std::string> keys;
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            keys.push_back("map" + std::to_string(stripe) + "-" + std::to_string(row) + "\"");
        }
    }
    std::vector<std::vector<char>> rows(MAP_ROWS, std::vector<char>(MAP_COLUMNS, '\0'));
    for (const std::string_view line : lines) {
        const std::vector<bool> holds = KeysOfLine(line, keys);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const std::size_t valueStart = PlainValueStart(line, keys[k].size());
            if (!holds[k] || valueStart == std::string_view::npos) {
                continue;
            }
            const int stripe = static_cast<int>(k) / MAP_ROWS;
            const int row = static_cast<int>(k) % MAP_ROWS;
            for (std::size_t j = 0; j < STRIPE_COLUMNS; ++j) {
                rows[row][stripe * STRIPE_COLUMNS + static_cast<int>(j)] =
                    valueStart + j < line.size() ? line[valueStart + j] : '\0';
            }
        }
    }
    MapCodes map{};
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            map[CellIndex(column, row)] = CodeOfCharacter(rows[row][column]);
        }
    }
    return map;
}
