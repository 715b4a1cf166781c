// What kvdedit's command line asks for: start as usual, start on a file,
// start as git's merge tool, or print something and end without a window.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class EditorStart {
    Empty,       // no arguments: the empty map, as always
    OnFile,      // one file to open
    Merge,       // --merge BASE LOCAL REMOTE MERGED, as git's merge tool
    Help,        // print the usage on standard output and end
    Version,     // print the version on standard output and end
    WrongUsage,  // print the problem and the usage on standard error, end with status 2
};

struct EditorCommandLine {
    EditorStart start = EditorStart::Empty;
    std::string file;     // for OnFile and Merge (MERGED): the name as the system gave it
    std::string problem;  // for WrongUsage
    // For Empty, OnFile and Merge: Qt's own options with their values, in order, for QApplication.
    std::vector<std::string> qtOptions;
    // For Merge: BASE, LOCAL and REMOTE, as the system gave them.
    std::vector<std::string> mergeSides;
};

// The usage text, ending in a line end.
extern const std::string_view EDITOR_USAGE;

// The arguments after the program's name. "--help" and "--version" take
// precedence over file names; "--merge" takes the four names after it,
// whatever they begin with, and no other file; the options that Qt's
// QApplication reads (-style NAME, -platform NAME, -reverse, ...) are kept
// for Qt. "--" ends the options, so that a file whose name begins with "-"
// can be named.
EditorCommandLine ParseEditorCommandLine(std::span<const char* const> arguments);
