// PNG bytes of a picture or an icon, encoded in memory.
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

std::optional<std::string> ImagePng(const PixelImage& image) {
    QImage picture(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                   image.width * static_cast<qsizetype>(sizeof(QRgb)), QImage::Format_RGB32);
    // 96 dots an inch, as a picture made under a running application says.
    constexpr int DOTS_PER_METRE = 3780;
    picture.setDotsPerMeterX(DOTS_PER_METRE);
    picture.setDotsPerMeterY(DOTS_PER_METRE);
    return EncodePng(picture);
}

std::optional<std::string> IconPng(const IconImage& icon) {
    return EncodePng(IconPicture(icon));
}
