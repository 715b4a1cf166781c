// What kvdedit makes of its arguments.
#include "app/editor_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One command line and everything the parse must make of it; the trailing fields default to empty,
// so a case that names no Qt options or merge sides expects none.
struct Case {
    std::vector<const char*> arguments;
    EditorStart start;
    // Expected empty unless start is OnFile or Merge, even when the arguments name a file, as the
    // Help and WrongUsage cases show.
    std::string file;
    // The message given with WrongUsage, and empty for every other start.
    std::string problem;
    // Arguments handed on to Qt in the order given; the Help and WrongUsage cases expect this list
    // emptied as well.
    std::vector<std::string> qtOptions = {};
    // For Merge, the first three of the four names after --merge, while the fourth goes to file.
    std::vector<std::string> mergeSides = {};
};

// Parses the case's arguments and compares all five results, so a case can also fail on a field it
// left at its default.
void ExpectParsed(const Case& c) {
    // Quotes each argument and follows it with a blank, so a failure names its case: {"--",
    // "-odd.kvd"} reads '--' '-odd.kvd' and an empty argument shows as ''.
    std::string what;
    for (const char* argument : c.arguments) {
        what += std::string("'") + argument + "' ";
    }
    const EditorCommandLine line = ParseEditorCommandLine(c.arguments);
    EXPECT_EQ(line.start, c.start) << what;
    EXPECT_EQ(line.file, c.file) << what;
    EXPECT_EQ(line.problem, c.problem) << what;
    EXPECT_EQ(line.qtOptions, c.qtOptions) << what;
    EXPECT_EQ(line.mergeSides, c.mergeSides) << what;
}

// Help outranks a file and --version, whichever comes first, but an unknown option anywhere
// outranks help; -h and a lone - count as unknown, and after -- every argument is a file name.
TEST(EditorCommandLineTest, ArgumentsGiveTheirStart) {
    // --merge takes the next four arguments as they stand, so -b, -- and --help there are names,
    // while a Qt option before it is kept. Fewer than four names, a second --merge or another file
    // name is wrong usage, and an empty name is refused inside the four too.
    const Case cases[] = {
        {{}, EditorStart::Empty, "", ""},
        {{"level.kvd"}, EditorStart::OnFile, "level.kvd", ""},
        {{"maps/game.html"}, EditorStart::OnFile, "maps/game.html", ""},
        {{"\xe5\x9c\xb0\xe5\x9b\xb3.kvd"}, EditorStart::OnFile, "\xe5\x9c\xb0\xe5\x9b\xb3.kvd", ""},
        {{"--", "-odd.kvd"}, EditorStart::OnFile, "-odd.kvd", ""},
        {{"--", "--help"}, EditorStart::OnFile, "--help", ""},
        {{"--help"}, EditorStart::Help, "", ""},
        {{"--version"}, EditorStart::Version, "", ""},
        {{"level.kvd", "--help"}, EditorStart::Help, "", ""},
        {{"--version", "--help"}, EditorStart::Help, "", ""},
        {{"one.kvd", "two.kvd"}, EditorStart::WrongUsage, "", "more than one file named"},
        {{"--help", "-x"}, EditorStart::WrongUsage, "", "unknown option -x"},
        {{"-h"}, EditorStart::WrongUsage, "", "unknown option -h"},
        {{"-"}, EditorStart::WrongUsage, "", "unknown option -"},
        {{"--verbose", "level.kvd"}, EditorStart::WrongUsage, "", "unknown option --verbose"},
        {{""}, EditorStart::WrongUsage, "", "an empty file name"},
        // git's merge tool: four names, whatever they begin with.
        {{"--merge", "b.kvd", "l.kvd", "r.kvd", "m.kvd"},
         EditorStart::Merge,
         "m.kvd",
         "",
         {},
         {"b.kvd", "l.kvd", "r.kvd"}},
        {{"-reverse", "--merge", "-b", "--", "--help", "m.kvd"},
         EditorStart::Merge,
         "m.kvd",
         "",
         {"-reverse"},
         {"-b", "--", "--help"}},
        {{"--merge", "b", "l", "r"},
         EditorStart::WrongUsage,
         "",
         "--merge needs BASE LOCAL REMOTE MERGED"},
        {{"--merge", "b", "l", "r", "m", "--merge", "b", "l", "r", "m"},
         EditorStart::WrongUsage,
         "",
         "--merge given twice"},
        {{"x.kvd", "--merge", "b", "l", "r", "m"},
         EditorStart::WrongUsage,
         "",
         "a file named besides --merge"},
        {{"--merge", "b", "", "r", "m"}, EditorStart::WrongUsage, "", "an empty file name"},
        {{"--merge", "b", "l", "r", "m", "--help"}, EditorStart::Help, "", ""},
    };
    for (const Case& c : cases) {
        ExpectParsed(c);
    }
}

