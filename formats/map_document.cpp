// The map document: its fixed text, and its parse with notes on the cells the
// text does not spell.
#include "formats/map_document.h"

#include <algorithm>
#include <array>

#include "formats/git_markers.h"
#include "formats/line_table.h"
#include "formats/page_export.h"

namespace {

void NoteRowLength(std::size_t lineNumber, int row, std::string_view line, NoteTaker& notes) {
    // A CR before the line feed is ignored like anything past column 179.
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    if (line.size() < MAP_COLUMNS) {
        notes.AddLostCells(
            lineNumber, 0,
            FormatText("row %d has %zu characters: columns %zu to 179 load as code 0", row,
                       line.size(), line.size()),
            CellLoss::ShortRow);
    } else if (line.size() > MAP_COLUMNS) {
        notes.Add(lineNumber, MAP_COLUMNS + 1,
                  FormatText("row %d has %zu characters: those after column 179 are ignored", row,
                             line.size()));
    }
}

// The code of every byte value, asked of the core once a parse instead of
// once for each of the 5,400 cells: the decoding is a call into core/.
using CodeTable = std::array<TileCode, 256>;

CodeTable CodesOfBytes() {
    CodeTable codes{};
    for (std::size_t byte = 0; byte < codes.size(); ++byte) {
        codes[byte] = CodeOfCharacter(static_cast<char>(static_cast<unsigned char>(byte)));
    }
    return codes;
}

// A cell whose byte is no tile code, or whose code a page cannot carry.
void NoteCell(std::size_t lineNumber, int column, int row, char byte, TileCode code,
              NoteTaker& notes) {
    const std::size_t at = static_cast<std::size_t>(column) + 1;
    if (code == 0) {
        notes.AddOutsideAlphabet(lineNumber, at, byte, column, row);
    } else {
        notes.AddNotOnPage(lineNumber, at, code, column, row);
    }
}

// The first of git's conflict marker lines (formats/git_markers.h): a file
// holding one is no map but the unfinished merge of two, whose rows shift by
// the marker lines. Its number from 1, or 0 for none.
std::size_t FirstConflictMarker(std::string_view text) {
    LineWalk lines(text);
    while (const std::optional<std::string_view> line = lines.Next()) {
        if (GitMarkerOf(*line) != GitMarker::None) {
            return lines.Number();
        }
    }
    return 0;
}

}  // namespace

std::string MapDocumentText(const MapCodes& map) {
    std::string text;
    text.reserve(MAP_DOCUMENT_BYTES);
    text += "systemtype = vokkel\n\n";
    text += MAPTYPE_MARKER;
    text += "\n\n";
    text += MAPDATA_MARKER;
    text += '\n';
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            text += CodeAlphabet[map[CellIndex(column, row)]];
        }
        text += '\n';
    }
    return text;
}

MapParse ParseMapDocument(std::string_view text) {
    MapParse parse;
    if (!FindMarkerLine(text, MAPTYPE_MARKER)) {
        parse.problem = FormatProblem::NoMaptypeLine;
        return parse;
    }
    const std::optional<MarkerLine> mapdata = FindMarkerLine(text, MAPDATA_MARKER);
    if (!mapdata) {
        parse.problem = FormatProblem::NoMapdataLine;
        return parse;
    }
    LineWalk lines(text.substr(mapdata->start));
    lines.Next();
    NoteTaker notes(parse.notes);
    const CodeTable codes = CodesOfBytes();
    if (const std::size_t marker = FirstConflictMarker(text); marker != 0) {
        notes.AddLostCells(marker, 0,
                           "a conflict marker of git's: the file holds an unfinished merge of "
                           "two maps, whose rows the marker lines shift",
                           CellLoss::ConflictMarkers);
    }
    bool rowsMissing = false;
    for (int row = 0; row < MAP_ROWS; ++row) {
        const std::optional<std::string_view> next = rowsMissing ? std::nullopt : lines.Next();
        const std::size_t lineNumber = mapdata->number + static_cast<std::size_t>(row) + 1;
        // The text behind the last line feed is an empty line that holds no row.
        if (!rowsMissing && (!next || (lines.IsLast() && next->empty()))) {
            rowsMissing = true;
            notes.AddLostCells(
                0, 0,
                FormatText("rows %d to 29 are missing after the \"mapdata =\" line: they "
                           "load as code 0",
                           row),
                CellLoss::MissingRows);
        }
        // Missing lines and the columns past a line's end give code 0.
        const std::string_view line = next.value_or(std::string_view());
        if (!rowsMissing) {
            NoteRowLength(lineNumber, row, line, notes);
        }
        const int spelled = static_cast<int>(std::min<std::size_t>(line.size(), MAP_COLUMNS));
        // A CR that ends the line within the row is its line end, not a cell to note.
        const int noted =
            line.size() <= static_cast<std::size_t>(MAP_COLUMNS) && line.ends_with('\r')
                ? spelled - 1
                : spelled;
        for (int column = 0; column < spelled; ++column) {
            const char byte = line[static_cast<std::size_t>(column)];
            const TileCode code = codes[static_cast<unsigned char>(byte)];
            parse.map[CellIndex(column, row)] = code;
            if (column < noted &&
                (code == 0 ? byte != CodeAlphabet[0] : code >= FIRST_CODE_NOT_ON_PAGE)) {
                NoteCell(lineNumber, column, row, byte, code, notes);
            }
        }
        for (int column = spelled; column < MAP_COLUMNS; ++column) {
            parse.map[CellIndex(column, row)] = codes[0];
        }
    }
    notes.Finish();
    return parse;
}
