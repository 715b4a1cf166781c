// Reading and writing files whole: the causes of failures, names as the
// system's bytes, the durable writer's replacing, writing in place and links.
#include "files/file_io.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "files/file_presence.h"
#include "files/state_folders.h"
#include "tests/support/test_files.h"
#include "tests/support/test_folder_test.h"

namespace {

namespace fs = std::filesystem;

using FileIoTest = TestFolderTest;

FilePath Native(const std::string& path) {
    return {path, PathKind::NativeBytes};
}

// A document long enough that a 1,000-byte limit cuts its write short.
const std::string NEW_CONTENT(5000, 'n');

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
    // Opening a FIFO that nobody writes would wait for a writer.
    ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0666), 0);
    WriteBytes(folder / "secret", "data");
    fs::permissions(folder / "secret", fs::perms::none);
    struct Case {
        std::string path;
        FileCause cause;
        const char* description;
    };
    const Case cases[] = {
        {PathOf("missing"), FileCause::NoSuchFile, "No such file or directory"},
        {PathOf("missing/below"), FileCause::NoSuchFile, "No such file or directory"},
        {PathOf("folder"), FileCause::IsFolder, "Is a folder"},
        {"", FileCause::UnusableName, "The name cannot be used"},
        {PathOf("fifo"), FileCause::NotRegularFile, "Not a regular file"},
        {"/dev/null", FileCause::NotRegularFile, "Not a regular file"},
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

TEST_F(FileIoTest, ANameIsAFileNameAsTheSystemGivesIt) {
    // Not UTF-8 (a Shift-JIS name from an archive), UTF-8 ("ページ.html"), a
    // name that Qt would take for a resource, and a name of the longest length
    // a folder takes.
    const std::string names[] = {"\x83\x7d\x83\x62\x83\x76.kvd",
                                 "\xe3\x83\x9a\xe3\x83\xbc\xe3\x82\xb8.html", ":ro.kvd",
                                 std::string(255, 'n')};
    const fs::path start = fs::current_path();
    fs::current_path(folder);
    for (const std::string& name : names) {
        WriteBytes(folder / name, "old");
        EXPECT_EQ(ReadFileBytes(Native(name), 100).bytes, "old") << name;
        EXPECT_TRUE(WriteFileWhole(Native(name), "new").Succeeded()) << name;
        EXPECT_EQ(ReadBytes(folder / name), "new") << name;
    }
    fs::current_path(start);
    // Nothing else was made beside them.
    EXPECT_EQ(FolderListing(folder),
              ":ro.kvd\n" + names[3] + "\n" + names[0] + "\n" + names[1] + "\n");
}

TEST_F(FileIoTest, ANameIsThereWhenAnythingHasIt) {
    WriteBytes(folder / "map.kvd", "");
    fs::create_directory(folder / "folder");
    fs::create_symlink(folder / "gone", folder / "dangling");
    ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0666), 0);
    const std::string taken[] = {PathOf("map.kvd"), PathOf("folder"), PathOf("dangling"),
                                 PathOf("fifo")};
    for (const std::string& path : taken) {
        EXPECT_TRUE(FileExists(Native(path))) << path;
    }
    const std::string free[] = {PathOf("gone"), PathOf("map.kvd/below"), "",
                                std::string("map.kvd\0x", 9)};
    for (const std::string& path : free) {
        EXPECT_FALSE(FileExists(Native(path))) << path;
    }
}

TEST_F(FileIoTest, WritingReplacesTheWholeFile) {
    const std::string path = PathOf("map.kvd");
    WriteBytes(path, "an older and longer content");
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
        return WriteFileWhole(Native(PathOf("map.kvd")), NEW_CONTENT).cause ==
               FileCause::FileTooLarge;
    }));
    EXPECT_EQ(ReadBytes(folder / "read-only.kvd"), "old");
    EXPECT_EQ(ReadBytes(folder / "map.kvd"), "old");
    EXPECT_TRUE(fs::is_directory(folder / "folder.kvd"));
    EXPECT_EQ(FolderListing(folder), before);
}

TEST_F(FileIoTest, AnOrdinaryUserCannotReplaceAReadOnlyFileOrWriteInAReadOnlyFolder) {
    const std::string path = PathOf("read-only.kvd");
    WriteBytes(path, "old");
    MakeReadOnly(path);
    EXPECT_TRUE(AsOrdinaryUser(
        [&] { return WriteFileWhole(Native(path), "new").cause == FileCause::PermissionDenied; }));
    EXPECT_EQ(ReadBytes(path), "old");
    MakeReadOnly(folder);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return WriteFileWhole(Native(PathOf("new.kvd")), "new").cause ==
               FileCause::PermissionDenied;
    }));
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(FolderListing(folder), "read-only.kvd\n");
}

