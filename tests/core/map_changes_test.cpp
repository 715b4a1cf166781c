// The diff and the three-way merge of maps against plain models over random
// maps: identical ones, every cell changed, and changes of every density.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/map_diff.h"
#include "core/map_merge.h"

namespace {

// A map whose cells differ from base with the given chance, each changed cell
// taking one of few codes, so that two sides often make the same change.
MapCodes Changed(const MapCodes& base, double chance, std::mt19937& random) {
    // Each cell changes on its own with probability chance, so 0.0 returns a copy of base; a
    // changed cell draws only codes 0 to 3 and may draw the code it already held.
    std::bernoulli_distribution change(chance);
    std::uniform_int_distribution<TileCode> code(0, 3);
    MapCodes map = base;
    for (TileCode& cell : map) {
        if (change(random)) {
            cell = code(random);
        }
    }
    return map;
}

// Every cell is drawn uniformly over all TILE_CODE_COUNT codes, replacing the zeros the map starts
// with.
MapCodes RandomMap(std::mt19937& random) {
    std::uniform_int_distribution<TileCode> code(0, TILE_CODE_COUNT - 1);
    MapCodes map{};
    for (TileCode& cell : map) {
        cell = code(random);
    }
    return map;
}

// True when the rectangles overlap or are adjacent, diagonals included, because of the +1 on each
// bound: a.right 5 with b.left 6 passes 6 <= 6, while b.left 7 fails, so one unchanged column
// between them keeps them apart.
bool Touch(const ChangeArea& a, const ChangeArea& b) {
    return a.left <= b.right + 1 && b.left <= a.right + 1 && a.top <= b.bottom + 1 &&
           b.top <= a.bottom + 1;
}

// The plain model of the grouping: a rectangle for each changed cell, then
// any two that touch joined, until none do; each counts the changed cells
// it holds.
std::vector<ChangeArea> PlainGroups(const MapCodes& before, const MapCodes& after) {
    // Start from a one-cell rectangle per changed cell, its count left at zero until joining is
    // done.
    std::vector<ChangeArea> areas;
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            if (before[CellIndex(column, row)] != after[CellIndex(column, row)]) {
                areas.push_back({column, row, column, row, 0});
            }
        }
    }
    // Passes repeat until one of them joins nothing, since a rectangle grown late in a pass may
    // now touch one already compared.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            // j walks down from the end to i + 1, so erasing areas[j] shifts only entries already
            // visited.
            for (std::size_t j = areas.size(); j-- > i + 1;) {
                if (Touch(areas[i], areas[j])) {
                    // areas[i] becomes the bounding box of both and absorbs j; the count is reset
                    // because it is recomputed below.
                    areas[i] = {std::min(areas[i].left, areas[j].left),
                                std::min(areas[i].top, areas[j].top),
                                std::max(areas[i].right, areas[j].right),
                                std::max(areas[i].bottom, areas[j].bottom), 0};
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
    }
    // Counting after joining scans each bounding box, which can hold unchanged cells: the corner
    // pair (5,5) and (6,6) becomes a 2x2 box with 2 of 4 cells changed.
    for (ChangeArea& area : areas) {
        for (int column = area.left; column <= area.right; ++column) {
            for (int row = area.top; row <= area.bottom; ++row) {
                area.changedCells +=
                    before[CellIndex(column, row)] != after[CellIndex(column, row)];
            }
        }
    }
    // GroupChanges must produce this top-then-left order, since SameAreas compares the two lists
    // position by position.
    std::sort(areas.begin(), areas.end(), [](const ChangeArea& a, const ChangeArea& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return areas;
}

// The four-iterator std::equal also returns false when the lengths differ.
bool SameAreas(const std::vector<ChangeArea>& a, const std::vector<ChangeArea>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ChangeArea& x, const ChangeArea& y) {
                          return x.left == y.left && x.top == y.top && x.right == y.right &&
                                 x.bottom == y.bottom && x.changedCells == y.changedCells;
                      });
}

