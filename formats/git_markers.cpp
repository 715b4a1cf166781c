// Recognising git's conflict marker lines.
#include "formats/git_markers.h"

// A CR left by a CRLF line end is dropped first, so "=======\r" still counts as a whole separator.
GitMarker GitMarkerOf(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    struct Known {
        std::string_view text;
        GitMarker marker;
    };
    static constexpr Known KNOWN[] = {
        {"<<<<<<<", GitMarker::Ours},
        {"|||||||", GitMarker::Base},
        {"=======", GitMarker::Separator},
        {">>>>>>>", GitMarker::Theirs},
    };
    for (const Known& known : KNOWN) {
        if (!line.starts_with(known.text)) {
            continue;
        }
        const std::size_t length = known.text.size();
        // The marker must fill the line or be followed by a blank, and the separator takes no
        // label; "<<<<<<<<" and "======= x" both give None.
        if (line.size() == length ||
            (known.marker != GitMarker::Separator && line[length] == ' ')) {
            return known.marker;
        }
    }
    return GitMarker::None;
}
