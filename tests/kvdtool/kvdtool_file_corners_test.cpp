// kvdtool in the corners of the file system: special files, standard input
// and output, signals, failing syncs and closes, two writers at once, odd
// names, and inputs that are no regular files. Failures are made for real:
// FIFOs, devices, shell limits and strace's fault injection.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "formats/line_table.h"
#include "tests/kvdtool/kvdtool_fixture.h"
#include "tests/support/map_texts.h"
#include "tests/support/test_files.h"

namespace {

// The leak checker of a sanitizer build cannot run under strace, and would
// fail the program at its end.
constexpr char NO_LEAK_CHECK[] = "ASAN_OPTIONS=detect_leaks=0";

// Runs kvdtool under strace, with its system calls failed as the options say.
std::vector<std::string> Strace(std::vector<std::string> options) {
    options.insert(options.begin(),
                   {"env", NO_LEAK_CHECK, "strace", "-f", "-qq", "-o", "/dev/null"});
    return options;
}

// Runs kvdtool without /proc, in a mount namespace of its own.
std::vector<std::string> WithoutProc(std::vector<std::string> wrapper) {
    wrapper.insert(wrapper.begin(),
                   {"unshare", "-m", "sh", "-c", "umount /proc && exec \"$@\"", "sh"});
    return wrapper;
}

// A shell line that waits, for at most ten seconds, until kvdtool's trace in
// $PWD.trace shows it in the system call.
std::string WaitInCall(const std::string& call) {
    return "for i in $(seq 200); do grep -q '" + call +
           "(' \"$PWD.trace\" 2>/dev/null && break; sleep 0.05; done; ";
}

// Runs "$0" "$@" in the background under strace, held up for the seconds on
// entering the call, tracing into $PWD.trace (outside the test folder).
std::string HeldAt(const std::string& call, int seconds, const std::string& command) {
    return std::string(NO_LEAK_CHECK) + " strace -f -qq -o \"$PWD.trace\" -e trace=" + call +
           " -e inject=" + call + ":delay_enter=" + std::to_string(seconds * 1000000) + " " +
           command + " & held=$!; " + WaitInCall(call);
}

// The temporary files of saves in the folder.
std::vector<std::string> TemporariesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".kvdedit-")) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t TypeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & S_IFMT;
}

class KvdtoolFileCornersTest : public KvdtoolTest {
  protected:
    void SetUp() override {
        KvdtoolTest::SetUp();
        document = Fixture("map_all_codes.kvd");
        page = Fixture("export_all_codes.html");
        WriteBytes(folder / "map.kvd", document);
        WriteBytes(folder / "pelio.kvt", Fixture("template.kvt"));
        WriteBytes(folder / "page.html", page);
    }

    // A folder that only root may change, holding a file that anyone may
    // write: saves there go in place.
    fs::path ReadOnlyFolderWith(const char* name, const std::string& content) const {
        const fs::path ro = folder / "ro";
        fs::create_directory(ro);
        WriteBytes(ro / name, content);
        fs::permissions(ro / name, fs::perms::all);
        MakeReadOnly(ro);
        return ro / name;
    }

    // The in-place backups left in the state folder.
    std::string Backups() const {
        const fs::path backups = stateFolder / "kvdedit";
        return fs::exists(backups) ? FolderListing(backups) : "";
    }

    std::string document;
    std::string page;
};

