/*
 * Wraps the raw system calls that the file operations rest on. A Descriptor owns one fd and closes
 * it once; a move hands the number over and leaves -1 behind. WriteAll, CopyFileContent and
 * ReadOpenFile loop over write, pread and read, retrying on EINTR and carrying on after short
 * transfers. ErrorOutcome turns errno values into FileCause values. The path helpers split a path
 * at its last slash, and the stamp helpers turn stat data into a FileStamp.
 */
#include "files/posix_file.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

// The self-move check matters: without it, Close would shut the descriptor and then keep its stale
// number.
Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Descriptor::~Descriptor() {
    Close();
}

// Once fd_ is -1, a second call returns 0 without reaching close, so the destructor after an
// explicit Close does nothing.
int Descriptor::Close() {
    if (fd_ < 0) {
        return 0;
    }
    const int result = ::close(fd_);
    fd_ = -1;
    // Linux frees the descriptor even when close reports EINTR, so it is not retried.
    return result == 0 ? 0 : errno;
}

FileOutcome CauseOutcome(FileCause cause) {
    FileOutcome outcome;
    outcome.cause = cause;
    return outcome;
}

FileOutcome ErrorOutcome(int error) {
    struct Known {
        int error;
        FileCause cause;
    };
    // An error missing from this table becomes Other, with strerror's words kept in systemText.
    // Error 0 returns the default outcome untouched.
    static constexpr Known KNOWN[] = {
        {ENOENT, FileCause::NoSuchFile},       {EISDIR, FileCause::IsFolder},
        {EACCES, FileCause::PermissionDenied}, {EPERM, FileCause::PermissionDenied},
        {ELOOP, FileCause::TooManyLinks},      {EROFS, FileCause::ReadOnlyFileSystem},
        {ENOSPC, FileCause::NoSpace},          {EDQUOT, FileCause::QuotaExceeded},
        {EFBIG, FileCause::FileTooLarge},      {ENXIO, FileCause::NoReader},
        {ENOMEM, FileCause::NotEnoughMemory},  {ENAMETOOLONG, FileCause::UnusableName},
        {EILSEQ, FileCause::UnusableName},
    };
    FileOutcome outcome;
    if (error == 0) {
        return outcome;
    }
    for (const Known& known : KNOWN) {
        if (known.error == error) {
            outcome.cause = known.cause;
            return outcome;
        }
    }
    outcome.cause = FileCause::Other;
    outcome.systemText = std::strerror(error);
    return outcome;
}

// With an offset, pwrite leaves the descriptor's position alone and the local offset moves past
// each partial write. For example, 10 bytes at 100 where the first pwrite takes 6 go on with 4
// bytes at 106.
int WriteAll(int fd, std::string_view bytes, std::optional<off_t> offset) {
    while (!bytes.empty()) {
        const ssize_t written = offset ? ::pwrite(fd, bytes.data(), bytes.size(), *offset)
                                       : ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        // A zero-byte write would otherwise loop forever, so it ends the loop as ENOSPC.
        if (written == 0) {
            return ENOSPC;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        if (offset) {
            *offset += written;
        }
    }
    return 0;
}

// Both sides use explicit offsets, so neither descriptor's position moves. The target is not
// truncated, so any of its bytes past the source's length stay.
int CopyFileContent(int from, int to) {
    std::array<char, 64 * 1024> buffer;
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        const int error =
            WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(got)), offset);
        if (error != 0) {
            return error;
        }
        offset += got;
    }
}

FileContent ReadOpenFile(int fd, std::size_t expected, std::size_t limit) {
    FileContent content;
    // The buffer starts at expected+1 bytes, so a file of the expected size ends with a zero read
    // and no resize. Growth is doubling plus 4096, capped at limit+1. For example, with limit 10
    // and expected 20, the buffer is 11 bytes and fills at once; exceedsLimit is then true and the
    // bytes are cut to 10.
    const std::size_t wanted = limit + 1;
    content.bytes.resize(std::min(wanted, expected + 1));
    std::size_t total = 0;
    for (;;) {
        if (total == content.bytes.size()) {
            if (total == wanted) {
                break;
            }
            content.bytes.resize(std::min(wanted, total * 2 + 4096));
        }
        const ssize_t got = read(fd, content.bytes.data() + total, content.bytes.size() - total);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            content.outcome = ErrorOutcome(errno);
            content.bytes.clear();
            return content;
        }
        if (got == 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    content.exceedsLimit = total > limit;
    content.bytes.resize(std::min(total, limit));
    return content;
}

bool IsOwnRegularFile(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // Slashes before the last part are dropped: "a//b" gives "a". "/b" gives "/" because only
    // slashes come before the name.
    const std::size_t end = path.find_last_not_of('/', slash);
    return end == std::string::npos ? "/" : path.substr(0, end + 1);
}

std::string LastPartOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // A path ending in a slash gives an empty last part.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// With SIGXFSZ ignored, a write past the file size limit fails with EFBIG, which ErrorOutcome
// reports as FileTooLarge.
void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

FileStamp StampOfStatus(const struct stat& status) {
    return {
        .device = status.st_dev,
        .inode = status.st_ino,
        .size = status.st_size,
        .modifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                      status.st_mtim.tv_nsec,
    };
}

std::optional<FileStamp> StampOfOpenFile(int fd) {
    struct stat status {};
    // A failed fstat and a file that is not regular both give nothing, so callers cannot tell the
    // two apart.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return StampOfStatus(status);
}
