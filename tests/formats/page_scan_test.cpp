// The import's single pass over each line against the plain scan it stands
// for: each of the 90 keys tried at every position of every line.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "formats/line_table.h"
#include "formats/page_export.h"
#include "formats/page_import.h"

namespace {

// The plain scan: for each key, every line from the first, the first position
// with a character after the key; the value two bytes after the second equals
// sign from the key's length + 1 (three when a quote stands there).
MapCodes PlainScan(std::string_view text) {
    const LineTable lines = SplitLines(text);
    char rows[MAP_ROWS][MAP_COLUMNS] = {};
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            char key[16];
            const auto keyLength =
                static_cast<std::size_t>(std::snprintf(key, sizeof key, "map%d-%d\"", stripe, row));
            for (const std::string_view line : lines) {
                bool match = false;
                for (std::size_t p = 0; p + keyLength < line.size() && !match; ++p) {
                    match = line.compare(p, keyLength, key) == 0;
                }
                int equalsSigns = 0;
                std::size_t valueStart = 0;
                for (std::size_t p = keyLength + 1; match && p < line.size(); ++p) {
                    if (line[p] == '=' && ++equalsSigns == 2) {
                        valueStart = p + 2 < line.size() && line[p + 2] == '"' ? p + 3 : p + 2;
                        break;
                    }
                }
                if (equalsSigns < 2) {
                    continue;
                }
                for (std::size_t j = 0; j < STRIPE_COLUMNS; ++j) {
                    rows[row][stripe * STRIPE_COLUMNS + static_cast<int>(j)] =
                        valueStart + j < line.size() ? line[valueStart + j] : '\0';
                }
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