TEST_F(FileIoTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    const std::string path = PathOf("shared.kvd");
    // Small enough that its backup fits under the limit below.
    const std::string old(800, 'o');
    WriteBytes(path, old);
    fs::permissions(path, fs::perms::all);
    MakeReadOnly(folder);
    // Shorter and longer than the old content; then cut short at 1,000 bytes,
    // which puts every old byte back. No backup of the old content stays.
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return WriteFileWhole(Native(path), "short").Succeeded() && ReadBytes(path) == "short" &&
               WriteFileWhole(Native(path), old).Succeeded() && ReadBytes(path) == old &&
               FolderListing(StateHome() + "/kvdedit").empty();
    }));
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return WithFileSizeLimit(1000,
                                 [&] {
                                     return WriteFileWhole(Native(path), NEW_CONTENT).cause ==
                                            FileCause::FileTooLarge;
                                 }) &&
               FolderListing(StateHome() + "/kvdedit").empty();
    }));
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FolderListing(folder), "shared.kvd\n");
}

TEST_F(FileIoTest, AnInPlaceWriteWithoutATrustedStateFolderFailsAndKeepsTheFile) {
    const std::string path = PathOf("shared.kvd");
    WriteBytes(path, "old");
    fs::permissions(path, fs::perms::all);
    MakeReadOnly(folder);
    // The ordinary user's state home holds a kvdedit folder that another user
    // owns, or is not there at all.
    const auto refused = [&](const char* stateHome, StateFolderProblem problem, const char* why) {
        if (stateHome == nullptr) {
            unsetenv("XDG_STATE_HOME");
            unsetenv("HOME");
        } else {
            setenv("XDG_STATE_HOME", stateHome, 1);
        }
        const FileOutcome outcome = WriteFileWhole(Native(path), "new");
        return outcome.cause == FileCause::BackupNotKept &&
               outcome.backupFolderProblem == problem &&
               DescribeFileOutcome(outcome).find(why) != std::string::npos;
    };
    const std::string planted = PathOf("state");
    fs::create_directories(planted + "/kvdedit");
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return refused(planted.c_str(), StateFolderProblem::OtherUsersFolder,
                       "belongs to another user") &&
               refused(nullptr, StateFolderProblem::NoStateHome, "there is no state folder");
    }));
    EXPECT_EQ(ReadBytes(path), "old");
}

struct FileKind {
    mode_t type;
    unsigned uid;
    unsigned gid;
    mode_t mode;
    nlink_t links;
};

FileKind KindOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return {status.st_mode & S_IFMT, status.st_uid, status.st_gid, status.st_mode & 07777,
            status.st_nlink};
}

bool operator==(const FileKind& a, const FileKind& b) {
    return a.type == b.type && a.uid == b.uid && a.gid == b.gid && a.mode == b.mode &&
           a.links == b.links;
}

std::ostream& operator<<(std::ostream& out, const FileKind& kind) {
    return out << "type " << std::oct << kind.type << " owner " << std::dec << kind.uid << ":"
               << kind.gid << " mode " << std::oct << kind.mode << std::dec << " links "
               << kind.links;
}

// What a command run by the shell prints, as the system's own tools
// (getfacl, getfattr) see a file.
std::string Output(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return "cannot run: " + command;
    }
    std::string text;
    char buffer[4096];
    while (const std::size_t got = fread(buffer, 1, sizeof buffer, pipe)) {
        text.append(buffer, got);
    }
    return pclose(pipe) == 0 ? text : text + "failed: " + command;
}

// Who may do what with a file beyond its mode: its ACL and every extended
// attribute of every namespace.
std::string AccessOf(const fs::path& path) {
    const std::string name = "'" + path.string() + "'";
    return Output("getfacl -cnp " + name + " && getfattr -d -m - -e hex --absolute-names " + name);
}

ino_t InodeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

class FileIoAsRootTest : public FileIoTest {
  protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root for other users and devices";
        }
        FileIoTest::SetUp();
    }
};