TEST_F(KvdtoolFileCornersTest, SpecialFilesAreWrittenIntoAndNeverReplaced) {
    // Standard output, by "-" and by the name of the shell's redirection.
    const ToolRun dash = Kvdtool({"export", "map.kvd", "--output", "-"});
    EXPECT_EQ(dash.status, 0) << dash.err;
    EXPECT_EQ(dash.out, page);
    WriteBytes(folder / "build.log", "step 1\n");
    const ToolRun log = Kvdtool({"export", "map.kvd", "--output", "/dev/stdout"}, false, 0,
                                Shell("exec \"$0\" \"$@\" >> build.log"));
    EXPECT_EQ(log.status, 0) << log.err;
    EXPECT_EQ(ReadBytes(folder / "build.log"), "step 1\n" + page);

    // A FIFO with a reader gets the page; without one it is refused at once.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0666), 0);
    const int reader = open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(Kvdtool({"export", "map.kvd", "--output", "pipe"}).status, 0);
    std::string got(page.size() + 1, '\0');
    EXPECT_EQ(read(reader, got.data(), got.size()), static_cast<ssize_t>(page.size()));
    close(reader);
    EXPECT_EQ(got.substr(0, page.size()), page);
    const ToolRun unread = Kvdtool({"export", "map.kvd", "--output", "pipe"});
    EXPECT_EQ(unread.status, 1);
    EXPECT_TRUE(Has(unread.err, "kvdtool: pipe: cannot write it: No process is reading it"))
        << unread.err;
    EXPECT_EQ(TypeOf(folder / "pipe"), static_cast<mode_t>(S_IFIFO));

    if (geteuid() == 0) {
        ASSERT_EQ(mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        EXPECT_EQ(Kvdtool({"resave", "map.kvd", "--output", "null"}).status, 0);
        EXPECT_EQ(TypeOf(folder / "null"), static_cast<mode_t>(S_IFCHR));
    }
}

TEST_F(KvdtoolFileCornersTest, InputsThatAreNoRegularFilesAreRefusedWithoutWaiting) {
    ASSERT_EQ(mkfifo((folder / "fifo.kvd").c_str(), 0666), 0);
    ASSERT_EQ(mkfifo((folder / "fifo.html").c_str(), 0666), 0);
    ExpectEachFails({
        {{"check", "fifo.kvd"}, ""},
        {{"resave", "fifo.kvd"}, "kvdtool: fifo.kvd: cannot read the map document: Not a regular"},
        {{"import", "fifo.html", "--output", "new.kvd"},
         "kvdtool: fifo.html: cannot read the page: Not a regular file"},
        {{"export", "map.kvd", "--template", "fifo.kvd", "--output", "new.html"},
         "kvdtool: fifo.kvd: cannot read the template: Not a regular file"},
        {{"render", "map.kvd", "--sheet", "fifo.kvd", "--output", "x.png"},
         "kvdtool: fifo.kvd: cannot use the tile sheet: Not a regular file"},
    });
    // "-" reads the standard input, which is the user's to give.
    const ToolRun imported = Kvdtool({"import", "-", "--output", "from-stdin.kvd"}, false, 0,
                                     Shell("exec \"$0\" \"$@\" < page.html"));
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(ReadBytes(folder / "from-stdin.kvd").size(), document.size());
    const ToolRun checked =
        Kvdtool({"check", "-"}, false, 0, Shell("exec \"$0\" \"$@\" < map.kvd"));
    EXPECT_TRUE(Has(checked.out, "-: ")) << checked.out;
}

TEST_F(KvdtoolFileCornersTest, NamesAreTheSystemsBytesAndNeverResources) {
    const std::string longest(255, 'n');
    const std::string emptyMap = DocumentOf([](int, int) { return TileCode{0}; });
    for (const std::string& name : {std::string(":x.kvd"), std::string("\x83\x7d.kvd"), longest}) {
        WriteBytes(folder / name, "maptype = pelio\nmapdata =\n");
        const ToolRun run = Kvdtool({"resave", name});
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_EQ(ReadBytes(folder / name), emptyMap) << name;
    }
    WriteBytes(folder / ":ro.kvd", "old");
    MakeReadOnly(folder / ":ro.kvd");
    ExpectEachFails({{{"resave", "map.kvd", "--output", ":ro.kvd"},
                      "kvdtool: :ro.kvd: cannot write it: "
                      "Permission denied"}});
    EXPECT_EQ(ReadBytes(folder / ":ro.kvd"), "old");
}

// Each failure of the system, on the path that replaces the file and on the
// path that writes in place: exit 1, the cause, the old file as it was and no
// file left over.
TEST_F(KvdtoolFileCornersTest, FailuresOfTheSystemKeepTheOldFile) {
    WriteBytes(folder / "old.kvd", "old document");
    const fs::path inPlace = ReadOnlyFolderWith("small.kvd", "old document");
    struct Case {
        const char* what;
        std::vector<std::string> wrapper;
        // Saves as root replace the file; an ordinary user's go in place
        // in the read-only folder.
        const char* output;
        bool asOrdinaryUser;
        const char* message;
    };
    const Case cases[] = {
        // The system's own signal for a size limit would end the program midway.
        {"a size limit with its signal", Shell("ulimit -f 4; exec \"$0\" \"$@\""), "old.kvd", false,
         "cannot write it: File too large"},
        {"a size limit in place", Shell("ulimit -f 4; exec \"$0\" \"$@\""), "ro/small.kvd", true,
         "cannot write it: File too large"},
        {"a failed sync", Strace({"-e", "trace=fsync", "-e", "inject=fsync:error=EIO"}), "old.kvd",
         false, "cannot write it: Input/output error"},
        {"a quota met at the sync",
         Strace({"-e", "trace=fsync", "-e", "inject=fsync:error=EDQUOT"}), "old.kvd", false,
         "cannot write it: Disk quota exceeded"},
        // The backup, its folder, then the new content's sync fails.
        {"a failed sync in place",
         Strace({"-e", "trace=fsync", "-e", "inject=fsync:error=EIO:when=3"}), "ro/small.kvd", true,
         "cannot write it: Input/output error"},
        {"a failed rename",
         Strace({"-e", "trace=renameat,rename", "-e", "inject=renameat:error=EIO"}), "old.kvd",
         false, "cannot write it: Input/output error"},
    };
    for (const Case& c : cases) {
        const std::string before = FolderListing(folder) + FolderListing(folder / "ro");
        const ToolRun run =
            Kvdtool({"resave", "map.kvd", "--output", c.output}, c.asOrdinaryUser, 0, c.wrapper);
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.err;
        EXPECT_TRUE(Has(run.err, c.message)) << c.what << ": " << run.err;
        EXPECT_TRUE(Has(run.err, "the old file, if any, is kept")) << c.what;
        EXPECT_EQ(FolderListing(folder) + FolderListing(folder / "ro"), before) << c.what;
        EXPECT_EQ(ReadBytes(folder / c.output), "old document") << c.what;
        EXPECT_EQ(Backups(), "") << c.what;
    }
}

// A close that fails in place, and then again while the old content is put
// back: the old content stays in the backup, and the message says where.
TEST_F(KvdtoolFileCornersTest, AnInPlaceSaveThatCannotPutTheOldContentBackKeepsIt) {
    const fs::path target = ReadOnlyFolderWith("small.kvd", "old document");
    const ToolRun run = Kvdtool(
        {"resave", "map.kvd", "--output", "ro/small.kvd"}, true, 0,
        Strace({"-P", target.string(), "-e", "trace=close", "-e", "inject=close:error=EIO"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.err,
                    "Input/output error; the old content could not be put back and is "
                    "kept in " +
                        (stateFolder / "kvdedit").string()))
        << run.err;
    const std::string backups = Backups();
    ASSERT_TRUE(backups.starts_with("small.kvd.") && backups.ends_with(".backup\n")) << backups;
    EXPECT_EQ(ReadBytes(stateFolder / "kvdedit" / backups.substr(0, backups.size() - 1)),
              "old document");
}

// Two saves in place at once, the first held up before it cuts the file to
// its new length while the second writes a longer file: the lock keeps them
// apart, so the file is one whole output, not the first's bytes over the
// second's.
TEST_F(KvdtoolFileCornersTest, TwoWritersInPlaceTakeTurns) {
    ReadOnlyFolderWith("shared.kvd", "old document");
    const ToolRun run =
        Kvdtool({"resave", "map.kvd", "--output", "ro/shared.kvd"}, true, 0,
                Shell(std::string(NO_LEAK_CHECK) +
                      " strace -f -qq -o /dev/null -e trace=ftruncate "
                      "-e inject=ftruncate:delay_enter=700000 \"$0\" \"$@\" & first=$!; sleep 0.3; "
                      "\"$0\" export map.kvd --output ro/shared.kvd || exit 3; wait $first"));
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string saved = ReadBytes(folder / "ro/shared.kvd");
    EXPECT_TRUE(saved == document || saved == page) << saved.size();
}

// diff tells a difference with 1, so its failure is 2 (trouble), as diff(1)'s.
TEST_F(KvdtoolFileCornersTest, OutputThatCannotBeWrittenIsAFailure) {
    WriteBytes(folder / "other.kvd", DocumentOf([](int, int) { return TileCode{1}; }));
    const struct {
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {{"check", "map.kvd"}, 1},
        {{"--help"}, 1},
        {{"--version"}, 1},
        {{"diff", "map.kvd", "other.kvd"}, 2},
    };
    for (const auto& c : cases) {
        const ToolRun run = Kvdtool(c.arguments, false, 0, Shell("exec \"$0\" \"$@\" > /dev/full"));
        EXPECT_EQ(run.status, c.status) << c.arguments[0] << " " << c.arguments.size();
        EXPECT_TRUE(Has(run.err, "cannot write the standard output: No space left on device"))
            << run.err;
    }
}

TEST_F(KvdtoolFileCornersTest, APageLargerThanAnyReaderTakesIsNotWritten) {
    WriteBytes(folder / "big.kvt",
               "<HTML>\n" + std::string(MAX_TEXT_FILE_BYTES - 100, 'x') + "\ninsert_map_data\n");
    ExpectEachFails({{{"export", "map.kvd", "--template", "big.kvt"},
                      "kvdtool: game.html: the page would be larger than the 16 MiB"}});
}

// Under address-space limits from too small to start to enough: every run
// either imports the page whole or says it ran out of memory and writes
// nothing, never aborts.
TEST_F(KvdtoolFileCornersTest, RunningOutOfMemoryIsAFailureNeverAnAbort) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here";
#endif
    std::string keys = "<HTML>\n";
    while (keys.size() < MAX_TEXT_FILE_BYTES - 9) {
        keys += "map0-0\"=\n";
    }
    WriteBytes(folder / "keys.html", keys);
    int outOfMemory = 0;
    for (int limit = 10000; limit <= 70000; limit += 10000) {
        fs::remove(folder / "out.kvd");
        const ToolRun run =
            Kvdtool({"import", "keys.html", "--output", "out.kvd"}, false, 0,
                    Shell("ulimit -v " + std::to_string(limit) + "; exec \"$0\" \"$@\""));
        if (run.status == 1 && Has(run.err,
                                   "kvdtool: keys.html: cannot read the page: Not enough "
                                   "memory")) {
            ++outOfMemory;
            EXPECT_FALSE(fs::exists(folder / "out.kvd")) << limit;
        } else if (run.status == 0) {
            EXPECT_EQ(ReadBytes(folder / "out.kvd").size(), document.size()) << limit;
        } else {
            // Too little to load the program's libraries at all.
            EXPECT_TRUE(run.status == 127 && Has(run.err, "shared libraries")) << limit << run.err;
        }
    }
    EXPECT_GT(outOfMemory, 0);
}

// Two users and a sticky folder that everyone may write, as /tmp: what the
// other user made under the name the saver writes (a FIFO the other user
// reads, a file that anyone may write) is refused with the cause, never
// written into; the saver's own file there is replaced as anywhere.
TEST_F(KvdtoolFileCornersTest, AnotherUsersFileInASharedFolderIsNeverWrittenInto) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root for other users";
    }
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const auto user = [](unsigned uid) {
        const std::string id = std::to_string(uid);
        return "setpriv --reuid=" + id + " --regid=" + id + " --clear-groups ";
    };
    const std::string saver =
        user(2001) + "env XDG_STATE_HOME=\"$PWD/shared\" \"$0\" export map.kvd --output ";
    // The other user's FIFO, read by the other user into a file: it must get nothing.
    const ToolRun fifo =
        Kvdtool({}, false, 0,
                Shell(user(2002) +
                      "sh -c 'mkfifo -m 666 shared/game.html; timeout 3 cat shared/game.html "
                      "> shared/got' & sleep 0.5; " +
                      saver + "shared/game.html; status=$?; wait; exit $status"));
    EXPECT_EQ(fifo.status, 1) << fifo.err;
    EXPECT_TRUE(Has(fifo.err,
                    "kvdtool: shared/game.html: cannot write it: Permission denied: it "
                    "belongs to another user in a shared sticky folder"))
        << fifo.err;
    EXPECT_EQ(ReadBytes(shared / "got"), "");
    EXPECT_EQ(TypeOf(shared / "game.html"), static_cast<mode_t>(S_IFIFO));

    // The other user's file that anyone may write, and the saver's own file.
    WriteBytes(shared / "other.html", "the other user's");
    ASSERT_EQ(chown((shared / "other.html").c_str(), 2002, 2002), 0);
    ASSERT_EQ(chmod((shared / "other.html").c_str(), 0666), 0);
    WriteBytes(shared / "own.html", "the saver's");
    ASSERT_EQ(chown((shared / "own.html").c_str(), 2001, 2001), 0);
    const ToolRun other = Kvdtool({}, false, 0, Shell(saver + "shared/other.html"));
    EXPECT_EQ(other.status, 1) << other.err;
    EXPECT_TRUE(Has(other.err, "belongs to another user in a shared sticky folder")) << other.err;
    EXPECT_EQ(ReadBytes(shared / "other.html"), "the other user's");
    const ToolRun own = Kvdtool({}, false, 0, Shell(saver + "shared/own.html"));
    EXPECT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(ReadBytes(shared / "own.html"), page);
    EXPECT_EQ(TemporariesIn(shared), std::vector<std::string>{});
}

