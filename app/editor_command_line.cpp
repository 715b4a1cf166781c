// kvdedit's command line, apart from the program so that it is tested alone.
#include "app/editor_command_line.h"

#include <vector>

const std::string_view EDITOR_USAGE =
    "Usage: kvdedit [FILE]\n"
    "       kvdedit --help | --version\n"
    "Starts the map editor in FILE's folder, where the tile sheet pt_edit.bmp and\n"
    "the template pelio.kvt are read, and opens FILE as File > Open does. Without\n"
    "FILE it starts in the current folder on an empty map.\n";

EditorCommandLine ParseEditorCommandLine(std::span<const char* const> arguments) {
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    std::vector<std::string_view> files;
    for (const std::string_view argument : arguments) {
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            if (argument.empty()) {
                return {EditorStart::WrongUsage, {}, "an empty file name"};
            }
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else {
            return {EditorStart::WrongUsage, {}, "unknown option " + std::string(argument)};
        }
    }
    if (help) {
        return {EditorStart::Help, {}, {}};
    }
    if (version) {
        return {EditorStart::Version, {}, {}};
    }
    if (files.size() > 1) {
        return {EditorStart::WrongUsage, {}, "more than one file named"};
    }
    if (files.empty()) {
        return {};
    }
    return {EditorStart::OnFile, std::string(files.front()), {}};
}
