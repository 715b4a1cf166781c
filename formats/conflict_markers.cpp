// Rebuilding the sides of a map document that git left with conflict markers,
// and merging them cell by cell.
#include "formats/conflict_markers.h"

#include <new>
#include <optional>
#include <span>
#include <utility>

#include "formats/git_markers.h"
#include "formats/line_table.h"
#include "formats/map_document.h"
#include "formats/map_files.h"

namespace {

// Which sides a line of the marked text belongs to.
enum class LinePart { Shared, Ours, Base, Theirs };

MarkedResolution Problem(MarkerProblem problem, std::size_t line, const std::string& why) {
    MarkedResolution resolution;
    resolution.problem = problem;
    resolution.line = line;
    resolution.why = line == 0 ? why : FormatText("line %zu: ", line) + why;
    return resolution;
}

// Walks the hunks of a marked text, handing visit every line that is not a
// marker, with its line ending, its part and its number from 1. Gives the
// first marker out of place, or the hunks found (problem None) with whether
// they hold a base part.
template <typename Visit>
MarkedResolution ScanHunks(std::string_view text, Visit&& visit) {
    text = TextBeforeZero(text);
    LineWalk lines(text);
    LinePart in = LinePart::Shared;
    std::size_t opened = 0;  // the line of the open hunk's "<<<<<<<"
    bool hunkHasBase = false;
    MarkedResolution scan;
    while (const std::optional<std::string_view> next = lines.Next()) {
        const std::size_t number = lines.Number();
        const GitMarker marker = GitMarkerOf(*next);
        if (marker == GitMarker::None) {
            const std::size_t ending = lines.IsLast() ? 0 : 1;
            visit(text.substr(lines.Start(), next->size() + ending), in, number);
            continue;
        }
        if (marker == GitMarker::Ours) {
            if (in != LinePart::Shared) {
                return Problem(
                    MarkerProblem::NestedHunk, number,
                    FormatText("a \"<<<<<<<\" inside the hunk opened on line %zu", opened));
            }
            in = LinePart::Ours;
            opened = number;
            hunkHasBase = false;
        } else if (marker == GitMarker::Base) {
            if (in != LinePart::Ours) {
                return Problem(MarkerProblem::StrayMarker, number,
                               "a \"|||||||\" that does not follow a hunk's first part");
            }
            in = LinePart::Base;
            hunkHasBase = true;
        } else if (marker == GitMarker::Separator) {
            if (in != LinePart::Ours && in != LinePart::Base) {
                return Problem(MarkerProblem::StrayMarker, number,
                               "a \"=======\" that does not follow a hunk's first part");
            }
            in = LinePart::Theirs;
        } else {
            if (in != LinePart::Theirs) {
                return Problem(MarkerProblem::StrayMarker, number,
                               in == LinePart::Shared
                                   ? "a \">>>>>>>\" outside a hunk"
                                   : "a \">>>>>>>\" before its hunk's \"=======\"");
            }
            if (scan.merged.hunks > 0 && hunkHasBase != scan.merged.diff3) {
                return Problem(MarkerProblem::BaseInSomeHunks, opened,
                               hunkHasBase ? "this hunk has a \"|||||||\" base part and those "
                                             "before it have none"
                                           : "this hunk has no \"|||||||\" base part and those "
                                             "before it have one");
            }
            scan.merged.diff3 = hunkHasBase;
            ++scan.merged.hunks;
            in = LinePart::Shared;
        }
    }
    if (in != LinePart::Shared) {
        return Problem(MarkerProblem::UnclosedHunk, opened,
                       "the hunk opened here has no \">>>>>>>\" line");
    }
    if (scan.merged.hunks == 0) {
        return Problem(MarkerProblem::NoMarkers, 0, "no conflict markers of git's");
    }
    return scan;
}

// One side of the merge as text: the shared lines and the side's own parts.
struct Side {
    LinePart part;
    const char* name;
    std::string text;

    bool Takes(LinePart line) const { return line == LinePart::Shared || line == part; }
};

// The line of the marked text that is line sideLine of the side; 0 when the
// side has no such line (the empty text after its last line feed).
std::size_t MarkedLineOf(std::string_view text, const Side& side, std::size_t sideLine) {
    std::size_t count = 0;
    std::size_t found = 0;
    ScanHunks(text, [&](std::string_view, LinePart line, std::size_t number) {
        if (side.Takes(line) && ++count == sideLine) {
            found = number;
        }
    });
    return found;
}

// The side's map, or why it is no whole map, at the line of the marked text.
MarkedResolution ReadSide(std::string_view text, const Side& side, MapCodes& map) {
    const MapParse parse = ParseMapDocument(side.text);
    if (parse.problem != FormatProblem::None) {
        return Problem(MarkerProblem::SideNotAMap, 0,
                       std::string(side.name) + " is " + DescribeNotAMap(parse.problem, false));
    }
    if (const ParseNote* loss = parse.FirstLoss()) {
        const std::size_t line = loss->line == 0 ? 0 : MarkedLineOf(text, side, loss->line);
        const std::string column =
            line != 0 && loss->column != 0 ? FormatText("column %zu: ", loss->column) : "";
        return Problem(MarkerProblem::SideNotAMap, line,
                       std::string(side.name) + " is not a whole map: " + column + loss->text);
    }
    map = parse.map;
    return {};
}

MarkedResolution Resolve(std::string_view text) {
    Side ours{LinePart::Ours, "our side (the hunks' first parts)", {}};
    Side base{LinePart::Base, "the base (the hunks' \"|||||||\" parts)", {}};
    Side theirs{LinePart::Theirs, "their side (the hunks' parts after \"=======\")", {}};
    MarkedResolution resolution =
        ScanHunks(text, [&](std::string_view line, LinePart part, std::size_t) {
            for (Side* side : {&ours, &base, &theirs}) {
                if (side->Takes(part)) {
                    side->text += line;
                }
            }
        });
    if (!resolution.Resolved()) {
        return resolution;
    }
    MarkedMerge& merged = resolution.merged;
    const std::pair<const Side*, MapCodes*> reads[] = {
        {&ours, &merged.ours}, {&theirs, &merged.theirs}, {&base, &merged.base}};
    // Without diff3 there is no base to read.
    for (const auto& [side, map] : std::span(reads).first(merged.diff3 ? 3 : 2)) {
        if (MarkedResolution read = ReadSide(text, *side, *map); !read.Resolved()) {
            return read;
        }
    }
    if (merged.diff3) {
        merged.merge = MergeMaps(merged.base, merged.ours, merged.theirs);
    } else {
        merged.base = merged.ours;
        merged.merge = MergeWithoutBase(merged.ours, merged.theirs);
    }
    return resolution;
}

}  // namespace

MarkedResolution ResolveConflictMarkers(std::string_view text) {
    try {
        return Resolve(text);
    } catch (const std::bad_alloc&) {
        MarkedResolution resolution;
        resolution.problem = MarkerProblem::NotEnoughMemory;
        resolution.why = "not enough memory to rebuild the sides";
        return resolution;
    }
}

bool HoldsConflictMarkers(const EditorMapRead& read) {
    return read.Done() && read.loss && read.loss->loss == CellLoss::ConflictMarkers;
}

MarkedMapRead LoadMarkedMap(MapFile file) {
    const MapFileRead read = ReadMapDocument(file);
    MarkedMapRead marked{EditorReadOf(read, ReadKind::MapDocument)};
    marked.resolution = marked.read.Done()
                            ? ResolveConflictMarkers(read.text)
                            : Problem(MarkerProblem::NoMarkers, 0, "the file was not read");
    return marked;
}