// A save killed at a step (strace's injected SIGKILL), with /proc and
// without it, where the new file is named from the start: the old file stays
// whole and at most one temporary file is left, which the next save in the
// folder removes. What is not a leftover of this user's saves stays.
TEST_F(KvdtoolFileCornersTest, AKilledSaveLeavesOnlyWhatTheNextSaveRemoves) {
    struct Case {
        const char* call;
        bool withoutProc;
        bool leavesTemporary;
    };
    const Case cases[] = {
        {"fsync", false, false}, {"linkat", false, false}, {"renameat", false, true},
        {"fsync", true, true},   {"renameat", true, true},
    };
    WriteBytes(folder / ".kvdedit-nobodys", "not ours");
    ASSERT_EQ(chown((folder / ".kvdedit-nobodys").c_str(), NOBODY.uid, NOBODY.gid), 0);
    fs::create_directory(folder / ".kvdedit-folder");
    fs::create_symlink("map.kvd", folder / ".kvdedit-link");
    WriteBytes(folder / "kvdedit-unhidden", "not ours");
    const std::vector<std::string> planted = {".kvdedit-folder", ".kvdedit-link",
                                              ".kvdedit-nobodys"};
    WriteBytes(folder / "old.kvd", "old document");
    const std::string before = FolderListing(folder);
    for (const Case& c : cases) {
        const std::string what = std::string(c.call) + (c.withoutProc ? " without /proc" : "");
        std::vector<std::string> wrapper =
            Strace({"-e", std::string("trace=") + c.call, "-e",
                    std::string("inject=") + c.call + ":signal=KILL"});
        const ToolRun killed = Kvdtool({"resave", "map.kvd", "--output", "old.kvd"}, false, 0,
                                       c.withoutProc ? WithoutProc(wrapper) : wrapper);
        EXPECT_EQ(killed.status, -1) << what << ": " << killed.err;
        EXPECT_EQ(ReadBytes(folder / "old.kvd"), "old document") << what;
        std::vector<std::string> left;
        std::ranges::set_difference(TemporariesIn(folder), planted, std::back_inserter(left));
        ASSERT_EQ(left.size(), c.leavesTemporary ? 1U : 0U) << what;
        if (c.leavesTemporary) {
            EXPECT_EQ(ReadBytes(folder / left[0]), document) << what;
        }

        const ToolRun next = Kvdtool({"resave", "map.kvd", "--output", "old.kvd"});
        EXPECT_EQ(next.status, 0) << what << ": " << next.err;
        EXPECT_EQ(ReadBytes(folder / "old.kvd"), document) << what;
        EXPECT_EQ(FolderListing(folder), before) << what;
        WriteBytes(folder / "old.kvd", "old document");
    }
}

