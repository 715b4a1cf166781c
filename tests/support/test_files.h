// Files for tests: a fresh folder per test, whole-file reads and writes, and
// running a check as an ordinary user.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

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

// Runs check as an ordinary user: as root, in a child process that has become
// "nobody", so that permission bits bind as they do for a user; otherwise in
// this process. Gives check's result.
bool AsOrdinaryUser(const std::function<bool()>& check);

// Runs check in a child process whose files may grow to at most bytes, with
// SIGXFSZ ignored, so that a write past the limit fails as on a full disk.
// Gives check's result.
bool WithFileSizeLimit(std::size_t bytes, const std::function<bool()>& check);

// The names in a folder, sorted, to see that nothing else was left behind.
std::string FolderListing(const std::filesystem::path& folder);
