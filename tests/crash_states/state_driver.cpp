// The private state folder's writes as the editor makes them, for tests that
// run them as programs (under strace, as other users, two at once): the
// recovery copy of a first run, a run's lock held while another start looks
// for runs that ended, and the backups a start tells of. Also a writer that
// is wrong on purpose, which the crash-state test must catch.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/in_place_backup.h"
#include "files/state_folders.h"
#include "tests/support/test_files.h"

namespace {

int Fail(const std::string& what) {
    std::fprintf(stderr, "state_driver: %s\n", what.c_str());
    return 1;
}

PrivateFolderOpening Recovery() {
    return OpenStateFolder(StateHome(), "recovery");
}

// The copy of a run that holds its lock: the .name file, then the map.
int WriteCopy(const PrivateFolder& folder, const std::string& run, const std::string& map) {
    for (const auto& [name, bytes] : {std::pair{run + ".name", std::string("new\nmap.kvd\n\n")},
                                      std::pair{run + ".kvd", map}}) {
        if (const FileOutcome written = folder.WriteOwnFile(name, bytes); !written.Succeeded()) {
            return Fail(name + ": " + DescribeFileOutcome(written));
        }
    }
    return 0;
}

// As the editor's run with an unsaved map: its lock, then its copy.
int WriteRecoveryCopy(const std::string& run, const std::string& map) {
    const PrivateFolderOpening opening = Recovery();
    if (!opening.folder) {
        return Fail("no state folder: " + DescribeStateFolderProblem(opening.path, opening.problem,
                                                                     opening.cause.systemText));
    }
    const std::unique_ptr<FolderLock> lock = opening.folder->TryLock(run + ".lock");
    if (!lock) {
        return Fail("no lock");
    }
    return WriteCopy(*opening.folder, run, map);
}

// A run that holds its lock a while, then checks that it still has it (the
// file is still named) and writes its copy.
int HoldLock(const std::string& run, int milliseconds) {
    const PrivateFolderOpening opening = Recovery();
    const std::unique_ptr<FolderLock> lock =
        opening.folder ? opening.folder->TryLock(run + ".lock") : nullptr;
    usleep(static_cast<useconds_t>(milliseconds) * 1000);
    if (!lock || access((opening.path + "/" + run + ".lock").c_str(), F_OK) != 0) {
        return Fail("the lock of " + run + " was lost");
    }
    return WriteCopy(*opening.folder, run, "map");
}

// A start: every run whose lock can be taken has ended, and its lock goes.
int TakeEndedRuns() {
    const PrivateFolderOpening opening = Recovery();
    if (!opening.folder) {
        return Fail("no state folder");
    }
    for (const auto& [name, modified] : opening.folder->OwnFiles()) {
        if (name.ends_with(".lock")) {
            opening.folder->TryLock(name);
        }
    }
    return 0;
}

int PrintLeftBackups() {
    for (const std::string& path : LeftInPlaceBackups()) {
        std::printf("%s\n", path.c_str());
    }
    return 0;
}

// Wrong on purpose: renames the new file over the old before its sync.
int BrokenSave(const std::string& target, const std::string& bytes) {
    const std::string temporary = target + ".new";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0 || write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        rename(temporary.c_str(), target.c_str()) != 0 || fsync(file) != 0 || close(file) != 0) {
        return Fail("broken save failed");
    }
    const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return folder >= 0 && fsync(folder) == 0 && close(folder) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "recovery-copy" && argc == 4) {
        return WriteRecoveryCopy(argv[2], ReadBytes(argv[3]));
    }
    if (command == "hold-lock" && argc == 4) {
        return HoldLock(argv[2], std::atoi(argv[3]));
    }
    if (command == "take-ended-runs" && argc == 2) {
        return TakeEndedRuns();
    }
    if (command == "left-backups" && argc == 2) {
        return PrintLeftBackups();
    }
    if (command == "broken-save" && argc == 4) {
        return BrokenSave(argv[2], ReadBytes(argv[3]));
    }
    std::fputs(
        "usage: state_driver recovery-copy RUN MAP | hold-lock RUN MS | take-ended-runs | "
        "left-backups | broken-save TARGET CONTENT\n",
        stderr);
    return 2;
}
