#include "formats/line_table.h"

#include <cstring>
#include <string>
#include <vector>

#include "tests/formats/formats_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class LineTableTest : public FormatsTest {
  protected:
    static void SplitText(const std::string& text) {
        ASSERT_LE(text.size(), sizeof InputText);
        std::memset(InputText, 0, sizeof InputText);
        std::memcpy(InputText, text.data(), text.size());
        SplitLines();
    }

    static Lines TableLines() {
        Lines lines;
        for (int i = 0; i < LineTable.count; ++i) {
            lines.emplace_back(LineTable.lines[i]);
        }
        return lines;
    }

    static std::string Repeat(const std::string& line, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) {
            text += line;
        }
        return text;
    }
};

TEST_F(LineTableTest, SplitsAtLineFeedsAndStopsAtAZeroByte) {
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
        {"\x8d\xb6\x91\xa4\n", {"\x8d\xb6\x91\xa4", ""}},
    };
    for (const Case& c : cases) {
        SplitText(c.text);
        EXPECT_EQ(TableLines(), c.lines) << c.text;
        EXPECT_EQ(LineTable.count, LineTable.cursor);
        EXPECT_FALSE(InputBeyondLimits) << c.text;
    }
}

TEST_F(LineTableTest, TakesNoLineThatStartsAtTheSplitLimitOrLater) {
    const std::string fullLine = std::string(LINE_SLOT_BYTES - 1, 'a') + "\n";
    // 1966 lines end at offset 589,800; the next one holds byte 589,999.
    SplitText(Repeat(fullLine, 1966) + std::string(199, 'b') + "\n");
    EXPECT_EQ(LineTable.count, 1967);
    EXPECT_EQ(std::string(LineTable.lines[1966]), std::string(199, 'b'));
    EXPECT_FALSE(InputBeyondLimits) << "only the empty line after the last line feed is left";

    SplitText(Repeat(fullLine, 2000));
    EXPECT_EQ(LineTable.count, 1967);
    EXPECT_EQ(std::string(LineTable.lines[1966]), std::string(299, 'a'));
    EXPECT_TRUE(InputBeyondLimits);
}

TEST_F(LineTableTest, FlagsEveryTextThatDoesNotFitTheTable) {
    struct Case {
        const char* what;
        std::string text;
        int count;
        bool beyond;
    };
    const Case cases[] = {
        {"299 characters", std::string(299, 'x') + "\nnext", 2, false},
        {"300 characters", std::string(300, 'x') + "\nnext", 2, true},
        {"2000 lines", Repeat("x\n", 1999) + "x", 2000, false},
        {"2000 lines and a final line feed", Repeat("x\n", 2000), 2000, false},
        {"2001 lines", Repeat("x\n", 2000) + "y", 2000, true},
    };
    for (const Case& c : cases) {
        SplitText(c.text);
        EXPECT_EQ(LineTable.count, c.count) << c.what;
        EXPECT_EQ(InputBeyondLimits, c.beyond) << c.what;
    }
    // The cut line keeps its first 299 characters and the next line its number.
    SplitText(std::string(300, 'x') + "\nnext");
    EXPECT_EQ(std::string(LineTable.lines[0]), std::string(299, 'x'));
    EXPECT_EQ(std::string(LineTable.lines[1]), "next");
}

TEST_F(LineTableTest, ALineWithoutEndFillingTheBufferStaysInBounds) {
    std::memset(InputText, 'a', sizeof InputText);
    SplitLines();
    EXPECT_EQ(LineTable.count, 1);
    EXPECT_EQ(std::string(LineTable.lines[0]), std::string(299, 'a'));
    EXPECT_TRUE(InputBeyondLimits);
}

TEST_F(LineTableTest, JoinsEveryLineWithALineFeed) {
    SplitText("A\nB\n");
    EXPECT_TRUE(JoinLines());
    EXPECT_STREQ(OutputText, "A\nB\n\n");

    SplitText("A\nB\nC\nD");
    EXPECT_TRUE(JoinLineRange(1, 3));
    EXPECT_STREQ(OutputText, "B\nC\n");
    EXPECT_TRUE(AppendLineRange(3, 4));
    EXPECT_STREQ(OutputText, "B\nC\nD\n");
    EXPECT_TRUE(JoinLineRange(2, 2));
    EXPECT_STREQ(OutputText, "");
}

TEST_F(LineTableTest, AJoinThatDoesNotFitStopsAtTheLastWholeLine) {
    ResetLineTable();
    const std::string fullLine(LINE_SLOT_BYTES - 1, 'z');
    for (int i = 0; i < LINE_SLOTS; ++i) {
        AppendLine(fullLine.c_str());
    }
    EXPECT_FALSE(JoinLines());
    const std::size_t fitting = (LINE_SLOTS - 1) * LINE_SLOT_BYTES;
    EXPECT_EQ(strnlen(OutputText, sizeof OutputText), fitting);
    EXPECT_EQ(OutputText[fitting - 1], '\n');
}

TEST_F(LineTableTest, LineStartsWithIsAnExactPrefixTest) {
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

TEST_F(LineTableTest, FindMarkerLineGivesTheFirstMatchPlusOneInCursor) {
    SplitText("mark\nx\nmark 2\n");
    EXPECT_EQ(FindMarkerLine("mark"), 1);
    EXPECT_EQ(FindMarkerLine("mark 2"), 3);
    EXPECT_EQ(LineTable.cursor, 3);
    EXPECT_EQ(FindMarkerLine("none"), 0);
    EXPECT_EQ(LineTable.cursor, 0);
}

TEST_F(LineTableTest, ReadFileLinesReadsAndSplitsTheFile) {
    WriteBytes(folder / "text", "A\r\nB\n");
    ASSERT_TRUE(ReadFileLines({"text", PathKind::NativeBytes}));
    EXPECT_EQ(TableLines(), (Lines{"A\r", "B", ""}));
}

TEST_F(LineTableTest, AFileThatCannotBeReadLeavesTheTableAndZeroesTheInput) {
    SplitText("kept\nlines");
    ASSERT_FALSE(ReadFileLines({"missing", PathKind::NativeBytes}));
    EXPECT_EQ(TableLines(), (Lines{"kept", "lines"}));
    EXPECT_EQ(strnlen(InputText, sizeof InputText), 0u);
    EXPECT_EQ(std::memcmp(InputText, InputText + 1, sizeof InputText - 1), 0);
}

TEST_F(LineTableTest, AnOrdinaryUserReadsAReadOnlyFile) {
    const std::string path = (folder / "read-only").string();
    WriteBytes(path, "line\n");
    MakeReadOnly(path);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return ReadFileLines({path, PathKind::NativeBytes}) && TableLines() == Lines{"line", ""};
    }));
}

}  // namespace
