/*
 * Exercises ReadFileBytes and WriteFileWhole against a fresh folder that SetUp makes for each test
 * and TearDown removes. Each path is a FilePath whose PathKind says whether its text is used as
 * native bytes or converted from code page 932. The tests check that reads stop at a byte limit
 * and that failures report a FileCause whose DescribeFileOutcome text starts with the expected
 * words. They also check that names that cannot be converted are refused, and that a failed write
 * leaves both the old content and the folder listing as they were.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
  protected:
    // Each test gets its own folder, so the FolderListing comparisons see only that test's files.
    void SetUp() override { folder = MakeTestFolder(); }
    void TearDown() override { RemoveTestFolder(folder); }

    // Builds a plain string rather than an fs::path, so tests can put raw bytes such as "\xff"
    // into names.
    std::string PathOf(std::string_view name) const {
        return folder.string() + "/" + std::string(name);
    }

    fs::path folder;
};

// The path's bytes are used as they stand, with no code page conversion.
FilePath Native(const std::string& path) {
    return {path, PathKind::NativeBytes};
}

// A document long enough that a 1,000-byte limit cuts its write short.
const std::string NEW_CONTENT(5000, 'n');

// The content holds CR LF and a NUL, so any translation or stop at NUL would show. Its 11 bytes
// fit a limit of 11 exactly with exceedsLimit false, while a limit of 8 returns the first 8 and
// sets it.
TEST_F(FileIoTest, ReadsTheWholeFileUpToTheLimit) {
    const std::string path = PathOf("data");
    WriteBytes(path, std::string("line\r\n\0tail", 11));

    const FileContent whole = ReadFileBytes(Native(path), 11);
    EXPECT_TRUE(whole.outcome.Succeeded());
    EXPECT_EQ(whole.bytes, std::string("line\r\n\0tail", 11));
    EXPECT_FALSE(whole.exceedsLimit);

    const FileContent cut = ReadFileBytes(Native(path), 8);
    EXPECT_EQ(cut.bytes, std::string("line\r\n\0t", 8));
    EXPECT_TRUE(cut.exceedsLimit);
}

TEST_F(FileIoTest, AReadThatFailsGivesTheSystemsCause) {
    fs::create_directory(folder / "folder");
    WriteBytes(folder / "secret", "data");
    // The unreadable file is checked only as an ordinary user, since a privileged user can read a
    // file with no permissions.
    fs::permissions(folder / "secret", fs::perms::none);
    struct Case {
        std::string path;
        FileCause cause;
        const char* description;
    };
    // The cases are a missing file, a missing parent folder, a folder, an empty name, a name that
    // is not UTF-8, and a 300-character name. Every failure must leave bytes empty.
    const Case cases[] = {
        {PathOf("missing"), FileCause::NoSuchFile, "No such file or directory"},
        {PathOf("missing/below"), FileCause::NoSuchFile, "No such file or directory"},
        {PathOf("folder"), FileCause::IsFolder, "Is a folder"},
        {"", FileCause::UnusableName, "The name cannot be used"},
        {PathOf("\xff.kvd"), FileCause::UnusableName, "The name cannot be used"},
        {PathOf(std::string(300, 'a')), FileCause::UnusableName, "The name cannot be used"},
    };
    for (const Case& c : cases) {
        const FileContent content = ReadFileBytes(Native(c.path), 100);
        EXPECT_EQ(content.outcome.cause, c.cause) << c.path;
        EXPECT_TRUE(DescribeFileOutcome(content.outcome).starts_with(c.description))
            << DescribeFileOutcome(content.outcome);
        EXPECT_EQ(content.bytes, "");
    }
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return ReadFileBytes(Native(PathOf("secret")), 100).outcome.cause ==
               FileCause::PermissionDenied;
    }));
}

TEST_F(FileIoTest, AnOrdinaryUserReadsAReadOnlyFile) {
    const std::string path = PathOf("read-only.kvd");
    WriteBytes(path, "data");
    MakeReadOnly(path);
    EXPECT_TRUE(AsOrdinaryUser([&] { return ReadFileBytes(Native(path), 100).bytes == "data"; }));
}

// A Cp932Text name is converted to its UTF-8 name on disk, while a NativeBytes name already in
// UTF-8 is kept. A plain ASCII name is the same either way. Each file's content is its caller-side
// name, read back both by the disk name and through the same FilePath.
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
        ASSERT_TRUE(WriteFileWhole({path, c.kind}, c.name).Succeeded()) << c.nameOnDisk;
        // The char8_t cast makes fs::path take nameOnDisk as UTF-8.
        const fs::path onDisk = folder / fs::path(reinterpret_cast<const char8_t*>(c.nameOnDisk));
        EXPECT_EQ(ReadBytes(onDisk), c.name) << c.nameOnDisk;
        EXPECT_EQ(ReadFileBytes({path, c.kind}, 100).bytes, c.name) << c.nameOnDisk;
    }
}

TEST_F(FileIoTest, APathThatCannotBeConvertedIsRefusedNotReplaced) {
    // A code page 932 lead byte with no second byte; a name that is no UTF-8,
    // which exists but could only be reached under another name.
    const std::string cp932Path = PathOf("\x82.kvd");
    const std::string nativePath = PathOf("\xff.kvd");
    WriteBytes(nativePath, "kept");
    const std::string before = FolderListing(folder);

    // Reading and writing must both refuse with UnusableName. The unchanged listing and the "kept"
    // content show nothing was created under a substitute name or overwritten.
    for (const FilePath path :
         {FilePath{cp932Path, PathKind::Cp932Text}, FilePath{nativePath, PathKind::NativeBytes}}) {
        EXPECT_EQ(ReadFileBytes(path, 100).outcome.cause, FileCause::UnusableName) << path.text;
        EXPECT_EQ(WriteFileWhole(path, "new").cause, FileCause::UnusableName) << path.text;
    }
    EXPECT_EQ(FolderListing(folder), before);
    EXPECT_EQ(ReadBytes(nativePath), "kept");
}

TEST_F(FileIoTest, WritingReplacesTheWholeFile) {
    const std::string path = PathOf("map.kvd");
    WriteBytes(path, "an older and longer content");
    // The shorter write must truncate, not leave the tail of the longer old content. An empty
    // write must still create its file.
    ASSERT_TRUE(WriteFileWhole(Native(path), "new").Succeeded());
    EXPECT_EQ(ReadBytes(path), "new");
    ASSERT_TRUE(WriteFileWhole(Native(PathOf("created.kvd")), "").Succeeded());
    EXPECT_EQ(FolderListing(folder), "created.kvd\nmap.kvd\n");
}

TEST_F(FileIoTest, AFailedWriteGivesTheCauseAndKeepsTheOldFile) {
    WriteBytes(folder / "read-only.kvd", "old");
    MakeReadOnly(folder / "read-only.kvd");
    WriteBytes(folder / "map.kvd", "old");
    fs::create_directory(folder / "folder.kvd");
    const std::string before = FolderListing(folder);
    struct Case {
        const char* name;
        FileCause cause;
    };
    // The cases are a read-only file, a folder standing where the file goes, and a parent folder
    // that does not exist.
    const Case cases[] = {
        {"read-only.kvd", FileCause::PermissionDenied},
        {"folder.kvd", FileCause::IsFolder},
        {"no-such-folder/map.kvd", FileCause::NoSuchFile},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteFileWhole(Native(PathOf(c.name)), "new").cause, c.cause) << c.name;
    }
    // A write cut short, as on a full disk: the temporary file is not put in place.
    EXPECT_TRUE(WithFileSizeLimit(1000, [&] {
        // The 5,000-byte NEW_CONTENT exceeds the 1,000-byte limit, so the write must fail with
        // FileTooLarge.
        return WriteFileWhole(Native(PathOf("map.kvd")), NEW_CONTENT).cause ==
               FileCause::FileTooLarge;
    }));
    EXPECT_EQ(ReadBytes(folder / "read-only.kvd"), "old");
    EXPECT_EQ(ReadBytes(folder / "map.kvd"), "old");
    EXPECT_TRUE(fs::is_directory(folder / "folder.kvd"));
    // The unchanged listing shows that no temporary file was left behind by any failed write.
    EXPECT_EQ(FolderListing(folder), before);
}

TEST_F(FileIoTest, AnOrdinaryUserCannotReplaceAReadOnlyFileOrWriteInAReadOnlyFolder) {
    const std::string path = PathOf("read-only.kvd");
    WriteBytes(path, "old");
    MakeReadOnly(path);
    EXPECT_TRUE(AsOrdinaryUser(
        [&] { return WriteFileWhole(Native(path), "new").cause == FileCause::PermissionDenied; }));
    EXPECT_EQ(ReadBytes(path), "old");
    // With the folder read-only, a new file cannot be created in it.
    MakeReadOnly(folder);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return WriteFileWhole(Native(PathOf("new.kvd")), "new").cause ==
               FileCause::PermissionDenied;
    }));
    // Owner write goes back on the folder so its files can be listed and removed in TearDown.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    // Only the original file remains, so the refused writes created neither new.kvd nor a
    // temporary file.
    EXPECT_EQ(FolderListing(folder), "read-only.kvd\n");
}

// The folder is read-only but the file has every permission. No temporary file can be made beside
// it, so the write has to go into the file itself.
TEST_F(FileIoTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    const std::string path = PathOf("shared.kvd");
    const std::string old(3000, 'o');
    WriteBytes(path, old);
    fs::permissions(path, fs::perms::all);
    MakeReadOnly(folder);
    // Shorter and longer than the old content; then cut short at 1,000 bytes,
    // which puts every old byte back.
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return WriteFileWhole(Native(path), "short").Succeeded() && ReadBytes(path) == "short" &&
               WriteFileWhole(Native(path), old).Succeeded() && ReadBytes(path) == old;
    }));
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return WithFileSizeLimit(1000, [&] {
            return WriteFileWhole(Native(path), NEW_CONTENT).cause == FileCause::FileTooLarge;
        });
    }));
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    // After the cut-short write, all 3,000 old bytes are back in place.
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FolderListing(folder), "shared.kvd\n");
}

}  // namespace
