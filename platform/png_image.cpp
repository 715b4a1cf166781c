// Picture files of window surfaces, plain pixels and icons, encoded in memory.
#include "platform/png_image.h"

#include <QBuffer>
#include <QImageWriter>
#include <numeric>

#include "platform/platform_internal.h"

namespace {

// Encodes in memory, so that the file is written whole by the caller's own
// file code and its failures are reported there.
std::optional<std::string> Encode(const QImage& picture, const char* format) {
    if (picture.isNull()) {
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture)) {
        return std::nullopt;
    }
    return buffer.data().toStdString();
}

// Each pixel of the result covers the same area of the picture; the sums run
// over a grid as fine as both, where every cell lies in one pixel of each.
QImage AreaAverage(const QImage& picture, int size) {
    const int width = picture.width();
    const int height = picture.height();
    const int fineWidth = std::lcm(width, size);
    const int fineHeight = std::lcm(height, size);
    const int cellsPerPixel = (fineWidth / size) * (fineHeight / size);
    QImage result(size, size, QImage::Format_RGB32);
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

std::optional<PixelPicture> SurfacePicture(WindowHandle window) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return std::nullopt;
    }
    const QImage& surface = record->client->Surface();
    PixelPicture picture{surface.width(), surface.height(), {}};
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(surface.constScanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            picture.pixels.push_back(ColourOfPixel(row[x]));
        }
    }
    return picture;
}

std::optional<std::string> EncodePicture(const PixelPicture& picture, PictureFormat format) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        return std::nullopt;
    }
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            row[x] = QtColour(picture.At(x, y));
        }
    }
    return Encode(image, format == PictureFormat::Png ? "png" : "bmp");
}

std::optional<std::string> IconPng(const IconImage& icon, int size) {
    const QImage picture = IconPicture(icon);
    if (picture.isNull() || size < 1) {
        return std::nullopt;
    }
    return Encode(AreaAverage(picture, size), "png");
}