// A save running in the same folder, held up before its rename, holds its
// temporary file's lock: another save's clean-up leaves it, and both succeed.
// Without /proc too, and with /proc a save needs it to name its new file.
TEST_F(KvdtoolFileCornersTest, ASaveLeavesTheTemporaryFileOfARunningSave) {
    for (const bool withoutProc : {false, true}) {
#ifdef __SANITIZE_ADDRESS__
        // The sanitizer reads its options through /proc: without it the leak
        // checker runs at every exit, and fails there.
        if (withoutProc) {
            continue;
        }
#endif
        WriteBytes(folder / "old.kvd", "old document");
        const std::string before = FolderListing(folder);
        const std::vector<std::string> shell =
            Shell(HeldAt("renameat", 1, "\"$0\" \"$@\"") +
                  "\"$0\" export map.kvd --output page.html || exit 3; wait $held; status=$?; "
                  "rm \"$PWD.trace\"; exit $status");
        const ToolRun run = Kvdtool({"resave", "map.kvd", "--output", "old.kvd"}, false, 0,
                                    withoutProc ? WithoutProc(shell) : shell);
        EXPECT_EQ(run.status, 0) << withoutProc << ": " << run.err;
        EXPECT_EQ(ReadBytes(folder / "old.kvd"), document) << withoutProc;
        EXPECT_EQ(ReadBytes(folder / "page.html"), page) << withoutProc;
        EXPECT_EQ(FolderListing(folder), before) << withoutProc;
    }
}

}  // namespace

