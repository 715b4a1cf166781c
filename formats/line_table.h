// Text split into lines, and the lines joined into text again. Text is bytes:
// nothing is converted, a line ends only at a line feed, and a zero byte ends
// the text. Lines are views into the text they were split from, of any length
// and any number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// No text file larger than this is read: the formats refuse it.
inline constexpr std::size_t MAX_TEXT_FILE_BYTES = 16 * 1024 * 1024;

using LineTable = std::vector<std::string_view>;

// The lines of text: a line feed ends a line, a zero byte ends the text, and
// the text after the last line feed is one more line, empty when the text ends
// with a line feed. Every text gives at least one line.
LineTable SplitLines(std::string_view text);

// Appends lines first to end - 1 to output, each followed by one line feed.
void JoinLineRange(const LineTable& lines, std::size_t first, std::size_t end, std::string& output);

// True when line begins with every byte of pattern; case-sensitive.
bool LineStartsWith(std::string_view pattern, std::string_view line);

// The number of the first line starting with pattern, plus one; 0 when none does.
std::size_t FindMarkerLine(const LineTable& lines, std::string_view pattern);
