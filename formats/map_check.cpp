#include "formats/map_check.h"

#include <cstdio>
#include <cstring>

#include "core/map_grid.h"
#include "formats/line_table.h"
#include "formats/map_document.h"
#include "formats/page_export.h"
#include "formats/page_import.h"
#include "formats/text_file.h"

namespace {

// Characters are reported one by one up to this many of each kind, then counted.
constexpr int CHARACTER_REPORTS = 20;

std::string Format(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string DescribeByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    if (value == ' ') {
        return "a blank";
    }
    if (value > ' ' && value < 0x7f) {
        return Format("'%c'", byte);
    }
    return Format("byte 0x%02X", value);
}

// The reads the editor would refuse before looking at the content.
bool ReadForCheck(FilePath path, std::vector<CheckFinding>& findings) {
    if (!ReadFileLines(path)) {
        findings.push_back({0, 0, "cannot be opened for reading: the editor reports it missing"});
        return false;
    }
    if (InputBeyondLimits) {
        findings.push_back({0, 0,
                            "does not fit the line table (lines of at most 299 bytes, at most "
                            "2000 lines, nothing from byte 590,000 on): the editor refuses it"});
        return false;
    }
    return true;
}

// The text behind the last line feed is an empty line that holds no row.
bool RowLineMissing(int index) {
    return index >= LineTable.count ||
           (index == LineTable.count - 1 && LineTable.lines[index][0] == '\0');
}

void CheckRowCharacters(int row, int index, int length, std::vector<CheckFinding>& findings,
                        int& outside, int& unpaged) {
    const char* line = LineTable.lines[index];
    for (int column = 0; column < length && column < MAP_COLUMNS; ++column) {
        const TileCode code = CodeOfCharacter(line[column]);
        if (code == 0 && line[column] != CodeAlphabet[0]) {
            if (++outside <= CHARACTER_REPORTS) {
                findings.push_back({index + 1, column + 1,
                                    DescribeByte(line[column]) +
                                        Format(" is not a tile code: map column %d, row %d "
                                               "loads as code 0",
                                               column, row)});
            }
        } else if (code >= FIRST_CODE_NOT_ON_PAGE) {
            if (++unpaged <= CHARACTER_REPORTS) {
                findings.push_back(
                    {index + 1, column + 1,
                     Format("'%c' (code %d) at map column %d, row %d cannot go into a page: "
                            "the export writes '.'",
                            line[column], code, column, row)});
            }
        }
    }
}

void CheckRows(int firstRow, std::vector<CheckFinding>& findings) {
    int outside = 0;
    int unpaged = 0;
    for (int row = 0; row < MAP_ROWS; ++row) {
        const int index = firstRow + row;
        if (RowLineMissing(index)) {
            findings.push_back({0, 0,
                                Format("rows %d to 29 are missing after the \"mapdata =\" line: "
                                       "they load as code 0",
                                       row)});
            break;
        }
        const char* line = LineTable.lines[index];
        auto length = static_cast<int>(std::strlen(line));
        // A CR before the line feed is ignored by the load like anything past column 179.
        if (length > 0 && line[length - 1] == '\r') {
            --length;
        }
        if (length < MAP_COLUMNS) {
            findings.push_back({index + 1, 0,
                                Format("row %d has %d characters: columns %d to 179 load as "
                                       "code 0",
                                       row, length, length)});
        } else if (length > MAP_COLUMNS) {
            findings.push_back({index + 1, MAP_COLUMNS + 1,
                                Format("row %d has %d characters: those after column 179 are "
                                       "ignored",
                                       row, length)});
        }
        CheckRowCharacters(row, index, length, findings, outside, unpaged);
    }
    if (outside > CHARACTER_REPORTS) {
        findings.push_back({0, 0,
                            Format("%d more characters outside the alphabet load as code 0",
                                   outside - CHARACTER_REPORTS)});
    }
    if (unpaged > CHARACTER_REPORTS) {
        findings.push_back({0, 0,
                            Format("%d more cells hold codes 66 to 69, which a page cannot carry",
                                   unpaged - CHARACTER_REPORTS)});
    }
}

// Findings for one key: missing, on several lines, without a value, or short.
// Gives false when no line holds the key.
bool CheckPageKey(int stripe, int row, std::vector<CheckFinding>& findings) {
    char key[PAGE_KEY_BYTES];
    const int keyLength = FormatPageKey(key, stripe, row);
    std::string lines;
    int matches = 0;
    int lastMatch = -1;
    int deciding = -1;
    int valueStart = -1;
    for (int i = 0; i < LineTable.count; ++i) {
        if (FindPageKey(LineTable.lines[i], key, keyLength) < 0) {
            continue;
        }
        lines += (matches++ > 0 ? ", " : "") + std::to_string(i + 1);
        lastMatch = i;
        const int start = FindValueStart(LineTable.lines[i], keyLength);
        if (start >= 0) {
            deciding = i;
            valueStart = start;
        }
    }
    const int firstColumn = stripe * STRIPE_COLUMNS;
    const std::string cells =
        Format("row %d, columns %d to %d", row, firstColumn, firstColumn + STRIPE_COLUMNS - 1);
    const std::string name = Format("map%d-%d", stripe, row);
    if (matches == 0) {
        findings.push_back({0, 0, "no line holds " + name + ": " + cells + " load as code 0"});
        return false;
    }
    if (deciding < 0) {
        findings.push_back({lastMatch + 1, 0,
                            name + " has no value (fewer than two equals signs after it): " +
                                cells + " load as code 0"});
        return true;
    }
    if (matches > 1) {
        findings.push_back({deciding + 1, 0,
                            name + " is on lines " + lines + ": the value on line " +
                                std::to_string(deciding + 1) + " is used"});
    }
    const char* line = LineTable.lines[deciding];
    int length = 0;
    while (length < STRIPE_COLUMNS && LineByteAt(line, valueStart + length) != '\0' &&
           LineByteAt(line, valueStart + length) != '"') {
        ++length;
    }
    if (length < STRIPE_COLUMNS) {
        findings.push_back({deciding + 1, valueStart + 1,
                            Format("the value of %s has %d characters: the other %d cells of ",
                                   name.c_str(), length, STRIPE_COLUMNS - length) +
                                cells + " take code 0 or what follows on the line"});
    }
    return true;
}

}  // namespace

