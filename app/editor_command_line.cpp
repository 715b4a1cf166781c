// kvdedit's command line, apart from the program so that it is tested alone.
#include "app/editor_command_line.h"

#include <algorithm>

// The usage text main prints on standard output for --help, and on standard error after the
// problem for a wrong usage; its list of Qt options spells the same names as the tables below.
const std::string_view EDITOR_USAGE =
    "Usage: kvdedit [QT-OPTION]... [FILE]\n"
    "       kvdedit [QT-OPTION]... --merge BASE LOCAL REMOTE MERGED\n"
    "       kvdedit --help | --version\n"
    "Starts the map editor in FILE's folder, where the tile sheet pt_edit.bmp and\n"
    "the template pelio.kvt are read, and opens FILE as File > Open does. Without\n"
    "FILE it starts in the current folder on an empty map.\n"
    "With --merge, as git's merge tool, it opens the cell-by-cell merge of LOCAL\n"
    "and REMOTE from BASE as the map of MERGED's folder named MERGED, with its\n"
    "conflicts to choose; it ends with status 0 once MERGED was saved, and with 1,\n"
    "MERGED untouched, when it was not.\n"
    "Qt's own options go to Qt: -style NAME, -stylesheet FILE, -platform NAME,\n"
    "-platformtheme NAME, -platformpluginpath DIR, -plugin NAME, -reverse,\n"
    "-qwindowgeometry WxH+X+Y, -qwindowtitle TITLE, -qwindowicon FILE, -session ID,\n"
    "-widgetcount, -testability, -qmljsdebugger=ARGS and, with X11, -display DISPLAY,\n"
    "-geometry WxH+X+Y, -title TITLE, -icon FILE, -name NAME, -visual ID, -nograb,\n"
    "-dograb. See kvdedit(1).\n";

namespace {

// What Qt 6's QApplication and its xcb platform read from the command line,
// each as Qt spells it; Qt ignores the rest, so anything else is refused here.
constexpr std::string_view QT_OPTIONS_WITH_VALUE[] = {
    "-style",         "-stylesheet",      "-platform",     "-platformtheme", "-platformpluginpath",
    "-plugin",        "-qwindowgeometry", "-qwindowtitle", "-qwindowicon",   "-session",
    "-qmljsdebugger", "-display",         "-geometry",     "-title",         "-icon",
    "-name",          "-visual",
};
// Qt flags take no value, so each one is copied into qtOptions alone, with no following argument
// taken with it.
constexpr std::string_view QT_FLAGS[] = {"-reverse", "-widgetcount", "-testability", "-nograb",
                                         "-dograb"};
// Those Qt also reads as -NAME=VALUE.
constexpr std::string_view QT_JOINED_OPTIONS[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

// The match is exact and case-sensitive, so "-styles" or "-Style" is no Qt option and ends as an
// unknown option.
bool IsOneOf(std::string_view argument, std::span<const std::string_view> names) {
    return std::ranges::find(names, argument) != names.end();
}

// The match is on a prefix, so "-style=fusion" passes whole as one argument; "-style" alone lacks
// the "=" and is taken by the branch that reads its value from the next argument.
bool IsJoinedQtOption(std::string_view argument) {
    return std::ranges::any_of(QT_JOINED_OPTIONS, [argument](std::string_view prefix) {
        return argument.starts_with(prefix);
    });
}

// The result carries only the problem, with file, Qt options and merge sides empty, and main reads
// nothing else for WrongUsage.
EditorCommandLine Wrong(std::string problem) {
    return {EditorStart::WrongUsage, {}, std::move(problem), {}, {}};
}

}  // namespace

// The loop only collects, and nothing is decided until it ends; it returns early only on an
// argument it cannot take. So "--help --bogus" still gives WrongUsage, while "a b --help" gives
// Help.
EditorCommandLine ParseEditorCommandLine(std::span<const char* const> arguments) {
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    std::vector<std::string_view> files;
    std::vector<std::string> mergeFiles;
    std::vector<std::string> qtOptions;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // After "--", and for any argument that does not begin with '-', the argument is a file
        // name; a lone "-" begins with '-' and so ends as an unknown option. An empty argument is
        // refused even after "--".
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            if (argument.empty()) {
                return Wrong("an empty file name");
            }
            // The count of files is judged after the loop, so that --help and --version win over
            // two names.
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--merge") {
            if (!mergeFiles.empty()) {
                return Wrong("--merge given twice");
            }
            // Counts the arguments left after --merge; index is below the size, so the subtraction
            // cannot wrap. For example, with 4 arguments and --merge first, 4 - 0 - 1 = 3 are
            // left, too few.
            if (arguments.size() - index - 1 < 4) {
                return Wrong("--merge needs BASE LOCAL REMOTE MERGED");
            }
            for (int side = 0; side < 4; ++side) {
                // The pre-increment consumes the four names, so the loop goes on after MERGED. A
                // name here is taken as a file even if it begins with "-" or is "--".
                mergeFiles.emplace_back(arguments[++index]);
            }
        } else if (argument == "--help") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (IsOneOf(argument, QT_FLAGS) || IsJoinedQtOption(argument)) {
            qtOptions.emplace_back(argument);
        } else if (IsOneOf(argument, QT_OPTIONS_WITH_VALUE)) {
            if (index + 1 == arguments.size()) {
                return Wrong(std::string(argument) + " needs a value");
            }
            qtOptions.emplace_back(argument);
            // The value is taken whatever it begins with, so "-style -reverse" gives -style the
            // value "-reverse".
            qtOptions.emplace_back(arguments[++index]);
        } else {
            return Wrong("unknown option " + std::string(argument));
        }
    }
    // Help is checked before Version, so an argument list holding both gives Help.
    if (help) {
        return {EditorStart::Help, {}, {}, {}, {}};
    }
    if (version) {
        return {EditorStart::Version, {}, {}, {}, {}};
    }
    if (!mergeFiles.empty()) {
        if (!files.empty()) {
            return Wrong("a file named besides --merge");
        }
        // Empty merge names are refused only here, after help and version, since the loop takes
        // the four names unchecked.
        if (std::ranges::any_of(mergeFiles, [](const std::string& f) { return f.empty(); })) {
            return Wrong("an empty file name");
        }
        // MERGED is the fourth name and becomes file; BASE, LOCAL and REMOTE stay in mergeSides,
        // in that order.
        std::string merged = std::move(mergeFiles.back());
        mergeFiles.pop_back();
        return {
            EditorStart::Merge, std::move(merged), {}, std::move(qtOptions), std::move(mergeFiles)};
    }
    // Names given after "--" count here too, so "-- a b" is refused.
    if (files.size() > 1) {
        return Wrong("more than one file named");
    }
    if (files.empty()) {
        return {EditorStart::Empty, {}, {}, std::move(qtOptions), {}};
    }
    return {EditorStart::OnFile, std::string(files.front()), {}, std::move(qtOptions), {}};
}
