#include "formats/line_table.h"

#include <cassert>
#include <cstring>

LineTableState LineTable{};
char InputText[TEXT_BUFFER_BYTES]{};
char OutputText[TEXT_BUFFER_BYTES]{};
bool InputBeyondLimits = false;

void ResetLineTable() {
    std::memset(LineTable.lines, 0, sizeof LineTable.lines);
    LineTable.count = 0;
    LineTable.cursor = 0;
}

void AppendLine(const char* text) {
    assert(LineTable.cursor >= 0 && LineTable.cursor < LINE_SLOTS);
    assert(std::strlen(text) < LINE_SLOT_BYTES);
    std::memcpy(LineTable.lines[LineTable.cursor], text, strnlen(text, LINE_SLOT_BYTES - 1));
    ++LineTable.cursor;
    ++LineTable.count;
}

void SplitLines() {
    ResetLineTable();
    InputBeyondLimits = false;
    int offset = 0;
    while (true) {
        char* slot = LineTable.lines[LineTable.cursor];
        int length = 0;
        while (offset < TEXT_BUFFER_BYTES && InputText[offset] != '\n' &&
               InputText[offset] != '\0') {
            if (length < LINE_SLOT_BYTES - 1) {
                slot[length++] = InputText[offset];
            } else {
                InputBeyondLimits = true;
            }
            ++offset;
        }
        ++LineTable.cursor;
        ++LineTable.count;
        // A line that runs to the end of the buffer started before the split
        // limit and so is far over the line length, which is flagged above.
        if (offset == TEXT_BUFFER_BYTES || InputText[offset++] == '\0') {
            return;
        }
        if (offset >= SPLIT_LIMIT || LineTable.cursor == LINE_SLOTS) {
            if (offset < TEXT_BUFFER_BYTES && InputText[offset] != '\0') {
                InputBeyondLimits = true;
            }
            return;
        }
    }
}

bool AppendLineRange(int first, int end) {
    assert(first >= 0 && end <= LINE_SLOTS);
    std::size_t length = strnlen(OutputText, TEXT_BUFFER_BYTES);
    for (int i = first; i < end; ++i) {
        const char* line = LineTable.lines[i];
        const std::size_t lineLength = strnlen(line, LINE_SLOT_BYTES);
        // The line, its line feed and the terminating zero must all fit.
        if (length + lineLength + 2 > TEXT_BUFFER_BYTES) {
            return false;
        }
        std::memcpy(OutputText + length, line, lineLength);
        length += lineLength;
        OutputText[length++] = '\n';
    }
    OutputText[length] = '\0';
    return true;
}

bool JoinLineRange(int first, int end) {
    std::memset(OutputText, 0, sizeof OutputText);
    return AppendLineRange(first, end);
}

bool JoinLines() {
    return JoinLineRange(0, LineTable.count);
}

bool LineStartsWith(const char* pattern, const char* line) {
    for (int i = 0; pattern[i] != '\0'; ++i) {
        if (pattern[i] != line[i]) {
            return false;
        }
    }
    return true;
}

int FindMarkerLine(const char* pattern) {
    LineTable.cursor = 0;
    for (int i = 0; i < LineTable.count; ++i) {
        if (LineStartsWith(pattern, LineTable.lines[i])) {
            LineTable.cursor = i + 1;
            break;
        }
    }
    return LineTable.cursor;
}
