// Code page 932 paths to native file names through Qt's converter and Qt's
// encoding of file names.
#include "gui/native_name.h"

#include <QFile>

#include "gui/cp932.h"

std::optional<std::string> NativeFileName(std::string_view cp932Path) {
    if (cp932Path.empty() || cp932Path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // Bytes that are not code page 932 have no decoding, and the path gives nothing.
    const std::optional<QString> name = DecodeCp932(cp932Path);
    if (!name) {
        return std::nullopt;
    }
    const QByteArray bytes = QFile::encodeName(*name);
    // The round trip refuses a name that Qt's file name encoding cannot write exactly, which would
    // otherwise name some other file.
    if (QFile::decodeName(bytes) != *name) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

std::string NativeNameOrEmpty(std::string_view cp932Path) {
    return NativeFileName(cp932Path).value_or("");
}

// Unlike NativeFileName this never refuses a name: whatever the bytes decode to is shown.
std::string ShownNativeName(std::string_view nativeName) {
    return ShowCp932(QFile::decodeName(
                         QByteArray(nativeName.data(), static_cast<qsizetype>(nativeName.size()))))
        .text;
}
