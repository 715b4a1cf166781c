// The icon as a PNG file, encoded in memory.
#include "platform/png_image.h"

#include <QBuffer>
#include <QImageWriter>
#include <new>
#include <numeric>

#include "platform/platform_internal.h"

namespace {

// Encodes in memory, so that the file is written whole by the caller's own
// file code and its failures are reported there; the encoder then fails only
// for lack of memory, which a growing buffer tells by throwing.
std::optional<std::string> Encode(const QImage& picture, const char* format) {
    if (picture.isNull()) {
        return std::nullopt;
    }
    try {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (!writer.write(picture)) {
            return std::nullopt;
        }
        return buffer.data().toStdString();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// Each pixel of the result covers the same area of the picture; the sums run
// over a grid as fine as both, where every cell lies in one pixel of each.
// A null picture when there is no memory for it.
QImage AreaAverage(const QImage& picture, int size) {
    const int width = picture.width();
    const int height = picture.height();
    const int fineWidth = std::lcm(width, size);
    const int fineHeight = std::lcm(height, size);
    const int cellsPerPixel = (fineWidth / size) * (fineHeight / size);
    QImage result(size, size, QImage::Format_RGB32);
    if (result.isNull()) {
        return result;
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int fy = y * fineHeight / size; fy < (y + 1) * fineHeight / size; ++fy) {
                for (int fx = x * fineWidth / size; fx < (x + 1) * fineWidth / size; ++fx) {
                    const QRgb pixel =
                        picture.pixel(fx * width / fineWidth, fy * height / fineHeight);
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                }
            }
            // Rounded to the nearest value.
            const int half = cellsPerPixel / 2;
            result.setPixel(x, y,
                            qRgb((red + half) / cellsPerPixel, (green + half) / cellsPerPixel,
                                 (blue + half) / cellsPerPixel));
        }
    }
    return result;
}

}  // namespace

std::optional<std::string> IconPng(const IconImage& icon, int size) {
    const QImage picture = IconPicture(icon);
    if (picture.isNull() || size < 1) {
        return std::nullopt;
    }
    return Encode(AreaAverage(picture, size), "png");
}
