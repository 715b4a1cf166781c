#include "formats/page_import.h"

#include <cstdio>
#include <cstring>

#include "core/map_grid.h"
#include "formats/file_warning.h"
#include "formats/line_table.h"
#include "formats/page_export.h"
#include "formats/text_file.h"

namespace {

// Row r gathers the three stripes' values of map row r.
char AssemblyRows[MAP_ROWS][MAP_COLUMNS];

void TakeValue(int stripe, int row) {
    char key[PAGE_KEY_BYTES];
    const int keyLength = FormatPageKey(key, stripe, row);
    for (int i = 0; i < LineTable.count; ++i) {
        const char* line = LineTable.lines[i];
        if (FindPageKey(line, key, keyLength) < 0) {
            continue;
        }
        const int valueStart = FindValueStart(line, keyLength);
        if (valueStart < 0) {
            continue;
        }
        // A later line with the same key overwrites this one.
        for (int j = 0; j < STRIPE_COLUMNS; ++j) {
            AssemblyRows[row][stripe * STRIPE_COLUMNS + j] = LineByteAt(line, valueStart + j);
        }
    }
}

}  // namespace

bool IsPageName(std::string_view name) {
    return !name.empty() && name.back() == 'l';
}

int FormatPageKey(char (&key)[PAGE_KEY_BYTES], int stripe, int row) {
    return std::snprintf(key, sizeof key, "map%d-%d\"", stripe, row);
}

int FindPageKey(const char* line, const char* key, int keyLength) {
    const auto lineLength = static_cast<int>(strnlen(line, LINE_SLOT_BYTES));
    for (int position = 0; position + keyLength < lineLength; ++position) {
        if (std::memcmp(line + position, key, static_cast<std::size_t>(keyLength)) == 0) {
            return position;
        }
    }
    return -1;
}

int FindValueStart(const char* line, int keyLength) {
    int equalsSigns = 0;
    for (int position = keyLength + 1; LineByteAt(line, position) != '\0'; ++position) {
        if (line[position] == '=' && ++equalsSigns == 2) {
            return LineByteAt(line, position + 2) == '"' ? position + 3 : position + 2;
        }
    }
    return -1;
}

// A line holds at most 299 characters, so a value may start near its end and
// run past the slot: what lies there reads as the zero bytes behind a line.
char LineByteAt(const char* line, int position) {
    return position < LINE_SLOT_BYTES ? line[position] : '\0';
}

bool ImportPage() {
    return ImportPageFrom(WorkPathFile());
}

bool ImportPageFrom(FilePath path) {
    if (!ReadWholeFileLines(path)) {
        return false;
    }
    if (FindMarkerLine(PAGE_TAG) == 0) {
        ShowFileWarning(MSG_WRONG_FORMAT);
        return false;
    }
    std::memset(AssemblyRows, 0, sizeof AssemblyRows);
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            TakeValue(stripe, row);
        }
    }
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            MapCell(column, row) = CodeOfCharacter(AssemblyRows[row][column]);
        }
    }
    return true;
}
