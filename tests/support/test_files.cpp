/*
 * Supports file and process tests on POSIX: temporary folders made with mkdtemp and removed with
 * write permission restored, whole-file reads and writes, and ways to run a check under another
 * user's ids, a file size limit or an address space limit. The user switch happens in a forked
 * child, while both limits are set in this process and put back once the check returns.
 * TemporaryFolder keeps each folder it makes in one static list that a single atexit handler
 * empties.
 */
#include "tests/support/test_files.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

fs::path MakeTestFolder() {
    // mkdtemp replaces the trailing XXXXXX in place, which is why the string's own buffer is
    // passed.
    std::string pattern = (fs::temp_directory_path() / "kvd-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a test folder");
    }
    // Opened to every user so that a child that has become another user can still work inside it.
    fs::permissions(pattern, fs::perms::all);
    return pattern;
}

void RemoveTestFolder(const fs::path& folder) {
    std::error_code error;
    // Errors are swallowed; owner write is added to every entry first so that folders made
    // read-only can have their contents removed.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, error);
    }
    fs::remove_all(folder, error);
}

std::string TemporaryFolder() {
    static std::vector<fs::path> folders;
    // Registers the handler only on the first call, so one handler removes every folder made here.
    if (folders.empty()) {
        std::atexit([] {
            for (const fs::path& folder : folders) {
                RemoveTestFolder(folder);
            }
        });
    }
    folders.push_back(MakeTestFolder());
    return folders.back().string();
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void MakeReadOnly(const fs::path& path) {
    // Read and execute bits stay as they were.
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

namespace {

// Runs become, then check, in a child process; true when both held.
bool InChild(const std::function<bool()>& become, const std::function<bool()>& check) {
    // The child leaves through _exit, so it runs no atexit handlers and cannot remove the parent's
    // temporary folders.
    const pid_t child = fork();
    if (child == 0) {
        _exit(become() && check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // False also when the child ended by a signal.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool BecomeUser(const UserIds& user) {
    const std::vector<gid_t> groups(user.groups.begin(), user.groups.end());
    // The groups and the group id are set before the user id, since after setuid drops root the
    // process may no longer change them.
    return setgroups(groups.size(), groups.data()) == 0 && setgid(user.gid) == 0 &&
           setuid(user.uid) == 0;
}

bool LimitFileSize(std::size_t bytes) {
    // Soft and hard limits are both set, so the process cannot raise them again; with SIGXFSZ
    // ignored, a write past the limit fails with an error instead of killing the process.
    const rlimit limit{bytes, bytes};
    return signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool AsUser(const UserIds& user, const std::function<bool()>& check) {
    // Only root may take on another user's ids.
    if (geteuid() != 0) {
        return false;
    }
    const fs::path home = MakeTestFolder();
    // A failed chown is passed into the child, where it makes the result false without running
    // check.
    const bool owned = chown(home.c_str(), user.uid, user.gid) == 0;
    const bool held = InChild(
        [&] {
            const std::vector<gid_t> groups(user.groups.begin(), user.groups.end());
            return owned && setgroups(groups.size(), groups.data()) == 0 && setgid(user.gid) == 0 &&
                   setuid(user.uid) == 0 && setenv("HOME", home.c_str(), 1) == 0 &&
                   setenv("XDG_STATE_HOME", (home / "state").c_str(), 1) == 0;
        },
        check);
    // The home folder is removed whatever the result.
    RemoveTestFolder(home);
    return held;
}

bool AsOrdinaryUser(const std::function<bool()>& check) {
    return geteuid() != 0 ? check() : AsUser(NOBODY, check);
}

std::string BinaryGarbage(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>((i * 7919) % 251);
    }
    return bytes;
}

// Not in a child process: a child of a program whose Qt has started its
// painting threads waits for them forever on its first paint, as a fork
// copies no threads.
bool WithFileSizeLimit(std::size_t bytes, const std::function<bool()>& check) {
    rlimit before{};
    // The soft limit cannot be raised above the hard limit without privilege, so such a request
    // gives false.
    if (getrlimit(RLIMIT_FSIZE, &before) != 0 || bytes > before.rlim_max) {
        return false;
    }
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    // The previous action is kept so that it can be put back afterwards.
    if (sigaction(SIGXFSZ, &ignore, &previous) != 0) {
        return false;
    }
    rlimit limited = before;
    limited.rlim_cur = bytes;
    // check runs only when the limit took; the limit is restored before the signal action, so
    // SIGXFSZ stays ignored for as long as any lowered limit is in force.
    const bool held = setrlimit(RLIMIT_FSIZE, &limited) == 0 && check();
    setrlimit(RLIMIT_FSIZE, &before);
    sigaction(SIGXFSZ, &previous, nullptr);
    return held;
}

namespace {

// The process's address space, as `ulimit -v` counts it; 0 when unknown.
std::size_t AddressSpaceBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    // The first field of statm is the total program size in pages, e.g. 25000 pages of 4096 bytes
    // give 102400000.
    return statm >> pages ? pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace

bool WithAddressSpaceRoom(std::size_t bytes, const std::function<bool()>& check) {
    // Memory that earlier tests freed would serve allocations beyond the
    // room: it is taken first, and held until the check is done.
    const std::size_t size = AddressSpaceBytes();
    std::vector<std::unique_ptr<char[]>> freedBefore;
    // Allocates 64 KiB blocks until the measured size grows, that is, until earlier free memory is
    // used up and the allocator has to map more; with an unknown size the loop never runs.
    while (size != 0 && AddressSpaceBytes() == size) {
        freedBefore.push_back(std::make_unique_for_overwrite<char[]>(64 * 1024));
    }
    rlimit before{};
    if (size == 0 || getrlimit(RLIMIT_AS, &before) != 0) {
        return false;
    }
    rlimit limited = before;
    // Measured again after the filler blocks, so the room counts from the grown size.
    limited.rlim_cur = AddressSpaceBytes() + bytes;
    if (limited.rlim_cur > before.rlim_max) {
        return false;
    }
    const bool held = setrlimit(RLIMIT_AS, &limited) == 0 && check();
    // Restored whether or not check held; the filler blocks are freed only on return, after the
    // limit is lifted.
    setrlimit(RLIMIT_AS, &before);
    return held;
}

std::string FolderListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted so that the listing does not depend on directory order; each name ends with a
    // newline, and an empty folder gives "".
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const std::string& name : names) {
        listing += name + "\n";
    }
    return listing;
}
