/*
 * Checks how LineWalk splits a text into lines and how LineStartsWith and FindMarkerLine match a
 * line. The splits cover where lines break, that a zero byte ends the text, and that lines of any
 * length and count pass. Each reported line number and offset must match the text.
 */
#include "formats/line_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Walks the text to its end. After each line it checks that Number counts lines from 1 and that
// Start is the line's offset in the text. IsLast must hold once Next gives nothing.
Lines Split(std::string_view text) {
    Lines lines;
    LineWalk walk(text);
    while (const std::optional<std::string_view> line = walk.Next()) {
        lines.emplace_back(*line);
        EXPECT_EQ(walk.Number(), lines.size());
        EXPECT_EQ(text.substr(walk.Start(), line->size()), *line);
    }
    EXPECT_TRUE(walk.IsLast());
    return lines;
}

TEST(LineTableTest, SplitsAtLineFeedsAndStopsAtAZeroByte) {
    struct Case {
        std::string text;
        Lines lines;
    };
    // An empty text is one empty line, and a final line feed adds an empty last line. A CR stays
    // in its line. The text ends at its first zero byte, so "A\nB\0C\nD" gives only A and B.
    const Case cases[] = {
        {"", {""}},
        {"A\r\nB", {"A\r", "B"}},
        {"A\nB\n", {"A", "B", ""}},
        {"A\nB", {"A", "B"}},
        {"\n\n", {"", "", ""}},
        {std::string("A\nB\0C\nD", 7), {"A", "B"}},
        {std::string("\0A\n", 3), {""}},
        {"\x8d\xb6\x91\xa4\n", {"\x8d\xb6\x91\xa4", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Split(c.text), c.lines) << c.text;
    }
}

TEST(LineTableTest, TakesLinesOfAnyLengthAndAnyNumber) {
    const std::string longLine(100000, 'a');
    EXPECT_EQ(Split(longLine + "\nB"), (Lines{longLine, "B"}));

    std::string many;
    for (int i = 0; i < 100000; ++i) {
        many += std::to_string(i) + "\n";
    }
    const Lines lines = Split(many);
    // 100000 numbers, each ended by a line feed, give 100001 lines, the last of them empty.
    ASSERT_EQ(lines.size(), 100001u);
    EXPECT_EQ(lines[99999], "99999");
    EXPECT_EQ(lines[100000], "");
}

TEST(LineTableTest, LineStartsWithIsAnExactPrefixTest) {
    struct Case {
        const char* pattern;
        const char* line;
        bool match;
    };
    const Case cases[] = {
        {"mapdata =", "mapdata =", true},
        {"mapdata =", "mapdata = rows", true},
        {"mapdata =", " mapdata =", false},
        {"mapdata =", "mapdata", false},
        {"mapdata =", "MAPDATA =", false},
        {"mapdata =", "mapdata=", false},
        {"", "anything", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineStartsWith(c.pattern, c.line), c.match) << c.pattern << " / " << c.line;
    }
}

TEST(LineTableTest, FindMarkerLineGivesTheFirstMatchAndWhereItStands) {
    const std::string text = "mark\nx\nmark 2";
    const std::optional<MarkerLine> first = FindMarkerLine(text, "mark");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->number, 1u);
    EXPECT_EQ(text.substr(first->start, first->end - first->start), "mark");
    const std::optional<MarkerLine> last = FindMarkerLine(text, "mark 2");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->number, 3u);
    EXPECT_EQ(last->end, text.size());
    EXPECT_FALSE(FindMarkerLine(text, "none"));
    EXPECT_FALSE(FindMarkerLine(std::string("\0mark", 5), "mark"));
}

}  // namespace
