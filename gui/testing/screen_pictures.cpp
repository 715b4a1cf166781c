// Pictures of the windows and of the next message box, as the screen shows them.
#include "gui/testing/screen_pictures.h"

#include <QApplication>
#include <QBackingStore>
#include <QBuffer>
#include <QDialog>
#include <QScreen>
#include <QTimer>

#include "gui/client_area.h"
#include "gui/testing/window_reading.h"

namespace {

std::optional<std::string> PngOfWidget(QWidget* widget) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!widget->grab().save(&buffer, "png")) {
        return std::nullopt;
    }
    return buffer.data().toStdString();
}

}  // namespace

ScreenPicture ShownClientPicture(QWidget* window) {
    const ClientArea* area = ClientOf(window);
    if (area == nullptr) {
        return {};
    }
    // The window's own surface as it went to the screen, not the widget
    // drawn afresh: on a scaled screen only it shows where the client starts
    // between device pixels.
    const ClientArea& client = *area;
    // The surface exists once the window system has exposed the window.
    QCoreApplication::processEvents();
    const QPaintDevice* surface = window->backingStore()->paintDevice();
    if (surface == nullptr || surface->devType() != QInternal::Image) {
        return {};
    }
    const QImage image = static_cast<const QImage*>(surface)->convertToFormat(QImage::Format_RGB32);
    const DevicePlacement placement = DevicePlacementOf(client);
    const qreal scale = placement.scale;
    const QPointF origin = placement.origin;
    const int left = FirstDevicePixelOf(0, origin.x(), scale);
    const int top = FirstDevicePixelOf(0, origin.y(), scale);
    const int right =
        std::min(FirstDevicePixelOf(client.width(), origin.x(), scale), image.width());
    const int bottom =
        std::min(FirstDevicePixelOf(client.height(), origin.y(), scale), image.height());
    ScreenPicture picture{.width = right - left,
                          .height = bottom - top,
                          .scale = scale,
                          .firstCentreX = (left + 0.5 - origin.x()) / scale,
                          .firstCentreY = (top + 0.5 - origin.y()) / scale,
                          .pixels = {}};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            picture.pixels.push_back(ColourOfPixel(image.pixel(x, y)));
        }
    }
    return picture;
}

std::optional<std::string> WindowPicturePng(QWidget* window) {
    if (window == nullptr) {
        return std::nullopt;
    }
    return PngOfWidget(window);
}

// The timer fires inside the box's own modal loop, once it is shown.
void TakePictureOfNextMessageBox(std::string* png) {
    QTimer::singleShot(0, [png] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            *png = PngOfWidget(box).value_or("");
            box->reject();
        }
    });
}
