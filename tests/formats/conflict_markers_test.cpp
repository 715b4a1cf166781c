// Map documents that git left with its conflict markers: the sides rebuilt
// from the hunks and merged cell by cell, the marked texts that give no merge
// and why, and the files of a real git merge without a merge driver.
#include "formats/conflict_markers.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "formats/map_document.h"
#include "tests/formats/formats_fixture.h"

namespace {

// The line of row 0 in a map document, counted from 0.
constexpr int ROW_LINE = 5;

// One cell's new code. With applies a list of these in order, so a later change to the same cell
// wins.
struct Change {
    int column;
    int row;
    TileCode code;
};

// Every code in every row, so that every cell's change shows.
MapCodes BaseMap() {
    // Value-initialized, then every cell is overwritten. Cell (column, row) gets (column + 7 *
    // row) % TILE_CODE_COUNT, so cell (3, 4) gets (3 + 28) % TILE_CODE_COUNT, the same pattern as
    // the fixture's PatternCode.
    MapCodes map{};
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            MapCell(map, column, row) = (column + 7 * row) % TILE_CODE_COUNT;
        }
    }
    return map;
}

// Builds a whole base map on each call. The cases use it to spell out the code of a cell that one
// side left alone.
TileCode BaseCode(int column, int row) {
    return MapCell(BaseMap(), column, row);
}

// The map comes by value, so the caller's map stays as it was and only the returned copy is
// changed.
MapCodes With(MapCodes map, const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        MapCell(map, change.column, change.row) = change.code;
    }
    return map;
}

// The lines of the map's document, each without its line feed.
std::vector<std::string> DocumentLines(const MapCodes& map) {
    std::vector<std::string> lines;
    // Splits the rendered document at line feeds. The loop ends once start reaches the text's
    // size, so a final line feed adds no empty last line.
    const std::string text = MapDocumentText(map);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Lines counted from 0 of the documents, which a hunk holds.
struct Hunk {
    // Index of the hunk's first document line, counted from 0, as ROW_LINE + row gives for a map
    // row.
    int first;
    // Number of consecutive document lines in the hunk, the same on every side.
    int count;
};

// How the markers look. diff3 adds a "|||||||" part holding the base's lines, and eol ends every
// written line, markers included. labelled appends fixed labels to the opening, base and closing
// markers.
struct Marking {
    bool diff3 = false;
    const char* eol = "\n";
    bool labelled = true;
};

// The text that git writes for the two sides (and the base) with those hunks:
// the lines outside the hunks, which the sides share, and each hunk's parts.
std::string MarkedText(const MapCodes& ours, const MapCodes& theirs, const MapCodes& base,
                       const std::vector<Hunk>& hunks, const Marking& marking) {
    // Each side is rendered as a whole document, so a hunk's part is just that side's lines at the
    // hunk's indices.
    const std::vector<std::string> oursLines = DocumentLines(ours);
    const std::vector<std::string> theirsLines = DocumentLines(theirs);
    const std::vector<std::string> baseLines = DocumentLines(base);
    const std::string eol = marking.eol;
    // Copies a side's lines first to first + count - 1, each ended with eol. A hunk must lie
    // inside the document.
    const auto part = [&](const std::vector<std::string>& lines, const Hunk& hunk) {
        std::string text;
        for (int line = hunk.first; line < hunk.first + hunk.count; ++line) {
            text += lines[static_cast<std::size_t>(line)] + eol;
        }
        return text;
    };
    std::string text;
    // A cursor over the document lines, shared by all hunks. It only moves forward, so hunks must
    // come in ascending order without overlap.
    std::size_t line = 0;
    for (const Hunk& hunk : hunks) {
        for (; line < static_cast<std::size_t>(hunk.first); ++line) {
            // Lines outside every hunk are written once, from ours, and each must equal theirs. A
            // case whose hunks miss a changed row fails here instead of giving a text that loses
            // one side's change. The base's lines are not checked.
            EXPECT_EQ(oursLines[line], theirsLines[line]) << "line " << line << " is in no hunk";
            text += oursLines[line] + eol;
        }
        // Our part follows the opening marker. Without labels each marker stands alone on its
        // line.
        text += (marking.labelled ? "<<<<<<< HEAD" : "<<<<<<<") + eol + part(oursLines, hunk);
        if (marking.diff3) {
            text +=
                (marking.labelled ? "||||||| 1f2e3d4" : "|||||||") + eol + part(baseLines, hunk);
        }
        // The separator carries no label in either marking.
        text += "=======" + eol + part(theirsLines, hunk);
        text += (marking.labelled ? ">>>>>>> their-branch" : ">>>>>>>") + eol;
        // Skips the hunk's lines, which the parts above already wrote for each side.
        line += static_cast<std::size_t>(hunk.count);
    }
    // Lines after the last hunk are checked and written like those before it.
    for (; line < oursLines.size(); ++line) {
        EXPECT_EQ(oursLines[line], theirsLines[line]) << "line " << line << " is in no hunk";
        text += oursLines[line] + eol;
    }
    return text;
}

// Sizes are asserted first so the loop may index both lists. Conflicts are compared in order, so
// an expected list must follow the resolver's order, which the cases give row by row and by column
// within a row.
void ExpectConflicts(const std::vector<CellConflict>& found,
                     const std::vector<CellConflict>& expected, const std::string& what) {
    ASSERT_EQ(found.size(), expected.size()) << what;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const CellConflict& f = found[i];
        const CellConflict& e = expected[i];
        // Every field is compared, and a mismatch prints both conflicts through DescribeConflict.
        EXPECT_TRUE(f.column == e.column && f.row == e.row && f.base == e.base &&
                    f.ours == e.ours && f.theirs == e.theirs)
            << what << ": conflict " << i << " is " << DescribeConflict(f) << ", expected "
            << DescribeConflict(e);
    }
}

