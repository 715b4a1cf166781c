// Files for tests: a fresh folder per test, whole-file reads and writes, and
// running a check as an ordinary user.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A new empty folder under the system's temporary folder, open to all users.
std::filesystem::path MakeTestFolder();

// Removes the folder and all in it, write permission restored first.
void RemoveTestFolder(const std::filesystem::path& folder);

// A MakeTestFolder that is removed when the test program ends, for a suite
// that keeps one folder throughout.
std::string TemporaryFolder();

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// Bytes of every value in no order, as a damaged or foreign file holds them.
std::string BinaryGarbage(std::size_t size);

// Takes away every write permission bit of the file.
void MakeReadOnly(const std::filesystem::path& path);

// A user as the system knows it: ids only, no entry in the user database needed.
struct UserIds {
    unsigned uid;
    unsigned gid;
    std::vector<unsigned> groups;
};

inline const UserIds NOBODY{65534, 65534, {}};

// For a child process about to run something: become the user (its ids
// alone), or let files grow to at most bytes with SIGXFSZ ignored, so that a
// write past the limit fails as on a full disk. True when it took.
bool BecomeUser(const UserIds& user);
bool LimitFileSize(std::size_t bytes);

// Runs check as root's child process that has become the user, with a home
// folder of its own (HOME and XDG_STATE_HOME) that is removed afterwards.
// Gives check's result; false when not run as root.
bool AsUser(const UserIds& user, const std::function<bool()>& check);

// Runs check as an ordinary user: as root, as "nobody" through AsUser, so that
// permission bits bind as they do for a user; otherwise in this process.
// Gives check's result.
bool AsOrdinaryUser(const std::function<bool()>& check);

// Runs check in this process with its files allowed to grow to at most bytes
// and SIGXFSZ ignored, so that a write past the limit fails as on a full disk;
// both are restored afterwards. Gives check's result, false when the limit
// could not be set.
bool WithFileSizeLimit(std::size_t bytes, const std::function<bool()>& check);

// Runs check in this process with its address space allowed to grow by at
// most bytes beyond what it holds now (as `ulimit -v` counts it), restored
// afterwards, so that a larger allocation fails then. Not under the address
// sanitizer, which reserves more than any such limit allows. Gives check's
// result, false when the limit could not be set.
bool WithAddressSpaceRoom(std::size_t bytes, const std::function<bool()>& check);

// The names in a folder, sorted, to see that nothing else was left behind.
std::string FolderListing(const std::filesystem::path& folder);