std::vector<CheckFinding> CheckMapDocument(FilePath path) {
    std::vector<CheckFinding> findings;
    if (!ReadForCheck(path, findings)) {
        return findings;
    }
    const bool typed = FindMarkerLine(MAPTYPE_MARKER) != 0;
    const int firstRow = FindMarkerLine(MAPDATA_MARKER);
    if (!typed) {
        findings.push_back(
            {0, 0, "no line starts with \"maptype = pelio\": the editor refuses the document"});
    }
    if (firstRow == 0) {
        findings.push_back(
            {0, 0, "no line starts with \"mapdata =\": the editor refuses the document"});
    }
    if (typed && firstRow != 0) {
        CheckRows(firstRow, findings);
    }
    return findings;
}

std::vector<CheckFinding> CheckPage(FilePath path) {
    std::vector<CheckFinding> findings;
    if (!ReadForCheck(path, findings)) {
        return findings;
    }
    if (FindMarkerLine(PAGE_TAG) == 0) {
        findings.push_back({0, 0, "no line starts with \"<HTML>\": the editor refuses the page"});
        return findings;
    }
    std::vector<CheckFinding> keyFindings;
    bool anyKey = false;
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            anyKey = CheckPageKey(stripe, row, keyFindings) || anyKey;
        }
    }
    if (!anyKey) {
        findings.push_back({0, 0, "no line holds any map key: the whole map loads as code 0"});
        return findings;
    }
    findings.insert(findings.end(), keyFindings.begin(), keyFindings.end());
    return findings;
}
