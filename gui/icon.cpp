// The windows' icon, made from the icon's pixels.
#include <QPixmap>
#include <optional>

#include "gui/platform_internal.h"

// The window system keeps a copy of its own.
QImage IconPicture(const IconImage& image) {
    const std::optional<PixelImage> pixels = IconPixels(image);
    if (!pixels) {
        return {};
    }
    const PixelSource source = pixels->Source();
    return QImage(reinterpret_cast<const uchar*>(source.pixels), source.width, source.height,
                  source.stride * static_cast<qsizetype>(sizeof(QRgb)), QImage::Format_RGB32)
        .copy();
}

QIcon IconFromImage(const IconImage& image) {
    const QImage picture = IconPicture(image);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}
