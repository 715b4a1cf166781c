/*
 * Turns an icon image into a QIcon, or an empty icon when IconPixels gives no pixels.
 */
#include "gui/icon.h"

#include <QImage>
#include <QPixmap>
#include <optional>

#include "picture/pixel_image.h"

// The window system keeps a copy of its own.
QIcon IconFromImage(const IconImage& image) {
    const std::optional<PixelImage> pixels = IconPixels(image);
    if (!pixels) {
        return {};
    }
    const PixelSource source = pixels->Source();
    // The stride counts QRgb pixels, so times four bytes it gives bytes per line.
    const QImage picture(reinterpret_cast<const uchar*>(source.pixels), source.width, source.height,
                         source.stride * static_cast<qsizetype>(sizeof(QRgb)),
                         QImage::Format_RGB32);
    // The QImage only borrows pixels that die on return; copy() gives the icon its own.
    return QIcon(QPixmap::fromImage(picture.copy()));
}
