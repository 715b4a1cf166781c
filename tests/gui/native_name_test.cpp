// The editor's code page 932 paths as native file names, and full paths
// counted by files/ as Qt's file dialogs count them.
#include "gui/native_name.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <string>
#include <vector>

#include "files/absolute_path.h"
#include "files/file_io.h"
#include "tests/support/test_files.h"
#include "tests/support/test_folder_test.h"

namespace {

namespace fs = std::filesystem;

using NativeNameTest = TestFolderTest;

// Each case's converted path must equal the path spelled in UTF-8. Writing through it must create
// the file under that UTF-8 name, and reading through either name must return the same bytes.
TEST_F(NativeNameTest, PathsNameTheFileByTheirCharacters) {
    struct Case {
        std::string name;        // code page 932
        const char* nameOnDisk;  // UTF-8
    };
    const Case cases[] = {
        {"\x83\x7d\x83\x62\x83\x76.kvd", "マップ.kvd"},
        {"plain.kvd", "plain.kvd"},
    };
    for (const Case& c : cases) {
        const std::string native = NativeNameOrEmpty(PathOf(c.name));
        EXPECT_EQ(native, PathOf(c.nameOnDisk));
        // The content written is the code page 932 name itself, so both read-backs can check that
        // one file was reached.
        ASSERT_TRUE(WriteFileWhole({native}, c.name).Succeeded()) << c.nameOnDisk;
        // The char8_t cast makes fs::path take the bytes as UTF-8, whatever the locale.
        const fs::path onDisk = folder / fs::path(reinterpret_cast<const char8_t*>(c.nameOnDisk));
        EXPECT_EQ(ReadBytes(onDisk), c.name) << c.nameOnDisk;
        EXPECT_EQ(ReadFileBytes({native}, 100).bytes, c.name) << c.nameOnDisk;
    }
}

TEST_F(NativeNameTest, APathThatCannotBeConvertedIsRefusedNotReplaced) {
    // A code page 932 lead byte with no second byte.
    const std::string cp932Path = PathOf("\x82.kvd");
    // The length 8 keeps the embedded NUL and ".kvd"; a C string would stop at "map".
    const std::string refused[] = {cp932Path, "", std::string("map\0.kvd", 8)};
    for (const std::string& path : refused) {
        EXPECT_FALSE(NativeFileName(path)) << path;
        EXPECT_EQ(NativeNameOrEmpty(path), "") << path;
    }
    // The listing taken here shows that the refused read and write below created nothing, even
    // with the empty name they receive.
    const std::string before = FolderListing(folder);
    EXPECT_EQ(ReadFileBytes({NativeNameOrEmpty(cp932Path)}, 100).outcome.cause,
              FileCause::UnusableName);
    EXPECT_EQ(WriteFileWhole({NativeNameOrEmpty(cp932Path)}, "new").cause, FileCause::UnusableName);
    EXPECT_EQ(FolderListing(folder), before);
}

// Every name of up to four segments of these, absolute or relative, with a
// final "/" or without.
std::vector<std::string> TrickyNames() {
    // Depth by depth, the level grows 6, 36, 216, 1296 names, each added three ways, so 4663 names
    // in all. Names repeat, because a leading empty segment collapses.
    const std::string segments[] = {"", ".", "..", "a", "...", ".b"};
    std::vector<std::string> names = {""};
    std::vector<std::string> level = {""};
    for (int depth = 0; depth < 4; ++depth) {
        std::vector<std::string> next;
        for (const std::string& name : level) {
            for (const std::string& segment : segments) {
                next.push_back(name.empty() ? segment : name + "/" + segment);
            }
        }
        level = next;
        for (const std::string& name : level) {
            names.push_back(name);
            names.push_back("/" + name);
            names.push_back(name + "/");
        }
    }
    return names;
}

TEST_F(NativeNameTest, FullPathsAreCountedAsQtCountsThem) {
    const fs::path start = fs::current_path();
    fs::create_directories(folder / "one" / "two");
    // Relative names resolve two folders below the test folder, so chains of ".." can climb above
    // it.
    fs::current_path(folder / "one" / "two");
    for (const std::string& name : TrickyNames()) {
        // decodeName and encodeName convert with Qt's local 8-bit codec both ways, so the
        // comparison is in bytes.
        const QString qtPath =
            QFileInfo(QFile::decodeName(QByteArray::fromStdString(name))).absoluteFilePath();
        ASSERT_EQ(AbsolutePath(name), QFile::encodeName(qtPath).toStdString()) << name;
    }
    fs::current_path(start);
}

}  // namespace
