// The system calls under the file operations: an owned descriptor, whole
// writes and reads that retry what the system cuts short, and the system's
// error numbers as a FileOutcome. Internal to files/.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_io.h"

// An open file descriptor, closed when it goes; Close() tells whether the
// close itself failed, which a write must check.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // 0, or the error number of a failed close.
    int Close();

  private:
    int fd_ = -1;
};

// The outcome for an error number of the system.
FileOutcome ErrorOutcome(int error);
// The outcome of that cause alone.
FileOutcome CauseOutcome(FileCause cause);

// Writes every byte at the descriptor's position, or at offset when one is
// given; 0 or the error number. A write that makes no progress counts as a
// full disk.
int WriteAll(int fd, std::string_view bytes, std::optional<off_t> offset = std::nullopt);

// Copies the whole of one regular file into another from their starts; 0 or
// the error number.
int CopyFileContent(int from, int to);

// Reads up to limit bytes of an open file, and one more to tell whether
// there are more; expected is the size it is thought to have.
FileContent ReadOpenFile(int fd, std::size_t expected, std::size_t limit);

// A regular file that this user owns: the only kind of file the program
// removes or trusts in a folder it shares with nobody, or cleans up after itself.
bool IsOwnRegularFile(const struct stat& status);

// The stamp of the file as status gives it; StampOfOpenFile of an open
// descriptor, nothing when fstat fails or it is not a regular file.
FileStamp StampOfStatus(const struct stat& status);
std::optional<FileStamp> StampOfOpenFile(int fd);

// The folder part and the last part of a path; "." for a bare name.
std::string FolderOf(const std::string& path);
std::string LastPartOf(const std::string& path);

// A size limit on files becomes a failed write the program handles, instead
// of the signal that would end it in the middle of a write.
void IgnoreFileSizeSignal();