// One case: the marking, each side's changes to BaseMap, the hunks over the changed rows, and the
// conflicts expected in the resolver's order.
struct ResolvedCase {
    const char* name;
    Marking marking;
    std::vector<Change> ours;
    std::vector<Change> theirs;
    std::vector<Hunk> hunks;
    std::vector<CellConflict> conflicts;
    // Cells the merged map takes from theirs; every other cell is ours'.
    std::vector<Change> taken;
};

TEST(ConflictMarkersTest, RebuildsTheSidesAndMergesThemCellByCell) {
    // Without diff3 the rebuilt base is ours, so every differing cell conflicts with base equal to
    // ours, as (3, 4) and (10, 4) do in the first case. With diff3 a cell changed on one side only
    // takes that side. In the second case (10, 4) comes from theirs, (3, 4) stays ours, and only
    // (20, 4), changed to 50 and to 41's neighbor 51, conflicts. The last case's hunk {0, ROW_LINE
    // + 1} covers the header lines and row 0, so header lines inside a hunk still resolve.
    const ResolvedCase cases[] = {
        {"two-way hunk of one row",
         {},
         {{3, 4, 40}},
         {{10, 4, 41}},
         {{ROW_LINE + 4, 1}},
         // No base: every cell that differs, its base taken as ours' code.
         {{3, 4, 40, 40, BaseCode(3, 4)}, {10, 4, BaseCode(10, 4), BaseCode(10, 4), 41}},
         {}},
        {"diff3 hunk of one row",
         {.diff3 = true},
         {{3, 4, 40}, {20, 4, 50}},
         {{10, 4, 41}, {20, 4, 51}},
         {{ROW_LINE + 4, 1}},
         {{20, 4, BaseCode(20, 4), 50, 51}},
         {{10, 4, 41}}},
        {"diff3 hunks on the first and the last row, CR LF",
         {.diff3 = true, .eol = "\r\n"},
         {{0, 0, 1}, {179, 29, 2}},
         {{5, 0, 3}, {179, 29, 4}},
         {{ROW_LINE, 1}, {ROW_LINE + 29, 1}},
         {{179, 29, BaseCode(179, 29), 2, 4}},
         {{5, 0, 3}}},
        {"two-way hunk of three rows, markers without labels",
         {.labelled = false},
         {{7, 10, 60}},
         {{7, 12, 61}, {8, 11, 62}},
         {{ROW_LINE + 10, 3}},
         {{7, 10, 60, 60, BaseCode(7, 10)},
          {8, 11, BaseCode(8, 11), BaseCode(8, 11), 62},
          {7, 12, BaseCode(7, 12), BaseCode(7, 12), 61}},
         {}},
        {"diff3 hunk from the first line of the file",
         {.diff3 = true},
         {{1, 0, 5}},
         {{1, 0, 6}},
         {{0, ROW_LINE + 1}},
         {{1, 0, BaseCode(1, 0), 5, 6}},
         {}},
    };
    // Both sides start from BaseMap, and every diff3 hunk's base part holds BaseMap's lines.
    for (const ResolvedCase& c : cases) {
        const MapCodes ours = With(BaseMap(), c.ours);
        const MapCodes theirs = With(BaseMap(), c.theirs);
        const std::string text = MarkedText(ours, theirs, BaseMap(), c.hunks, c.marking);
        const MarkedResolution resolved = ResolveConflictMarkers(text);
        ASSERT_TRUE(resolved.Resolved()) << c.name << ": " << resolved.why;
        const MarkedMerge& merged = resolved.merged;
        EXPECT_EQ(merged.diff3, c.marking.diff3) << c.name;
        EXPECT_EQ(merged.hunks, static_cast<int>(c.hunks.size())) << c.name;
        EXPECT_TRUE(merged.ours == ours) << c.name;
        EXPECT_TRUE(merged.theirs == theirs) << c.name;
        // A two-way text has no base part, so the resolver takes ours as the base.
        EXPECT_TRUE(merged.base == (c.marking.diff3 ? BaseMap() : ours)) << c.name;
        ExpectConflicts(merged.merge.conflicts, c.conflicts, c.name);
        // A conflicting cell keeps our code in the merged map, as (20, 4) keeps 50. Only the cells
        // in taken come from theirs.
        EXPECT_TRUE(merged.merge.map == With(ours, c.taken)) << c.name;
    }
}