namespace {

// A map document with a second name, which saves write in place.
void MakeHardLinked(const fs::path& file, const std::string& content) {
    WriteBytes(file, content);
    fs::create_hard_link(file, file.string() + ".link");
}

}  // namespace

// Saves in folders that are odd in a way the save cannot help: each tells
// what happened, and never a plain success where the promise of a durable,
// whole file was not kept.
TEST_F(KvdtoolFileCornersTest, OddFoldersAndNamesGiveTheTrueOutcome) {
    // A single file mounted over the name cannot be renamed over: written in place.
    if (geteuid() == 0) {
        WriteBytes(folder / "source.kvd", "old document");
        WriteBytes(folder / "bound.kvd", "");
        const ToolRun bound =
            Kvdtool({"resave", "map.kvd", "--output", "bound.kvd"}, false, 0,
                    Shell("mount --bind source.kvd bound.kvd || exit 9; \"$0\" \"$@\"; status=$?; "
                          "umount bound.kvd; exit $status"));
        EXPECT_EQ(bound.status, 0) << bound.err;
        EXPECT_EQ(ReadBytes(folder / "source.kvd"), document);
    }

    // A folder that may be written and searched but not read cannot be
    // synced: written, not synced, exit 1.
    const fs::path blind = folder / "blind";
    fs::create_directory(blind);
    WriteBytes(blind / "map.kvd", "old document");
    ASSERT_EQ(chown(blind.c_str(), NOBODY.uid, NOBODY.gid), 0);
    ASSERT_EQ(chown((blind / "map.kvd").c_str(), NOBODY.uid, NOBODY.gid), 0);
    ASSERT_EQ(chmod(blind.c_str(), 0300), 0);
    const ToolRun unsynced = Kvdtool({"resave", "map.kvd", "--output", "blind/map.kvd"}, true);
    EXPECT_EQ(unsynced.status, 1) << unsynced.err;
    EXPECT_TRUE(Has(unsynced.err,
                    "kvdtool: blind/map.kvd: cannot write it: written, but its folder could not "
                    "be synced, so the change may not survive a power cut: Permission denied"))
        << unsynced.err;
    EXPECT_EQ(ReadBytes(blind / "map.kvd"), document);

    // The user's own file that starts like a temporary is theirs.
    WriteBytes(folder / ".kvdedit-my-old-version.kvd", "mine");
    WriteBytes(folder / ".kvdedit-abcd1234", "mine too");
    EXPECT_EQ(Kvdtool({"resave", "map.kvd"}).status, 0);
    EXPECT_EQ(ReadBytes(folder / ".kvdedit-my-old-version.kvd"), "mine");
    EXPECT_EQ(ReadBytes(folder / ".kvdedit-abcd1234"), "mine too");
}

