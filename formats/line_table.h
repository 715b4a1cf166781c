// The lines of a text, walked one at a time. Text is bytes: nothing is
// converted, a line ends only at a line feed, and a zero byte ends the text.
// Nothing is kept per line, so a text of millions of lines costs no more
// memory than the text itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// No text file larger than this is read: the formats refuse it.
inline constexpr std::size_t MAX_TEXT_FILE_BYTES = 16 * 1024 * 1024;

// The text before its first zero byte.
std::string_view TextBeforeZero(std::string_view text);

// Gives the lines of a text in order: a line feed ends a line, a zero byte
// ends the text, and the text after the last line feed is one more line,
// empty when the text ends with a line feed. Every text gives at least one line.
class LineWalk {
  public:
    explicit LineWalk(std::string_view text) : text_(TextBeforeZero(text)) {}

    // The next line without its line feed, or nothing after the last line.
    std::optional<std::string_view> Next();
    // The number of the line Next gave last, counted from 1.
    std::size_t Number() const { return number_; }
    // Where in the text the line Next gave last starts.
    std::size_t Start() const { return start_; }
    // True when the line Next gave last has no line feed after it.
    bool IsLast() const { return next_ > text_.size(); }

  private:
    std::string_view text_;
    std::size_t next_ = 0;
    std::size_t start_ = 0;
    std::size_t number_ = 0;
};

// True when line begins with every byte of pattern; case-sensitive.
bool LineStartsWith(std::string_view pattern, std::string_view line);

// The first line that starts with pattern: its number (from 1), and where it
// starts and ends in the text (its end is its line feed, or the text's end).
struct MarkerLine {
    std::size_t number;
    std::size_t start;
    std::size_t end;
};
std::optional<MarkerLine> FindMarkerLine(std::string_view text, std::string_view pattern);
