// git's conflict markers resolved on any bytes: a text that resolves is one
// that Open reads as git's unfinished merge, its sides hold only the 70
// codes, and each conflict is a cell that the merge's rule leaves open,
// keeping ours' code, while every other cell is settled.
#include "core/map_merge.h"
#include "formats/conflict_markers.h"
#include "formats/map_document.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = InputText(data, size);
    const MarkedResolution resolution = ResolveConflictMarkers(text);
    Require(resolution.Resolved() == resolution.why.empty(),
            "a refusal says why, a merge does not");
    if (!resolution.Resolved()) {
        return 0;
    }
    const MapParse read = ParseMapDocument(text);
    Require(read.problem == FormatProblem::None && read.FirstLoss() != nullptr &&
                read.FirstLoss()->loss == CellLoss::ConflictMarkers,
            "a text that resolves reads as git's markers first");
    const MarkedMerge& merged = resolution.merged;
    Require(merged.hunks > 0, "a merge comes from hunks");
    Require(HoldsOnlyTileCodes(merged.ours) && HoldsOnlyTileCodes(merged.theirs) &&
                HoldsOnlyTileCodes(merged.base),
            "the sides hold only the 70 codes");
    Require(merged.diff3 || merged.base == merged.ours, "without diff3 the base is ours");
    MapCodes open{};
    for (const CellConflict& conflict : merged.merge.conflicts) {
        const std::size_t cell = CellIndex(conflict.column, conflict.row);
        Require(conflict.base == merged.base[cell] && conflict.ours == merged.ours[cell] &&
                    conflict.theirs == merged.theirs[cell],
                "a conflict names the sides' codes of its cell");
        Require(conflict.ours != conflict.theirs, "a conflict's sides differ");
        Require(
            !merged.diff3 || (conflict.base != conflict.ours && conflict.base != conflict.theirs),
            "with a base, a conflict is a cell both sides changed");
        Require(merged.merge.map[cell] == conflict.ours, "a conflict keeps ours' code");
        open[cell] = 1;
    }
    for (std::size_t cell = 0; cell < open.size(); ++cell) {
        const TileCode taken = merged.merge.map[cell];
        Require(open[cell] != 0 || taken == merged.ours[cell] || taken == merged.theirs[cell],
                "a settled cell takes one side's code");
        Require(open[cell] != 0 || merged.diff3 || merged.ours[cell] == merged.theirs[cell],
                "without a base, only cells equal on both sides are settled");
    }
    return 0;
}
