#include "platform/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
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

// QSaveFile refuses a folder and an existing file that the user may not
// write. Root may write any file, so a file without any write permission bit
// is refused here as well.
bool MayReplace(const QString& name) {
    const QFileInfo info(name);
    constexpr QFileDevice::Permissions ANY_WRITE =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.exists() || (info.permissions() & ANY_WRITE);
}

}  // namespace

bool IsConvertiblePath(FilePath path) {
    return NativeFileName(path).has_value();
}

long long ReadFileStart(FilePath path, char* buffer, std::size_t capacity) {
    const std::optional<QString> name = NativeFileName(path);
    if (!name) {
        return -1;
    }
    QFile file(*name);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    long long total = 0;
    while (static_cast<std::size_t>(total) < capacity) {
        const qint64 got =
            file.read(buffer + total, static_cast<qint64>(capacity) - static_cast<qint64>(total));
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        total += got;
    }
    return total;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(FilePath path, std::size_t maxBytes) {
    const std::optional<QString> name = NativeFileName(path);
    if (!name) {
        return std::nullopt;
    }
    QFile file(*name);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::array<char, 65536> chunk{};
    for (;;) {
        const qint64 got = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
}

bool WriteFileWhole(FilePath path, std::string_view bytes) {
    const std::optional<QString> name = NativeFileName(path);
    if (!name || !MayReplace(*name)) {
        return false;
    }
    QSaveFile file(*name);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    // Without commit the temporary file is discarded and the target stays as it was.
    if (file.write(bytes.data(), size) != size) {
        return false;
    }
    return file.commit();
}
