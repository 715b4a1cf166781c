// The import's single pass over each line against the plain scan it stands
// for (tests/support/page_plain_scan.h).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "formats/page_export.h"
#include "formats/page_import.h"
#include "tests/support/page_plain_scan.h"

namespace {

// Pages made of pieces that matter to the search: keys of every shape and
// near-keys, quotes and equals signs, values short and long, at random places.
std::string RandomPage(std::mt19937& random) {
    static const char* const PIECES[] = {
        "map",       "map0-",
        "map1-1\"",  "map2-29\"",
        "map0-10\"", "map1-30\"",
        "map3-1\"",  "map0-01\"",
        "map2-9",    "=",
        "\"",        "\"=",
        " ",         "VALUE=\"",
        "NAME=\"",   "<PARAM ",
        "abc",       "ZYX+-*/",
        "\r",        "\x82\xa0",
        ".",         "<PARAM NAME=\"map0-3\" VALUE=\"ab",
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
        ASSERT_EQ(parse.map, PlainScanPage(page)) << page;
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
                ASSERT_EQ(ParsePage(page).map, PlainScanPage(page)) << page;
            }
        }
    }
}

// Maps whose rows spell keys, in the middle of a row and at its end (where the
// closing quote of the value completes the key), come back from their pages.
TEST(PageScanTest, ExportedMapsThatSpellKeysComeBack) {
    std::mt19937 random(1819);
    std::uniform_int_distribution<int> code(0, FIRST_CODE_NOT_ON_PAGE - 1);
    std::uniform_int_distribution<int> stripe(0, STRIPE_COUNT - 1);
    std::uniform_int_distribution<int> row(0, MAP_ROWS - 1);
    std::uniform_int_distribution<int> column(0, MAP_COLUMNS - 8);
    for (int i = 0; i < 100; ++i) {
        MapCodes map{};
        for (TileCode& cell : map) {
            cell = code(random);
        }
        for (int spelled = 0; spelled < 20; ++spelled) {
            const std::string key =
                "map" + std::to_string(stripe(random)) + "-" + std::to_string(row(random));
            const int at = spelled % 2 == 0 ? (stripe(random) + 1) * STRIPE_COLUMNS -
                                                  static_cast<int>(key.size())
                                            : column(random);
            const int mapRow = row(random);
            for (std::size_t j = 0; j < key.size(); ++j) {
                map[CellIndex(at + static_cast<int>(j), mapRow)] = CodeOfCharacter(key[j]);
            }
        }
        const std::string page = PageText("<HTML>\ninsert_map_data\n", map);
        ASSERT_EQ(ParsePage(page).map, map) << page;
        ASSERT_EQ(PlainScanPage(page), map) << page;
    }
}

}  // namespace
