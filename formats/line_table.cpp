/*
 * Walks a text line by line, keeping only positions; FindMarkerLine uses the walk to give the
 * number and byte range of the first line that starts with a pattern.
 */
#include "formats/line_table.h"

std::string_view TextBeforeZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::optional<std::string_view> LineWalk::Next() {
    if (next_ > text_.size()) {
        return std::nullopt;
    }
    start_ = next_;
    ++number_;
    const std::size_t end = text_.find('\n', start_);
    // One past the size marks the end, so for "a\n" Next gives "a", then "", then nothing.
    next_ = end == std::string_view::npos ? text_.size() + 1 : end + 1;
    return text_.substr(start_, (end == std::string_view::npos ? text_.size() : end) - start_);
}

bool LineStartsWith(std::string_view pattern, std::string_view line) {
    return line.starts_with(pattern);
}

std::optional<MarkerLine> FindMarkerLine(std::string_view text, std::string_view pattern) {
    LineWalk lines(text);
    while (const std::optional<std::string_view> line = lines.Next()) {
        if (LineStartsWith(pattern, *line)) {
            return MarkerLine{lines.Number(), lines.Start(), lines.Start() + line->size()};
        }
    }
    return std::nullopt;
}
