// Full paths as the editor's file dialogs count them, and the editor's start
// in the folder of the file it is given.
#include "files/absolute_path.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

class AbsolutePathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = MakeTestFolder();
        fs::create_directory(folder / "sub");
        start = fs::current_path();
        fs::current_path(folder / "sub");
    }
    void TearDown() override {
        fs::current_path(start);
        RemoveTestFolder(folder);
    }

    fs::path folder;
    fs::path start;
};

TEST_F(AbsolutePathTest, NamesAreMadeFullAndCleanedAsQtCleansThem) {
    const std::string sub = (folder / "sub").string();
    const std::string top = folder.string();
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"", ""},
        {".", sub},
        {"..", top},
        {"map.kvd", sub + "/map.kvd"},
        {"./map.kvd", sub + "/map.kvd"},
        {"a/./b", sub + "/a/b"},
        {"a/../b", sub + "/b"},
        {"a/../../b", top + "/b"},
        {"a//b", sub + "/a/b"},
        {"a/.", sub + "/a"},
        {"a/..", sub},
        {"...", sub + "/..."},
        {".hidden", sub + "/.hidden"},
        // A final "/" stays, after the cleaning too.
        {"a/", sub + "/a/"},
        {"a/b/../", sub + "/a/"},
        {"/a/./", "/a/"},
        {"/", "/"},
        {"//", "//"},
        {"//a", "/a"},
        {"/.", "/"},
        // What goes above the root stays.
        {"/..", "/.."},
        {"/../x", "/../x"},
        {"/a/../../b", "/../b"},
        // Bytes that are no UTF-8 are kept as they are.
        {"\xff.kvd", sub + "/\xff.kvd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbsolutePath(c.name), c.path) << c.name;
    }
}

TEST_F(AbsolutePathTest, WithoutACurrentDirectoryARelativeNameIsCleanedAsItStands) {
    ASSERT_EQ(rmdir((folder / "sub").c_str()), 0);
    EXPECT_EQ(AbsolutePath("a/../b/./c"), "b/c");
    EXPECT_EQ(AbsolutePath("../x/"), "../x/");
    EXPECT_EQ(AbsolutePath("/a/./b"), "/a/b");
}

TEST_F(AbsolutePathTest, TheEditorStartsInTheFoldersOfItsFile) {
    fs::create_directory(folder / "maps");
    EXPECT_EQ(EnterFolderOf("../maps/./stage.kvd"), (folder / "maps" / "stage.kvd").string());
    EXPECT_EQ(fs::current_path(), folder / "maps");
    EXPECT_EQ(EnterFolderOf("/stage.kvd"), "/stage.kvd");
    EXPECT_EQ(fs::current_path(), "/");
    // A folder that is not there leaves the current directory where it was.
    fs::current_path(folder);
    EXPECT_EQ(EnterFolderOf("gone/stage.kvd"), (folder / "gone" / "stage.kvd").string());
    EXPECT_EQ(fs::current_path(), folder);
}

}  // namespace
