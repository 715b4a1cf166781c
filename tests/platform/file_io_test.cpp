#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
  protected:
    void SetUp() override { folder = MakeTestFolder(); }
    void TearDown() override { RemoveTestFolder(folder); }

    std::string PathOf(std::string_view name) const {
        return folder.string() + "/" + std::string(name);
    }

    fs::path folder;
};

FilePath Native(const std::string& path) {
    return {path, PathKind::NativeBytes};
}

TEST_F(FileIoTest, ReadsTheFileStartUpToTheCapacity) {
    const std::string path = PathOf("data");
    WriteBytes(path, std::string("line\r\n\0tail", 11));

    char small[8] = {};
    EXPECT_EQ(ReadFileStart(Native(path), small, sizeof small), 8);
    EXPECT_EQ(std::string(small, 8), std::string("line\r\n\0t", 8));

    char large[64] = {};
    EXPECT_EQ(ReadFileStart(Native(path), large, sizeof large), 11);
    EXPECT_EQ(std::string(large, 11), std::string("line\r\n\0tail", 11));
}

TEST_F(FileIoTest, WhatIsNoReadableFileGivesMinusOne) {
    fs::create_directory(folder / "folder");
    for (const std::string& path : {PathOf("missing"), PathOf("folder"), std::string()}) {
        char buffer[4] = {};
        EXPECT_EQ(ReadFileStart(Native(path), buffer, sizeof buffer), -1) << path;
    }
}

TEST_F(FileIoTest, AnOrdinaryUserReadsAReadOnlyFile) {
    const std::string path = PathOf("read-only.kvd");
    WriteBytes(path, "data");
    MakeReadOnly(path);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        char buffer[8] = {};
        return ReadFileStart(Native(path), buffer, sizeof buffer) == 4 &&
               std::string(buffer, 4) == "data";
    }));
}

TEST_F(FileIoTest, PathsNameTheFileByTheirCharacters) {
    struct Case {
        std::string name;  // as the caller gives it
        PathKind kind;
        const char* nameOnDisk;  // UTF-8
    };
    const Case cases[] = {
        {"\x83\x7d\x83\x62\x83\x76.kvd", PathKind::Cp932Text, "マップ.kvd"},
        {"\xe3\x83\x9a\xe3\x83\xbc\xe3\x82\xb8.html", PathKind::NativeBytes, "ページ.html"},
        {"plain.kvd", PathKind::Cp932Text, "plain.kvd"},
    };
    for (const Case& c : cases) {
        const std::string path = PathOf(c.name);
        ASSERT_TRUE(WriteFileWhole({path, c.kind}, c.name)) << c.nameOnDisk;
        const fs::path onDisk = folder / fs::path(reinterpret_cast<const char8_t*>(c.nameOnDisk));
        EXPECT_EQ(ReadBytes(onDisk), c.name) << c.nameOnDisk;
        char buffer[32] = {};
        EXPECT_EQ(ReadFileStart({path, c.kind}, buffer, sizeof buffer),
                  static_cast<long long>(c.name.size()))
            << c.nameOnDisk;
    }
}

TEST_F(FileIoTest, APathThatCannotBeConvertedIsRefusedNotReplaced) {
    // A code page 932 lead byte with no second byte; a name that is no UTF-8,
    // which exists but could only be reached under another name.
    const std::string cp932Path = PathOf("\x82.kvd");
    const std::string nativePath = PathOf("\xff.kvd");
    WriteBytes(nativePath, "kept");
    const std::string before = FolderListing(folder);

    for (const FilePath path :
         {FilePath{cp932Path, PathKind::Cp932Text}, FilePath{nativePath, PathKind::NativeBytes}}) {
        char buffer[8] = {};
        EXPECT_EQ(ReadFileStart(path, buffer, sizeof buffer), -1) << path.text;
        EXPECT_FALSE(WriteFileWhole(path, "new")) << path.text;
    }
    EXPECT_EQ(FolderListing(folder), before);
    EXPECT_EQ(ReadBytes(nativePath), "kept");
}

TEST_F(FileIoTest, WritingReplacesTheWholeFile) {
    const std::string path = PathOf("map.kvd");
    WriteBytes(path, "an older and longer content");
    ASSERT_TRUE(WriteFileWhole(Native(path), "new"));
    EXPECT_EQ(ReadBytes(path), "new");
    ASSERT_TRUE(WriteFileWhole(Native(PathOf("created.kvd")), ""));
    EXPECT_EQ(FolderListing(folder), "created.kvd\nmap.kvd\n");
}

TEST_F(FileIoTest, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    WriteBytes(folder / "read-only.kvd", "old");
    MakeReadOnly(folder / "read-only.kvd");
    fs::create_directory(folder / "folder.kvd");
    const std::string before = FolderListing(folder);

    for (const char* name : {"read-only.kvd", "folder.kvd", "no-such-folder/map.kvd"}) {
        EXPECT_FALSE(WriteFileWhole(Native(PathOf(name)), "new")) << name;
    }
    EXPECT_EQ(ReadBytes(folder / "read-only.kvd"), "old");
    EXPECT_TRUE(fs::is_directory(folder / "folder.kvd"));
    EXPECT_EQ(FolderListing(folder), before);
}

TEST_F(FileIoTest, AnOrdinaryUserCannotReplaceAReadOnlyFileInAWritableFolder) {
    const std::string path = PathOf("read-only.kvd");
    WriteBytes(path, "old");
    MakeReadOnly(path);
    EXPECT_TRUE(AsOrdinaryUser([&] { return !WriteFileWhole(Native(path), "new"); }));
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(FolderListing(folder), "read-only.kvd\n");
}

}  // namespace
