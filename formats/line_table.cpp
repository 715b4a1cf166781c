#include "formats/line_table.h"

#include <cstring>

LineTable SplitLines(std::string_view text) {
    text = text.substr(0, std::min(text.size(), text.find('\0')));
    LineTable lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void JoinLineRange(const LineTable& lines, std::size_t first, std::size_t end,
                   std::string& output) {
    for (std::size_t i = first; i < end; ++i) {
        output += lines[i];
        output += '\n';
    }
}

bool LineStartsWith(std::string_view pattern, std::string_view line) {
    return line.starts_with(pattern);
}

std::size_t FindMarkerLine(const LineTable& lines, std::string_view pattern) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (LineStartsWith(pattern, lines[i])) {
            return i + 1;
        }
    }
    return 0;
}