// Edits the lines of a marked text, each without its line feed.
using LineEdit = std::function<void(std::vector<std::string>&)>;

// Splits the text as DocumentLines does, lets edit change the lines, then joins them with a line
// feed after each. A CR stays part of its line, and a text ending in a line feed comes back ending
// in one.
std::string Edited(const std::string& text, const LineEdit& edit) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    edit(lines);
    std::string edited;
    for (const std::string& line : lines) {
        edited += line + "\n";
    }
    return edited;
}

// number counts from 1, like the cases' line numbers. The new line takes that number, and the old
// line there moves down by one.
void Insert(std::vector<std::string>& lines, std::size_t number, const std::string& line) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(number - 1), line);
}

// Removes the line numbered from 1, and every later line's number drops by one. Cases that erase
// two lines therefore erase the later one first.
void Erase(std::vector<std::string>& lines, std::size_t number) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(number - 1));
}

// line counts from 1, and 0 marks a problem tied to no line, for which the loop checks no "line N:
// " prefix. phrase must appear somewhere in why.
struct FailedCase {
    const char* name;
    std::string text;
    MarkerProblem problem;
    std::size_t line;
    const char* phrase;
};

TEST(ConflictMarkersTest, RefusesMarkedTextsThatHoldNoMergeOfTwoMaps) {
    // Each side changes rows 4 and 20, so the marked texts hold two hunks, one per row.
    const MapCodes ours = With(BaseMap(), {{3, 4, 40}, {3, 20, 42}});
    const MapCodes theirs = With(BaseMap(), {{10, 4, 41}, {10, 20, 43}});
    // Lines 10 "<<<<<<<", 11 ours' row 4, 12 "=======", 13 theirs' row 4,
    // 14 ">>>>>>>"; the second hunk, row 20, opens on line 30.
    const std::string twoWay =
        MarkedText(ours, theirs, BaseMap(), {{ROW_LINE + 4, 1}, {ROW_LINE + 20, 1}}, {});
    // As above with "|||||||" on line 12 and the base's row 4 on 13; the
    // second hunk opens on line 32, its base part on lines 34 and 35.
    const std::string diff3 = MarkedText(ours, theirs, BaseMap(),
                                         {{ROW_LINE + 4, 1}, {ROW_LINE + 20, 1}}, {.diff3 = true});
    // A diff3 hunk over "mapdata =" and row 0: the base's "mapdata =" on line 9.
    const std::string overHeader =
        MarkedText(With(BaseMap(), {{0, 0, 9}}), BaseMap(), BaseMap(), {{4, 2}}, {.diff3 = true});
    const auto edit = [](const std::string& text, const LineEdit& lines) {
        return Edited(text, lines);
    };
    const FailedCase cases[] = {
        {"a whole map", MapDocumentText(BaseMap()), MarkerProblem::NoMarkers, 0, "no conflict"},
        {"nested hunk", edit(twoWay, [](auto& l) { Insert(l, 11, "<<<<<<< again"); }),
         MarkerProblem::NestedHunk, 11, "opened on line 10"},
        {"no \">>>>>>>\"", edit(twoWay, [](auto& l) { Erase(l, 30 + 4), Erase(l, 14); }),
         MarkerProblem::NestedHunk, 29, "opened on line 10"},
        {"no \">>>>>>>\" in the last hunk", edit(twoWay, [](auto& l) { Erase(l, 30 + 4); }),
         MarkerProblem::UnclosedHunk, 30, "no \">>>>>>>\""},
        {"\">>>>>>>\" outside a hunk", edit(twoWay, [](auto& l) { Insert(l, 3, ">>>>>>> x"); }),
         MarkerProblem::StrayMarker, 3, "outside a hunk"},
        {"\"=======\" outside a hunk", edit(twoWay, [](auto& l) { Insert(l, 21, "======="); }),
         MarkerProblem::StrayMarker, 21, "\"=======\""},
        {"\"|||||||\" after \"=======\"", edit(twoWay, [](auto& l) { Insert(l, 13, "|||||||"); }),
         MarkerProblem::StrayMarker, 13, "\"|||||||\""},
        {"no \"=======\"", edit(twoWay, [](auto& l) { Erase(l, 12); }), MarkerProblem::StrayMarker,
         13, "before its hunk's \"=======\""},
        {"a marker that does not start its line",
         edit(twoWay, [](auto& l) { l[8] += l[9], Erase(l, 10); }), MarkerProblem::StrayMarker, 11,
         "\"=======\""},
        {"base in the first hunk only", edit(diff3, [](auto& l) { Erase(l, 35), Erase(l, 34); }),
         MarkerProblem::BaseInSomeHunks, 32, "have one"},
        {"their side's row too short", edit(twoWay, [](auto& l) { l[12].pop_back(); }),
         MarkerProblem::SideNotAMap, 13,
         "their side (the hunks' parts after \"=======\") is not a whole map: row 4 has 179"},
        {"their side's row holds no tile code", edit(twoWay, [](auto& l) { l[12][7] = '~'; }),
         MarkerProblem::SideNotAMap, 13, "column 8: '~' is not a tile code"},
        {"our side lacks a row", edit(twoWay, [](auto& l) { Erase(l, 11); }),
         MarkerProblem::SideNotAMap, 0,
         "our side (the hunks' first parts) is not a whole map: "
         "rows 29 to 29 are missing"},
        {"the base's row too short", edit(diff3, [](auto& l) { l[34].resize(100); }),
         MarkerProblem::SideNotAMap, 35, "the base (the hunks' \"|||||||\" parts) is not a whole"},
        {"the base lacks \"mapdata =\"", edit(overHeader, [](auto& l) { l[8] = "mapdata="; }),
         MarkerProblem::SideNotAMap, 0,
         "the base (the hunks' \"|||||||\" parts) is not a map document: no line starts with "
         "\"mapdata =\""},
    };
    // Each case checks the kind of problem, its line, and a phrase of the message.
    for (const FailedCase& c : cases) {
        const MarkedResolution resolved = ResolveConflictMarkers(c.text);
        EXPECT_EQ(resolved.problem, c.problem) << c.name << ": " << resolved.why;
        EXPECT_EQ(resolved.line, c.line) << c.name << ": " << resolved.why;
        EXPECT_NE(resolved.why.find(c.phrase), std::string::npos)
            << c.name << ": \"" << resolved.why << "\" lacks \"" << c.phrase << "\"";
        if (c.line != 0) {
            // rfind from position 0 matches only at the start, so a message tied to a line must
            // begin with "line N: ".
            EXPECT_EQ(resolved.why.rfind("line " + std::to_string(c.line) + ": ", 0), 0u)
                << c.name << ": " << resolved.why;
        }
    }
}