// The rest of the options Qt 6 reads, each with its value where it takes one.
const std::vector<const char*> EVERY_OTHER_QT_OPTION = {"-platformtheme",
                                                        "gtk3",
                                                        "-plugin",
                                                        "evdevtouch",
                                                        "-platformpluginpath",
                                                        "/opt/qt",
                                                        "-widgetcount",
                                                        "-nograb",
                                                        "-dograb",
                                                        "-testability",
                                                        "-qmljsdebugger=port:3768",
                                                        "-visual",
                                                        "0x21",
                                                        "-session",
                                                        "s1",
                                                        "-title",
                                                        "T",
                                                        "-icon",
                                                        "i.png",
                                                        "-qwindowgeometry",
                                                        "10x10",
                                                        "-qwindowicon",
                                                        "i.png",
                                                        "-qmljsdebugger",
                                                        "port:1"};

// Qt's own options go to Qt with their values, in order, and take no file's
// place; those Qt 6 does not read are refused, as is a value left out.
TEST(EditorCommandLineTest, QtOptionsAreKeptForQt) {
    // A Qt option that takes a value claims the next argument whatever it looks like, so -name
    // level.kvd names no file and -qwindowtitle takes -reverse. The =value form is a single
    // argument. A double dash, a misspelt name or an option Qt 6 does not read is unknown, and a
    // value-taking option at the end is wrong usage. EVERY_OTHER_QT_OPTION passes through whole,
    // so none of its values is taken for a file.
    const Case cases[] = {
        {{"-style", "fusion"}, EditorStart::Empty, "", "", {"-style", "fusion"}},
        {{"-platform", "xcb", "level.kvd"},
         EditorStart::OnFile,
         "level.kvd",
         "",
         {"-platform", "xcb"}},
        {{"level.kvd", "-reverse", "-style=windows", "-stylesheet", "look.qss"},
         EditorStart::OnFile,
         "level.kvd",
         "",
         {"-reverse", "-style=windows", "-stylesheet", "look.qss"}},
        // The value is Qt's, whatever it looks like.
        {{"-qwindowtitle", "-reverse", "-display", ":1", "-geometry", "640x480+10+10"},
         EditorStart::Empty,
         "",
         "",
         {"-qwindowtitle", "-reverse", "-display", ":1", "-geometry", "640x480+10+10"}},
        {{"-name", "level.kvd"}, EditorStart::Empty, "", "", {"-name", "level.kvd"}},
        {EVERY_OTHER_QT_OPTION, EditorStart::Empty, "", "",
         std::vector<std::string>(EVERY_OTHER_QT_OPTION.begin(), EVERY_OTHER_QT_OPTION.end())},
        // After "--" they are file names, and Qt does not see them.
        {{"--", "-reverse"}, EditorStart::OnFile, "-reverse", "", {}},
        {{"-style", "fusion", "--help"}, EditorStart::Help, "", "", {}},
        {{"-style"}, EditorStart::WrongUsage, "", "-style needs a value", {}},
        {{"level.kvd", "-platform"}, EditorStart::WrongUsage, "", "-platform needs a value", {}},
        {{"--style", "fusion"}, EditorStart::WrongUsage, "", "unknown option --style", {}},
        {{"-style-fusion"}, EditorStart::WrongUsage, "", "unknown option -style-fusion", {}},
        {{"-ncols", "16"}, EditorStart::WrongUsage, "", "unknown option -ncols", {}},
        {{"-fontengine", "freetype"},
         EditorStart::WrongUsage,
         "",
         "unknown option -fontengine",
         {}},
        {{"-style", "fusion", "a.kvd", "b.kvd"},
         EditorStart::WrongUsage,
         "",
         "more than one file named",
         {}},
    };
    for (const Case& c : cases) {
        ExpectParsed(c);
    }
}

}  // namespace
