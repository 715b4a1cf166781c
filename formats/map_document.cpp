#include "formats/map_document.h"

#include "formats/file_warning.h"
#include "formats/line_table.h"
#include "formats/text_file.h"

bool SaveMapDocument() {
    return SaveMapDocumentTo(WorkPathFile());
}

bool SaveMapDocumentTo(FilePath path) {
    ResetLineTable();
    AppendLine("systemtype = vokkel");
    AppendLine("");
    AppendLine(MAPTYPE_MARKER);
    AppendLine("");
    AppendLine(MAPDATA_MARKER);
    for (int row = 0; row < MAP_ROWS; ++row) {
        char line[MAP_COLUMNS + 1] = {};
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            line[column] = CodeAlphabet[MapCell(column, row)];
        }
        AppendLine(line);
    }
    JoinLines();
    if (!WriteOutputText(path)) {
        ShowFileWarning(MSG_WRITE_FAILED);
        return false;
    }
    return true;
}

bool LoadMapDocument() {
    return LoadMapDocumentFrom(WorkPathFile());
}

bool LoadMapDocumentFrom(FilePath path) {
    if (!ReadWholeFileLines(path)) {
        return false;
    }
    if (FindMarkerLine(MAPTYPE_MARKER) == 0) {
        ShowFileWarning(MSG_WRONG_FORMAT);
        return false;
    }
    const int firstRow = FindMarkerLine(MAPDATA_MARKER);
    if (firstRow == 0) {
        ShowFileWarning(MSG_WRONG_FORMAT);
        return false;
    }
    // Lines past the last one, and bytes past the end of a line, are zero
    // bytes and so decode to code 0.
    static constexpr char NO_LINE[LINE_SLOT_BYTES] = {};
    for (int row = 0; row < MAP_ROWS; ++row) {
        const int index = firstRow + row;
        const char* line = index < LineTable.count ? LineTable.lines[index] : NO_LINE;
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            MapCell(column, row) = CodeOfCharacter(line[column]);
        }
    }
    return true;
}