TEST_F(FileIoAsRootTest, AFifoADeviceOrAnOpenFileIsWrittenIntoNeverReplaced) {
    // A FIFO with a reader gets the bytes; one without a reader is refused at
    // once instead of waiting.
    const std::string fifo = PathOf("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(WriteFileWhole(Native(fifo), "through").Succeeded());
    char got[16] = {};
    EXPECT_EQ(read(reader, got, sizeof got), 7);
    EXPECT_STREQ(got, "through");
    close(reader);
    EXPECT_EQ(WriteFileWhole(Native(fifo), "nobody reads").cause, FileCause::NoReader);
    EXPECT_EQ(KindOf(fifo).type, static_cast<mode_t>(S_IFIFO));

    // A null device made here, so that the system's own stays out of the test.
    const std::string null = PathOf("null");
    ASSERT_EQ(mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    EXPECT_TRUE(WriteFileWhole(Native(null), "gone").Succeeded());
    EXPECT_EQ(KindOf(null).type, static_cast<mode_t>(S_IFCHR));

    // An open file named through /dev/fd is written where it stands: a log
    // opened for appending keeps its lines.
    const std::string log = PathOf("build.log");
    WriteBytes(log, "first line\n");
    const int appending = open(log.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(appending, 0);
    EXPECT_TRUE(
        WriteFileWhole(Native("/dev/fd/" + std::to_string(appending)), "the page\n").Succeeded());
    close(appending);
    EXPECT_EQ(ReadBytes(log), "first line\nthe page\n");
    EXPECT_EQ(FolderListing(folder), "build.log\nfifo\nnull\n");
}

TEST_F(FileIoAsRootTest, AReplacedFileKeepsItsOwnerGroupModeAndLinks) {
    constexpr unsigned USER = 2001, COLLEAGUE = 2002, TEAM = 2100;
    // A shared folder of a team, where new files take the team's group.
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(chown(shared.c_str(), 0, TEAM), 0);
    ASSERT_EQ(chmod(shared.c_str(), 02775), 0);
    const fs::path level = shared / "level.kvd";
    WriteBytes(level, "colleague's");
    ASSERT_EQ(chown(level.c_str(), COLLEAGUE, TEAM), 0);
    ASSERT_EQ(chmod(level.c_str(), 0664), 0);
    const FileKind before = KindOf(level);

    // Root's save, a team member's save, then the owner's own save again.
    EXPECT_TRUE(WriteFileWhole(Native(level.string()), "root's").Succeeded());
    EXPECT_EQ(KindOf(level), before);
    EXPECT_TRUE(AsUser({USER, USER, {TEAM}}, [&] {
        return WriteFileWhole(Native(level.string()), "member's").Succeeded();
    }));
    EXPECT_EQ(KindOf(level), before);
    EXPECT_TRUE(AsUser({COLLEAGUE, COLLEAGUE, {TEAM}}, [&] {
        return WriteFileWhole(Native(level.string()), "owner's").Succeeded();
    }));
    EXPECT_EQ(KindOf(level), before);
    EXPECT_EQ(ReadBytes(level), "owner's");

    // A private file keeps its mode; hard links all see the new content.
    const fs::path secret = folder / "secret.kvd";
    WriteBytes(secret, "old");
    ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
    fs::create_hard_link(secret, folder / "second-name.kvd");
    EXPECT_TRUE(WriteFileWhole(Native(secret.string()), "new").Succeeded());
    EXPECT_EQ(KindOf(secret), (FileKind{S_IFREG, 0, 0, 0600, 2}));
    EXPECT_EQ(ReadBytes(folder / "second-name.kvd"), "new");
    EXPECT_EQ(FolderListing(shared), "level.kvd\n");
    EXPECT_EQ(FolderListing(folder), "second-name.kvd\nsecret.kvd\nshared\n");
}

TEST_F(FileIoAsRootTest, LinksAreFollowedAsTheProtectedLinkRuleAllows) {
    // A sticky folder that everyone may write, as /tmp, with another user's links.
    const fs::path open = folder / "open";
    fs::create_directory(open);
    ASSERT_EQ(chmod(open.c_str(), 01777), 0);
    const fs::path rootOnly = folder / "root-only.kvd";
    WriteBytes(rootOnly, "root's");
    ASSERT_EQ(chmod(rootOnly.c_str(), 0600), 0);
    const auto nobodysLink = [](const fs::path& target, const fs::path& link) {
        fs::create_symlink(target, link);
        ASSERT_EQ(lchown(link.c_str(), NOBODY.uid, NOBODY.gid), 0);
    };
    nobodysLink(rootOnly, open / "trap.kvd");
    nobodysLink(folder / "made-through-a-link.kvd", open / "dangling.kvd");
    // A link on the way to the file counts as the last one does.
    nobodysLink(folder, open / "trap-folder");
    // Own links elsewhere: followed, or refused when they go nowhere.
    fs::create_directory(folder / "sub");
    fs::create_symlink("sub", folder / "sub-link");
    fs::create_symlink("own.kvd", folder / "own-link.kvd");
    WriteBytes(folder / "own.kvd", "old");
    fs::create_symlink("loop-b.kvd", folder / "loop-a.kvd");
    fs::create_symlink("loop-a.kvd", folder / "loop-b.kvd");
    fs::create_symlink("missing/map.kvd", folder / "into-nothing.kvd");
    struct Case {
        fs::path name;
        FileCause cause;
    };
    const Case cases[] = {
        {open / "trap.kvd", FileCause::ForeignLink},
        {open / "dangling.kvd", FileCause::ForeignLink},
        {open / "trap-folder" / "root-only.kvd", FileCause::ForeignLink},
        {folder / "loop-a.kvd", FileCause::TooManyLinks},
        {folder / "into-nothing.kvd", FileCause::NoSuchFile},
        {folder / "own-link.kvd", FileCause::None},
        {folder / "sub-link" / ".." / "own-link.kvd", FileCause::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteFileWhole(Native(c.name.string()), "new").cause, c.cause) << c.name;
    }
    EXPECT_EQ(ReadBytes(rootOnly), "root's");
    EXPECT_EQ(ReadBytes(folder / "own.kvd"), "new");
    EXPECT_EQ(KindOf(folder / "own-link.kvd").type, static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(KindOf(folder / "loop-a.kvd").type, static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(FolderListing(folder),
              "into-nothing.kvd\nloop-a.kvd\nloop-b.kvd\nopen\nown-link.kvd\nown.kvd\n"
              "root-only.kvd\nsub\nsub-link\n");
    // The link's owner may follow it, as the system allows.
    EXPECT_TRUE(AsOrdinaryUser(
        [&] { return WriteFileWhole(Native((open / "dangling.kvd").string()), "x").Succeeded(); }));
    EXPECT_EQ(ReadBytes(folder / "made-through-a-link.kvd"), "x");
}

// Each file's ACL and extended attributes as the system's tools set them,
// saved by its owner or by root: a new file takes its place with the same
// access, or, where this user cannot give an attribute, it is written in
// place; either way nobody may read or write it who could not before.
TEST_F(FileIoAsRootTest, AReplacedFileKeepsItsAclAndExtendedAttributes) {
    constexpr unsigned OWNER = 2001;
    struct Case {
        const char* what;
        // Shell commands run by root on the file, "$1", in its folder, "$0".
        const char* setup;
        bool byRoot;
        // A new file takes its place; otherwise it is written in place.
        bool replaced;
        // What the file's access holds before the save, so that the setup took.
        const char* holds;
    };
    const Case cases[] = {
        {"an ACL that lets one other user read and the group nothing",
         "chmod 600 \"$1\" && setfacl -m u:65534:r,g::-,m::r \"$1\"", false, true,
         "user:65534:r--"},
        {"the same, saved by root", "chmod 600 \"$1\" && setfacl -m u:65534:r,g::-,m::r \"$1\"",
         true, true, "user:65534:r--"},
        {"user attributes, one of them empty",
         "setfattr -n user.tag -v level-1 \"$1\" && setfattr -n user.empty \"$1\"", false, true,
         "user.tag=0x6c6576656c2d31"},
        {"a trusted attribute, which only root sees", "setfattr -n trusted.origin -v x \"$1\"",
         true, true, "trusted.origin=0x78"},
        // A new file there would take the folder's default ACL.
        {"a folder whose default ACL gives another user more",
         "chmod 640 \"$1\" && setfacl -d -m u:65534:rw \"$0\"", false, true, "group::r--"},
        {"an attribute only root may give", "setfattr -n security.kvd -v x \"$1\"", false, false,
         "security.kvd=0x78"},
    };
    for (const Case& c : cases) {
        const fs::path own = folder / std::to_string(&c - cases);
        fs::create_directory(own);
        ASSERT_EQ(chown(own.c_str(), OWNER, OWNER), 0);
        const fs::path map = own / "map.kvd";
        WriteBytes(map, "old");
        ASSERT_EQ(chown(map.c_str(), OWNER, OWNER), 0);
        ASSERT_EQ(std::system(("sh -c '" + std::string(c.setup) + "' '" + own.string() + "' '" +
                               map.string() + "'")
                                  .c_str()),
                  0)
            << c.what;
        const std::string before = AccessOf(map);
        ASSERT_NE(before.find(c.holds), std::string::npos) << c.what << ":\n" << before;
        const ino_t inode = InodeOf(map);
        const FileKind kind = KindOf(map);

        const auto save = [&] { return WriteFileWhole(Native(map.string()), "new").Succeeded(); };
        EXPECT_TRUE(c.byRoot ? save() : AsUser({OWNER, OWNER, {}}, save)) << c.what;
        EXPECT_EQ(ReadBytes(map), "new") << c.what;
        EXPECT_EQ(AccessOf(map), before) << c.what;
        EXPECT_EQ(KindOf(map), kind) << c.what;
        EXPECT_EQ(InodeOf(map) != inode, c.replaced) << c.what;
        EXPECT_EQ(FolderListing(own), "map.kvd\n") << c.what;
    }
}

}  // namespace