// Reuses FormatsTest's fresh folder, UsePath and File for the files the marker loader reads.
class MarkedFileTest : public FormatsTest {};

// The file as Open reads it tells that it holds markers, and the same read
// gives the resolution.
TEST_F(MarkedFileTest, LoadsAFileAsOpenDoesAndResolvesIt) {
    // Both sides change cell (3, 4), to 40 and 41. One diff3 hunk over row 4 then gives one
    // conflict carrying the base code.
    const MapCodes ours = With(BaseMap(), {{3, 4, 40}});
    const MapCodes theirs = With(BaseMap(), {{3, 4, 41}});
    WriteBytes(folder / "marked.kvd",
               MarkedText(ours, theirs, BaseMap(), {{ROW_LINE + 4, 1}}, {.diff3 = true}));
    WriteBytes(folder / "whole.kvd", MapDocumentText(ours));
    UsePath("marked.kvd");
    // LoadMarkedMap gives both the plain read and the resolution of that same read.
    const MarkedMapRead marked = LoadMarkedMap(File());
    EXPECT_TRUE(HoldsConflictMarkers(marked.read));
    // A plain LoadMapDocument of the marked file reports the markers too.
    EXPECT_TRUE(HoldsConflictMarkers(::LoadMapDocument(File())));
    ASSERT_TRUE(marked.resolution.Resolved()) << marked.resolution.why;
    ExpectConflicts(marked.resolution.merged.merge.conflicts, {{3, 4, BaseCode(3, 4), 40, 41}},
                    "marked.kvd");
    // The marked read still carries the file's stamp.
    EXPECT_TRUE(marked.read.stamp.has_value());

    UsePath("whole.kvd");
    const MarkedMapRead whole = LoadMarkedMap(File());
    EXPECT_FALSE(HoldsConflictMarkers(whole.read));
    EXPECT_TRUE(whole.read.Done());
    // A file without markers loads normally, and its resolution reports NoMarkers instead of a
    // merge.
    EXPECT_EQ(whole.resolution.problem, MarkerProblem::NoMarkers);

    UsePath("missing.kvd");
    const MarkedMapRead missing = LoadMarkedMap(File());
    // A missing file gives a FileMissing read, with no markers and no resolution.
    EXPECT_EQ(missing.read.warning, FileWarning::FileMissing);
    EXPECT_FALSE(HoldsConflictMarkers(missing.read));
    EXPECT_FALSE(missing.resolution.Resolved());
}

