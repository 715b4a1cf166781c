// What kvdedit's command line asks for: start as usual, start on a file, or
// print something and end without a window.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class EditorStart {
    Empty,       // no arguments: the empty map, as always
    OnFile,      // one file to open
    Help,        // print the usage on standard output and end
    Version,     // print the version on standard output and end
    WrongUsage,  // print the problem and the usage on standard error, end with status 2
};

struct EditorCommandLine {
    EditorStart start = EditorStart::Empty;
    std::string file;     // for OnFile: the name as the system gave it
    std::string problem;  // for WrongUsage
    // For Empty and OnFile: Qt's own options with their values, in order, for QApplication.
    std::vector<std::string> qtOptions;
};

// The usage text, ending in a line end.
extern const std::string_view EDITOR_USAGE;

// The arguments after the program's name. "--help" and "--version" are our
// only options, and take precedence over file names; the options that Qt's
// QApplication reads (-style NAME, -platform NAME, -reverse, ...) are kept
// for Qt. "--" ends the options, so that a file whose name begins with "-"
// can be named.
EditorCommandLine ParseEditorCommandLine(std::span<const char* const> arguments);
