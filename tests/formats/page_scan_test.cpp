// The import's single pass over each line against the plain scan it stands
// for: each of the 90 keys tried at every position of every line.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "formats/line_table.h"
#include "formats/page_export.h"
#include "formats/page_import.h"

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

// Each position of line that lies in the value read for a key further left,
// where no key is looked for.
std::vector<bool> ValueBytes(std::string_view line, const std::vector<std::string>& keys) {
    std::vector<bool> inValue(line.size(), false);
    for (std::size_t p = 0; p < line.size(); ++p) {
        for (const std::string& key : keys) {
            const std::size_t start = PlainValueStart(line, key.size());
            if (inValue[p] || !KeyStandsAt(line, p, key) || start == std::string_view::npos) {
                continue;
            }
            for (std::size_t q = std::max(start, p + 1); q < start + STRIPE_COLUMNS; ++q) {
                if (q < line.size()) {
                    inValue[q] = true;
                }
            }
        }
    }
    return inValue;
}

// The plain scan: for each key, every line from the first, the first position
// with a character after the key outside the values read on the line; the
// value two bytes after the second equals sign from the key's length + 1
// (three when a quote stands there).
MapCodes PlainScan(std::string_view text) {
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
    char rows[MAP_ROWS][MAP_COLUMNS] = {};
    for (const std::string_view line : lines) {
        const std::vector<bool> inValue = ValueBytes(line, keys);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            bool match = false;
            for (std::size_t p = 0; p < line.size() && !match; ++p) {
                match = !inValue[p] && KeyStandsAt(line, p, keys[k]);
            }
            const std::size_t valueStart = PlainValueStart(line, keys[k].size());
            if (!match || valueStart == std::string_view::npos) {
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

// Pages made of pieces that matter to the search: keys of every shape and
// near-keys, quotes and equals signs, values short and long, at random places.
std::string RandomPage(std::mt19937& random) {
    static const char* const PIECES[] = {
        "map",       "map0-",   "map1-1\"", "map2-29\"", "map0-10\"", "map1-30\"", "map3-1\"",
        "map0-01\"", "map2-9",  "=",        "\"",        "\"=",       " ",         "VALUE=\"",
        "NAME=\"",   "<PARAM ", "abc",      "ZYX+-*/",   "\r",        "\x82\xa0",  ".",
    };
    std::uniform_int_distribution<int> pieceCount(0, 14);
    std::uniform_int_distribution<int> lineCount(1, 40);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(PIECES) - 1);
    std::string page = "<HTML>\n";
    const int lines = lineCount(random);
    for (int line = 0; line < lines; ++line) {
        const int count = pieceCount(random);
        for (int i = 0; i < count; ++i) {
            page += PIECES[piece(random)];
        }
        page += '\n';
    }
    return page;
}

TEST(PageScanTest, TheSinglePassReadsWhatThePlainScanReads) {
    std::mt19937 random(20261213);
    for (int i = 0; i < 3000; ++i) {
        const std::string page = RandomPage(random);
        const MapParse parse = ParsePage(page);
        ASSERT_EQ(parse.problem, FormatProblem::None);
        ASSERT_EQ(parse.map, PlainScan(page)) << page;
    }
}

TEST(PageScanTest, EveryKeyAtEveryPositionOfALine) {
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            const std::string key =
                "map" + std::to_string(stripe) + "-" + std::to_string(row) + "\"";
            for (std::size_t position = 0; position < 12; ++position) {
                const std::string page = "<HTML>\n" + std::string(position, '=') + key +
                                         " x=y=\"abcdefg\n" + std::string(position, 'q') + key;
                ASSERT_EQ(ParsePage(page).map, PlainScan(page)) << page;
            }
        }
    }
}

}  // namespace