// A file that appears under a name that had none while the save runs (held
// up at its sync) is another program's: never replaced, exit 1.
TEST_F(KvdtoolFileCornersTest, ANewOutputNeverReplacesAFileMadeMeanwhile) {
    const ToolRun run = Kvdtool(
        {"import", "page.html", "--output", "fresh.kvd"}, false, 0,
        Shell(HeldAt("fsync", 2, "\"$0\" \"$@\"") +
              "echo other > fresh.kvd; wait $held; status=$?; rm \"$PWD.trace\"; exit $status"));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(Has(run.err,
                    "kvdtool: fresh.kvd: cannot write it: Another file or a link took "
                    "its place during the save"))
        << run.err;
    EXPECT_EQ(ReadBytes(folder / "fresh.kvd"), "other\n");
    EXPECT_EQ(TemporariesIn(folder), std::vector<std::string>{});
}

// A save in place (a file with two names) while a reader holds a shared
// lock on the file: the reader's lock is not ours, so the save neither waits
// nor fails.
TEST_F(KvdtoolFileCornersTest, AReadersLockNeitherStallsNorFailsASaveInPlace) {
    MakeHardLinked(folder / "linked.kvd", "old document");
    const auto started = std::chrono::steady_clock::now();
    const ToolRun run =
        Kvdtool({"resave", "map.kvd", "--output", "linked.kvd"}, false, 0,
                Shell("flock -s linked.kvd sleep 20 & reader=$!; sleep 0.3; \"$0\" \"$@\"; "
                      "status=$?; kill $reader; exit $status"));
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(folder / "linked.kvd.link"), document);
    EXPECT_LT(took, std::chrono::seconds(3));
}

