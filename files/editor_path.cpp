#include "files/editor_path.h"

#include <QFile>
#include <QFileInfo>

#include "platform/cp932.h"

EditorPathCheck CheckEditorPath(std::string_view nativePath, std::size_t maxBytes) {
    // The full path, as the editor's file dialog gives it.
    const QString name =
        QFile::decodeName(QByteArray(nativePath.data(), static_cast<qsizetype>(nativePath.size())));
    const std::optional<std::string> path = EncodeCp932(QFileInfo(name).absoluteFilePath());
    if (!path) {
        return {EditorPathFit::NotCp932, 0};
    }
    return {path->size() > maxBytes ? EditorPathFit::TooLong : EditorPathFit::Fits, path->size()};
}
