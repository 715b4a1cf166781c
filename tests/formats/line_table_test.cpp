#include "formats/line_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

Lines Split(std::string_view text) {
    const LineTable table = SplitLines(text);
    return Lines(table.begin(), table.end());
}

TEST(LineTableTest, SplitsAtLineFeedsAndStopsAtAZeroByte) {
    struct Case {
        std::string text;
        Lines lines;
    };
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
    const LineTable lines = SplitLines(many);
    ASSERT_EQ(lines.size(), 100001u);
    EXPECT_EQ(lines[99999], "99999");
    EXPECT_EQ(lines[100000], "");
}

TEST(LineTableTest, JoinsEveryLineWithALineFeed) {
    std::string output;
    const LineTable ab = SplitLines("A\nB\n");
    JoinLineRange(ab, 0, ab.size(), output);
    EXPECT_EQ(output, "A\nB\n\n");

    const LineTable abcd = SplitLines("A\nB\nC\nD");
    output.clear();
    JoinLineRange(abcd, 1, 3, output);
    EXPECT_EQ(output, "B\nC\n");
    JoinLineRange(abcd, 3, 4, output);
    EXPECT_EQ(output, "B\nC\nD\n");
    JoinLineRange(abcd, 2, 2, output);
    EXPECT_EQ(output, "B\nC\nD\n");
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

TEST(LineTableTest, FindMarkerLineGivesTheFirstMatchPlusOne) {
    const LineTable lines = SplitLines("mark\nx\nmark 2\n");
    EXPECT_EQ(FindMarkerLine(lines, "mark"), 1u);
    EXPECT_EQ(FindMarkerLine(lines, "mark 2"), 3u);
    EXPECT_EQ(FindMarkerLine(lines, "none"), 0u);
}

}  // namespace