TEST(MapDiffTest, ChangedCellsAndTheirRectanglesAgreeWithThePlainModel) {
    // A fixed seed makes every run draw the same maps.
    std::mt19937 random(1919);
    for (const double chance : {0.0, 0.001, 0.01, 0.05, 0.2, 0.5, 0.9, 1.0}) {
        for (int i = 0; i < 10; ++i) {
            const MapCodes before = RandomMap(random);
            MapCodes after = Changed(before, chance, random);
            if (chance == 1.0) {
                for (TileCode& cell : after) {
                    cell = (cell + 1) % TILE_CODE_COUNT;
                }
            }
            // The model lists changes row by row, columns within a row, so ChangedCells must
            // report them in that reading order, not in the grid's storage order.
            const std::vector<CellChange> changes = ChangedCells(before, after);
            std::vector<CellChange> expected;
            for (int row = 0; row < MAP_ROWS; ++row) {
                for (int column = 0; column < MAP_COLUMNS; ++column) {
                    const std::size_t cell = CellIndex(column, row);
                    if (before[cell] != after[cell]) {
                        expected.push_back({column, row, before[cell], after[cell]});
                    }
                }
            }
            ASSERT_EQ(changes.size(), expected.size()) << chance;
            for (std::size_t k = 0; k < changes.size(); ++k) {
                // Compared through DescribeChange, so only what that text shows has to match.
                ASSERT_EQ(DescribeChange(changes[k]), DescribeChange(expected[k])) << chance;
            }
            ASSERT_TRUE(SameAreas(GroupChanges(changes), PlainGroups(before, after))) << chance;
        }
    }
}

TEST(MapDiffTest, DescribesAreasAndCells) {
    // One column, one row or one cell switch to the singular forms; the total is the box's width
    // times its height, 4 x 2 = 8 here.
    EXPECT_EQ(DescribeArea({12, 3, 15, 4, 6}), "columns 12-15, rows 3-4: 6 of 8 cells changed");
    EXPECT_EQ(DescribeArea({0, 29, 0, 29, 1}), "column 0, row 29: 1 of 1 cell changed");
    EXPECT_EQ(DescribeArea({170, 0, 179, 0, 2}), "columns 170-179, row 0: 2 of 10 cells changed");
    // Codes print as their alphabet characters, here 11 as k and 0 as '.'.
    EXPECT_EQ(DescribeChange({12, 3, 11, 0}), "12,3: k -> .");
    EXPECT_EQ(DescribeChange({179, 29, 0, 69}), "179,29: . -> ]");

    // Groups that touch only at a corner are one rectangle; a gap of one
    // unchanged column keeps two apart.
    MapCodes before{};
    MapCodes after{};
    // (5,5) and (6,6) touch only at a corner and join; (8,5) is kept apart by the unchanged column
    // 7.
    after[CellIndex(5, 5)] = 1;
    after[CellIndex(6, 6)] = 1;
    after[CellIndex(8, 5)] = 1;
    const std::vector<ChangeArea> areas = GroupChanges(ChangedCells(before, after));
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(DescribeArea(areas[0]), "columns 5-6, rows 5-6: 2 of 4 cells changed");
    EXPECT_EQ(DescribeArea(areas[1]), "column 8, row 5: 1 of 1 cell changed");
}

TEST(MapMergeTest, EachCellFollowsTheThreeWayRuleOfThePlainModel) {
    std::mt19937 random(1920);
    for (const double chance : {0.0, 0.01, 0.1, 0.5, 1.0}) {
        for (int i = 0; i < 20; ++i) {
            const MapCodes base = RandomMap(random);
            const MapCodes ours = Changed(base, chance, random);
            // Every fifth round both sides make the same changes, which must merge with no
            // conflicts.
            const MapCodes theirs = i % 5 == 0 ? ours : Changed(base, chance, random);
            const MapMerge merge = MergeMaps(base, ours, theirs);
            std::vector<std::string> conflicts;
            for (int row = 0; row < MAP_ROWS; ++row) {
                for (int column = 0; column < MAP_COLUMNS; ++column) {
                    const std::size_t cell = CellIndex(column, row);
                    // The model's rule: a cell that ours left at base takes theirs, otherwise ours
                    // stays; only both sides changing to different codes is a conflict. For
                    // example, base 1, ours 2, theirs 3 keeps 2 and reports a conflict, while ours
                    // 2, theirs 2 keeps 2 with no conflict.
                    TileCode expected = ours[cell];
                    if (ours[cell] == base[cell]) {
                        expected = theirs[cell];
                    } else if (theirs[cell] != base[cell] && theirs[cell] != ours[cell]) {
                        conflicts.push_back(
                            DescribeConflict({column, row, base[cell], ours[cell], theirs[cell]}));
                    }
                    ASSERT_EQ(merge.map[cell], expected) << column << "," << row;
                }
            }
            std::vector<std::string> described;
            for (const CellConflict& conflict : merge.conflicts) {
                described.push_back(DescribeConflict(conflict));
            }
            // Conflicts must come in the same reading order as the model's and describe the same
            // cells.
            ASSERT_EQ(described, conflicts) << chance;
        }
    }
    EXPECT_EQ(DescribeConflict({12, 3, 11, 13, 14}), "conflict at 12,3: base k, ours m, theirs n");
}

}  // namespace
