// FileExists on QFileInfo.
#include "files/file_presence.h"

#include <QFile>
#include <QFileInfo>

#include "platform/cp932.h"

bool FileExists(FilePath path) {
    std::optional<QString> name;
    if (path.kind == PathKind::Cp932Text) {
        name = DecodeCp932(path.text);
    } else {
        name = QFile::decodeName(
            QByteArray(path.text.data(), static_cast<qsizetype>(path.text.size())));
    }
    if (!name || name->isEmpty()) {
        return false;
    }
    const QFileInfo info(*name);
    return info.exists() || info.isSymLink();
}
