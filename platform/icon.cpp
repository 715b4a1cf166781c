/*
 * Turns an IconImage, made of rows of hexadecimal digits that index a palette, into an RGB32 image
 * and from that a Qt icon.
 */
#include <QPixmap>
#include <cstring>

#include "platform/platform_internal.h"

namespace {

// A hexadecimal digit; anything else is 0.
std::size_t PaletteIndex(char digit) {
    if (digit >= '0' && digit <= '9') {
        return static_cast<std::size_t>(digit - '0');
    }
    if (digit >= 'A' && digit <= 'F') {
        return static_cast<std::size_t>(digit - 'A' + 10);
    }
    return 0;
}

}  // namespace

QImage IconPicture(const IconImage& image) {
    if (image.rows.empty() || image.palette.empty()) {
        return {};
    }
    // The width comes from the first row. Longer rows are cut, and shorter ones leave their
    // remaining pixels black from the fill.
    const auto width = static_cast<int>(std::strlen(image.rows[0]));
    const auto height = static_cast<int>(image.rows.size());
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int y = 0; y < height; ++y) {
        const char* row = image.rows[static_cast<std::size_t>(y)];
        const auto length = static_cast<int>(std::strlen(row));
        for (int x = 0; x < width && x < length; ++x) {
            // Lowercase or other characters read as index 0, and an index past the end of the
            // palette leaves the pixel black.
            const std::size_t index = PaletteIndex(row[x]);
            if (index < image.palette.size()) {
                picture.setPixel(x, y, QtColour(image.palette[index]));
            }
        }
    }
    return picture;
}

QIcon IconFromImage(const IconImage& image) {
    const QImage picture = IconPicture(image);
    // An empty palette or no rows gives a null image and so an empty icon.
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}
