// What kvdedit makes of its arguments.
#include "app/editor_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    std::vector<const char*> arguments;
    EditorStart start;
    std::string file;
    std::string problem;
};

TEST(EditorCommandLineTest, ArgumentsGiveTheirStart) {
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
        {{"-platform", "xcb"}, EditorStart::WrongUsage, "", "unknown option -platform"},
        {{""}, EditorStart::WrongUsage, "", "an empty file name"},
    };
    for (const Case& c : cases) {
        std::string what;
        for (const char* argument : c.arguments) {
            what += std::string("'") + argument + "' ";
        }
        const EditorCommandLine line = ParseEditorCommandLine(c.arguments);
        EXPECT_EQ(line.start, c.start) << what;
        EXPECT_EQ(line.file, c.file) << what;
        EXPECT_EQ(line.problem, c.problem) << what;
    }
}

}  // namespace
