// The lines that git writes around the sides of a conflict it left in a text
// file: "<<<<<<< ours", "||||||| base" (the diff3 style), "=======" and
// ">>>>>>> theirs", each a whole line at git's default length of seven.
#pragma once

#include <string_view>

enum class GitMarker {
    None,
    Ours,       // "<<<<<<<", opens a hunk; its side comes first
    Base,       // "|||||||", the common ancestor's side (diff3)
    Separator,  // "=======", their side follows
    Theirs,     // ">>>>>>>", closes the hunk
};

// Which marker a line is, given without its line feed; a CR before the line
// feed is ignored, as the map reader does. The three labelled markers may
// stand alone or carry a label after one blank; the separator never has one.
GitMarker GitMarkerOf(std::string_view line);
