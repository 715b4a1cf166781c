#include "platform/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/cp932.h"

namespace {

// A name that cannot be converted exactly is refused rather than replaced by
// some other file's name.
std::optional<QString> NativeFileName(FilePath path) {
    if (path.text.empty()) {
        return std::nullopt;
    }
    if (path.kind == PathKind::Cp932Text) {
        return DecodeCp932(path.text);
    }
    const QByteArray bytes(path.text.data(), static_cast<qsizetype>(path.text.size()));
    QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) != bytes) {
        return std::nullopt;
    }
    return name;
}

FileOutcome Failure(FileCause cause) {
    return {cause, {}};
}

// Qt keeps the system's words but not its error number; errno still holds the
// number of the call that failed, so it is read right after each failure.
FileOutcome SystemFailure(int error, const QFileDevice& file) {
    switch (error) {
        case ENOENT:
            return Failure(FileCause::NoSuchFile);
        case EISDIR:
            return Failure(FileCause::IsFolder);
        case EACCES:
        case EPERM:
            return Failure(FileCause::PermissionDenied);
        case EROFS:
            return Failure(FileCause::ReadOnlyFileSystem);
        case ENOSPC:
        case EDQUOT:
            return Failure(FileCause::NoSpace);
        case EFBIG:
            return Failure(FileCause::FileTooLarge);
        case ENAMETOOLONG:
        case EILSEQ:
            return Failure(FileCause::UnusableName);
        default:
            break;
    }
    const QString text = file.errorString();
    if (error != 0 && (text.isEmpty() || file.error() == QFileDevice::NoError)) {
        return {FileCause::Other, std::strerror(error)};
    }
    return {FileCause::Other, text.isEmpty() ? std::string("unknown error") : text.toStdString()};
}

// Writes all of bytes from the device's current position; false on a short
// or failed write, with errno telling why.
bool WriteAll(QFileDevice& file, std::string_view bytes, qint64& written) {
    errno = 0;
    written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written == static_cast<qint64>(bytes.size()) && file.error() == QFileDevice::NoError) {
        return true;
    }
    if (errno == 0 && written >= 0 && written < static_cast<qint64>(bytes.size())) {
        errno = ENOSPC;  // a short write without a word from the system
    }
    return false;
}

FileContent ReadNamedFile(const QString& name, std::size_t limit) {
    FileContent content;
    if (QFileInfo(name).isDir()) {
        content.outcome = Failure(FileCause::IsFolder);
        return content;
    }
    QFile file(name);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        content.outcome = SystemFailure(errno, file);
        return content;
    }
    // One byte past the limit tells whether the file holds more.
    const std::size_t wanted = limit + 1;
    content.bytes.resize(std::min<std::size_t>(wanted, static_cast<std::size_t>(file.size()) + 1));
    std::size_t total = 0;
    for (;;) {
        if (total == content.bytes.size()) {
            if (total == wanted) {
                break;
            }
            content.bytes.resize(std::min(wanted, total * 2 + 4096));
        }
        errno = 0;
        const qint64 got = file.read(content.bytes.data() + total,
                                     static_cast<qint64>(content.bytes.size() - total));
        if (got < 0) {
            content.outcome = SystemFailure(errno, file);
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

// For a folder where no temporary file can be made: the new bytes go over the
// old ones, and a failed write puts back every old byte it reached.
FileOutcome WriteInPlace(const QString& name, std::string_view bytes) {
    const FileContent old = ReadNamedFile(name, static_cast<std::size_t>(QFileInfo(name).size()));
    if (!old.outcome.Succeeded()) {
        return old.outcome;
    }
    QFile file(name);
    errno = 0;
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        return SystemFailure(errno, file);
    }
    qint64 written = 0;
    if (!WriteAll(file, bytes, written) || !file.resize(static_cast<qint64>(bytes.size()))) {
        const FileOutcome failed = SystemFailure(errno, file);
        const auto reached = static_cast<std::size_t>(std::max<qint64>(written, 0));
        qint64 restored = 0;
        file.unsetError();
        file.seek(0);
        WriteAll(file, std::string_view(old.bytes).substr(0, std::min(reached, old.bytes.size())),
                 restored);
        file.resize(static_cast<qint64>(old.bytes.size()));
        return failed;
    }
    return {};
}

// Root may write any file, so a file without any write permission bit is
// refused here as it is for everyone else.
bool IsReadOnlyFile(const QFileInfo& info) {
    constexpr QFileDevice::Permissions ANY_WRITE =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.exists() && !(info.permissions() & ANY_WRITE);
}

}  // namespace

std::string DescribeFileOutcome(const FileOutcome& outcome) {
    switch (outcome.cause) {
        case FileCause::None:
            return "no error";
        case FileCause::NoSuchFile:
            return "No such file or directory";
        case FileCause::IsFolder:
            return "Is a folder";
        case FileCause::PermissionDenied:
            return "Permission denied";
        case FileCause::ReadOnlyFileSystem:
            return "Read-only file system";
        case FileCause::NoSpace:
            return "No space left on device";
        case FileCause::FileTooLarge:
            return "File too large";
        case FileCause::UnusableName:
            return "The name cannot be used as a file name here";
        case FileCause::Other:
            break;
    }
    return outcome.systemText;
}

FileContent ReadFileBytes(FilePath path, std::size_t limit) {
    const std::optional<QString> name = NativeFileName(path);
    if (!name) {
        FileContent content;
        content.outcome = Failure(FileCause::UnusableName);
        return content;
    }
    return ReadNamedFile(*name, limit);
}

FileOutcome WriteFileWhole(FilePath path, std::string_view bytes) {
    const std::optional<QString> name = NativeFileName(path);
    if (!name) {
        return Failure(FileCause::UnusableName);
    }
    const QFileInfo info(*name);
    if (info.isDir()) {
        return Failure(FileCause::IsFolder);
    }
    if (IsReadOnlyFile(info)) {
        return Failure(FileCause::PermissionDenied);
    }
    QSaveFile file(*name);
    errno = 0;
    // Unbuffered, so that a short write shows here and not in commit(), which
    // would not notice it and put the cut file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const FileOutcome failed = SystemFailure(errno, file);
        if (failed.cause == FileCause::PermissionDenied && info.isFile()) {
            return WriteInPlace(*name, bytes);
        }
        return failed;
    }
    qint64 written = 0;
    // Without commit the temporary file is discarded and the target stays as it was.
    if (!WriteAll(file, bytes, written)) {
        return SystemFailure(errno, file);
    }
    errno = 0;
    if (!file.commit()) {
        return SystemFailure(errno, file);
    }
    return {};
}