// root run with a user's HOME (sudo -E) makes no folder in that user's home,
// where the user could not change it: the state folder cannot be used, and
// a save in place says so and writes nothing.
TEST_F(KvdtoolFileCornersTest, RootMakesNoStateFolderInAUsersHome) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root for another user's home";
    }
    const fs::path home = folder / "home";
    fs::create_directory(home);
    ASSERT_EQ(chown(home.c_str(), 2001, 2001), 0);
    MakeHardLinked(folder / "linked.kvd", "old document");
    const ToolRun run = Kvdtool({"resave", "map.kvd", "--output", "linked.kvd"}, false, 0,
                                {"env", "-u", "XDG_STATE_HOME", "HOME=" + home.string()});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(Has(run.err, "the state folder " + home.string() +
                                 "/.local cannot be used: it would be made in a folder of "
                                 "another user"))
        << run.err;
    EXPECT_FALSE(fs::exists(home / ".local"));
    EXPECT_EQ(ReadBytes(folder / "linked.kvd"), "old document");
}

// A save in place whose backup step fails after the backup got its name, or
// whose backup cannot be removed after the write: no backup is left for the
// next start to tell of as a killed save, unless the message names it.
TEST_F(KvdtoolFileCornersTest, AFailedSaveInPlaceLeavesNoStrayBackup) {
    const fs::path target = ReadOnlyFolderWith("small.kvd", "old document");
    const std::string backups = (stateFolder / "kvdedit").string();
    // The state folder's sync after the backup took its name.
    const ToolRun unsynced =
        Kvdtool({"resave", "map.kvd", "--output", "ro/small.kvd"}, true, 0,
                Strace({"-P", backups, "-e", "trace=fsync", "-e", "inject=fsync:error=EIO"}));
    EXPECT_EQ(unsynced.status, 1) << unsynced.err;
    EXPECT_TRUE(Has(unsynced.err,
                    "cannot keep a copy of the old content in " + backups + ": Input/output error"))
        << unsynced.err;
    EXPECT_EQ(ReadBytes(target), "old document");
    EXPECT_EQ(Backups(), "");

    // A duplicate descriptor refused at each call in turn.
    for (int when = 1; when <= 4; ++when) {
        WriteBytes(target, "old document");
        const ToolRun run =
            Kvdtool({"resave", "map.kvd", "--output", "ro/small.kvd"}, true, 0,
                    Strace({"-e", "trace=fcntl", "-e",
                            "inject=fcntl:error=EMFILE:when=" + std::to_string(when)}));
        EXPECT_EQ(ReadBytes(target), run.status == 0 ? document : "old document") << when;
        EXPECT_EQ(Backups(), "") << when << ": " << run.err;
    }

    // The backup's removal fails: the new content is there, and the message
    // names the backup that stays.
    const ToolRun left =
        Kvdtool({"resave", "map.kvd", "--output", "ro/small.kvd"}, true, 0,
                Strace({"-e", "trace=unlinkat", "-e", "inject=unlinkat:error=EIO"}));
    EXPECT_EQ(left.status, 1) << left.err;
    EXPECT_TRUE(Has(left.err, "cannot write it: written, but the copy of its old content in " +
                                  backups + "/small.kvd."))
        << left.err;
    EXPECT_EQ(ReadBytes(target), document);
    EXPECT_NE(Backups(), "");
}

// The ACL cannot be read or given for a passing cause (EIO): a failure with
// that cause, not a silent write in place.
TEST_F(KvdtoolFileCornersTest, AnAclThatFailsToCopyFailsTheSave) {
    WriteBytes(folder / "old.kvd", "old document");
    ASSERT_EQ(std::system(("setfacl -m u:nobody:r " + (folder / "old.kvd").string()).c_str()), 0);
    const ToolRun run =
        Kvdtool({"resave", "map.kvd", "--output", "old.kvd"}, false, 0,
                Strace({"-e", "trace=fsetxattr", "-e", "inject=fsetxattr:error=EIO"}));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(Has(run.err, "cannot write it: Input/output error")) << run.err;
    EXPECT_EQ(ReadBytes(folder / "old.kvd"), "old document");
    EXPECT_EQ(Backups(), "");
}
