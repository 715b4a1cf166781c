/*
 * Renders a map as one "column,row character" line per cell for git's textconv, and for a file
 * that is no whole map gives the reason line followed by its raw bytes.
 */
#include "formats/map_cells.h"

std::string MapCellsText(const MapCodes& map) {
    std::string text;
    text.reserve(static_cast<std::size_t>(MAP_CELL_COUNT) * 10);
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            text += std::to_string(column);
            text += ',';
            text += std::to_string(row);
            text += ' ';
            text += CodeAlphabet[map[CellIndex(column, row)]];
            text += '\n';
        }
    }
    return text;
}

std::string FileCellsText(const MapFileRead& read, bool page) {
    // A read that succeeded can still have lost cells, so WhyNotWhole is asked; a refused read
    // gets its format problem instead.
    const std::string why = read.outcome.Succeeded() ? read.parse.WhyNotWhole()
                                                     : DescribeNotAMap(read.outcome.format, page);
    if (why.empty()) {
        return MapCellsText(read.parse.map);
    }
    const bool cut = read.outcome.format == FormatProblem::TooLarge;
    return "kvdtool cells: " + why +
           (cut ? "; its first 16 MiB follow as they are\n" : "; its lines follow as they are\n") +
           read.text;
}