// git itself, with no merge driver, on two branches that change cells of the
// same row: the sides rebuilt are the maps committed, but for the change
// that git merged cleanly outside the hunk, which both sides then hold.
TEST_F(MarkedFileTest, ResolvesWhatARealGitMergeLeaves) {
    // Both branches change row 7, at cells 5, 50 and 100, so git leaves one hunk there. Theirs'
    // change at (2, 20) lies in another row and merges cleanly into the working file.
    const MapCodes base = BaseMap();
    const MapCodes ours = With(base, {{5, 7, 11}, {50, 7, 12}});
    const MapCodes theirs = With(base, {{100, 7, 13}, {50, 7, 14}, {2, 20, 15}});
    const MapCodes oursAfterMerge = With(ours, {{2, 20, 15}});
    WriteBytes(folder / "base.kvd", MapDocumentText(base));
    WriteBytes(folder / "ours.kvd", MapDocumentText(ours));
    WriteBytes(folder / "theirs.kvd", MapDocumentText(theirs));
    struct Style {
        const char* name;
        bool diff3;
        std::vector<CellConflict> conflicts;
    };
    // The plain "merge" style has no base, so every differing cell of row 7 conflicts, (50, 7)
    // with base 12. diff3 and zdiff3 give a base, which leaves only (50, 7), changed on both
    // branches, in conflict.
    const Style styles[] = {
        {"merge",
         false,
         {{5, 7, 11, 11, BaseCode(5, 7)},
          {50, 7, 12, 12, 14},
          {100, 7, BaseCode(100, 7), BaseCode(100, 7), 13}}},
        {"diff3", true, {{50, 7, BaseCode(50, 7), 12, 14}}},
        {"zdiff3", true, {{50, 7, BaseCode(50, 7), 12, 14}}},
    };
    for (const Style& style : styles) {
        // Each style gets its own repository, so no state carries over between styles.
        const std::string repo = (folder / (std::string("repo-") + style.name)).string();
        // HOME points into the test folder, and system and global git config are switched off, so
        // only the settings below apply. The merge must fail with status 1 and leave unmerged
        // entries for level.kvd. Catching its status keeps set -e from ending the script there.
        const std::string script =
            "set -e; export HOME='" + folder.string() +
            "' GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null; git init -q -b main '" + repo +
            "'; cd '" + repo +
            "'; git config user.name Tester; git config user.email tester@example.com; "
            "git config merge.conflictStyle " +
            style.name +
            "; cp ../base.kvd level.kvd; git add level.kvd; git commit -qm base; "
            "git checkout -qb theirs; cp ../theirs.kvd level.kvd; git commit -qam theirs; "
            "git checkout -q main; cp ../ours.kvd level.kvd; git commit -qam ours; "
            "status=0; git merge -q theirs >/dev/null 2>&1 || status=$?; test $status = 1; "
            "git ls-files -u level.kvd | grep -q .";
        // set -e ends the script at any failing step, so a zero result means every step, including
        // both checks after the merge, succeeded.
        ASSERT_EQ(std::system(script.c_str()), 0) << style.name << ": " << script;
        UsePath(std::string("repo-") + style.name + "/level.kvd");
        const MarkedMapRead marked = LoadMarkedMap(File());
        EXPECT_TRUE(HoldsConflictMarkers(marked.read)) << style.name;
        ASSERT_TRUE(marked.resolution.Resolved()) << style.name << ": " << marked.resolution.why;
        const MarkedMerge& merged = marked.resolution.merged;
        EXPECT_EQ(merged.diff3, style.diff3) << style.name;
        // Both of row 7's changes lie on one line, so git writes a single hunk.
        EXPECT_EQ(merged.hunks, 1) << style.name;
        EXPECT_TRUE(merged.ours == oursAfterMerge) << style.name;
        EXPECT_TRUE(merged.theirs == theirs) << style.name;
        // The rebuilt base takes the lines outside the hunk from the merged file, so it also holds
        // 15 at (2, 20). Without diff3 the base is ours after the merge.
        EXPECT_TRUE(merged.base == (style.diff3 ? With(base, {{2, 20, 15}}) : oursAfterMerge))
            << style.name;
        ExpectConflicts(merged.merge.conflicts, style.conflicts, style.name);
    }
}

}  // namespace
