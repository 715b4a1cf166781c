/*
 * Takes pictures of what windows and message boxes show, for checks. ShownClientPicture copies a
 * window's client surface into Colour pixels, WindowPicturePng encodes the whole frame widget as
 * PNG bytes, and TakePictureOfNextMessageBox arms a zero-delay timer that captures the next modal
 * box and then closes it. An unknown window handle gives an empty picture or nothing.
 */
#include "platform/screen_pictures.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QTimer>

#include "platform/platform_internal.h"

namespace {

std::optional<std::string> PngOfWidget(QWidget* widget) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // grab() renders the widget into a pixmap, which is encoded into the in-memory buffer. Nothing
    // is returned when the encoder fails.
    if (!widget->grab().save(&buffer, "png")) {
        return std::nullopt;
    }
    return buffer.data().toStdString();
}

}  // namespace

ScreenPicture ShownClientPicture(WindowHandle window) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return {};
    }
    // Converted to RGB32 so that each pixel read is a plain QRgb for ColourOfPixel. The rows are
    // pushed top to bottom, so pixel (x, y) lands at index y * width + x.
    const QImage image = record->client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ScreenPicture picture{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            picture.pixels.push_back(ColourOfPixel(image.pixel(x, y)));
        }
    }
    return picture;
}

std::optional<std::string> WindowPicturePng(WindowHandle window) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return std::nullopt;
    }
    return PngOfWidget(record->frame);
}

// The timer fires inside the box's own modal loop, once it is shown.
void TakePictureOfNextMessageBox(std::string* png) {
    QTimer::singleShot(0, [png] {
        // When no modal dialog is active as the timer fires, png is left untouched. A failed
        // encoding stores an empty string, and reject() closes the box so that its loop returns.
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            *png = PngOfWidget(box).value_or("");
            box->reject();
        }
    });
}
