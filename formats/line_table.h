// The one line table and the two text buffers through which every text file
// passes. Text is bytes: nothing is converted, and a line ends only at a line
// feed or a zero byte.
#pragma once

#include <cstdint>

inline constexpr int LINE_SLOTS = 2000;
inline constexpr int LINE_SLOT_BYTES = 300;  // 299 characters and the terminating zero
inline constexpr int TEXT_BUFFER_BYTES = 600000;
inline constexpr int SPLIT_LIMIT = 590000;  // no line starting at this offset or later is taken

struct LineTableState {
    std::int32_t count;
    // The slot AppendLine writes next; also receives FindMarkerLine's result.
    std::int32_t cursor;
    // Every fill starts by zeroing all slots, so zero bytes follow each line.
    char lines[LINE_SLOTS][LINE_SLOT_BYTES];
};

extern LineTableState LineTable;
extern char InputText[TEXT_BUFFER_BYTES];
extern char OutputText[TEXT_BUFFER_BYTES];

// Set by SplitLines when bytes of the text had to be left out: a line longer
// than 299 characters (the rest of it), a line beyond the 2000th, or text
// after the split limit. The file operations refuse such a file rather than
// work on part of it.
extern bool InputBeyondLimits;

void ResetLineTable();

// Writes text into slot cursor. Callers append at most 2000 lines of at most
// 299 characters, after ResetLineTable.
void AppendLine(const char* text);

// Replaces the table by the lines of InputText: a line feed ends a line, a
// zero byte ends the text, and the text after a final line feed is one more
// (empty) line.
void SplitLines();

// OutputText := the lines first to end - 1, each followed by one line feed.
// False when they do not all fit in OutputText with its terminating zero;
// OutputText then holds the whole lines that fit.
bool JoinLineRange(int first, int end);
bool JoinLines();

// Like JoinLineRange, but after the text already in OutputText.
bool AppendLineRange(int first, int end);

// True when line begins with every byte of pattern; case-sensitive.
bool LineStartsWith(const char* pattern, const char* line);

// The number of the first line starting with pattern, plus one; 0 when none
// does. The result is also left in cursor.
int FindMarkerLine(const char* pattern);
