// PNG bytes of a window surface or an icon, encoded in memory.
#include "platform/png_image.h"

#include <QBuffer>
#include <QImageWriter>

#include "platform/platform_internal.h"

namespace {

// Encodes in memory, so that the file is written whole by the caller's own
// file code and its failures are reported there.
std::optional<std::string> EncodePng(const QImage& picture) {
    if (picture.isNull()) {
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) {
        return std::nullopt;
    }
    return buffer.data().toStdString();
}

}  // namespace

std::optional<std::string> SurfacePng(WindowHandle window) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return std::nullopt;
    }
    return EncodePng(record->client->Surface());
}

std::optional<std::string> IconPng(const IconImage& icon) {
    return EncodePng(IconPicture(icon));
}
