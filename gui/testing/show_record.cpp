// Counting the windows' shows through an event filter over the application.
#include "gui/testing/show_record.h"

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>

#include "gui/client_area.h"
#include "gui/testing/window_reading.h"

// Returns false when there is no client area, no backing store, a surface that is not an image, or
// a scaled client; otherwise it is true only if every uncovered client pixel equals the canvas
// pixel.
bool ScreenShowsImage(QWidget* window) {
    ClientArea* client = ClientOf(window);
    if (client == nullptr || window->backingStore() == nullptr) {
        return false;
    }
    const QPaintDevice* surface = window->backingStore()->paintDevice();
    // With a ratio other than 1, client pixel (x, y) is no single surface pixel, so a
    // pixel-for-pixel comparison would not hold.
    if (surface == nullptr || surface->devType() != QInternal::Image ||
        client->devicePixelRatioF() != 1) {
        return false;
    }
    const auto& image = *static_cast<const QImage*>(surface);
    // The image shows where no child of the area (a scroll bar) lies over it.
    QRegion shown(client->rect());
    for (const QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            // Direct children have their geometry in the client's coordinates, so it can be cut
            // straight out of the client's rectangle.
            shown -= child->geometry();
        }
    }
    // Moves client pixels onto the window's surface: a client placed at (0, 20) below a menu bar
    // reads its pixel (3, 4) at (3, 24).
    const QPoint origin = client->mapTo(window, QPoint(0, 0));
    const Canvas canvas = client->ImageCanvas();
    for (const QRect& rect : shown) {
        // A QRect's right and bottom are its last pixels, hence the inclusive bounds.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (ColourOfPixel(image.pixel(origin + QPoint(x, y))) != canvas.Pixel(x, y)) {
                    return false;
                }
            }
        }
    }
    return true;
}

ShowRecord::ShowRecord() {
    // Filtering the application sees the events of every object, and so those of every window.
    QApplication::instance()->installEventFilter(this);
}

ShowRecord::~ShowRecord() {
    QApplication::instance()->removeEventFilter(this);
}

int ShowRecord::Shows(const QWidget* window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? 0 : found->second.shows;
}

QRegion ShowRecord::ClientPainted(const QWidget* window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? QRegion() : found->second.clientPainted;
}

// Always returns false, so each event still reaches its receiver unchanged.
bool ShowRecord::eventFilter(QObject* receiver, QEvent* event) {
    if (!receiver->isWidgetType()) {
        return false;
    }
    if (event->type() == QEvent::UpdateRequest) {
        // One counter serves all windows; only whether it has changed since a window's last
        // counted paint matters.
        ++requests_;
    } else if (event->type() == QEvent::Paint) {
        const auto* widget = static_cast<const QWidget*>(receiver);
        Window& window = windows_[widget->window()];
        // The first paint after each request adds one show, and paints of the same window before
        // the next request add none. As countedRequest starts at -1 and requests_ at 0, a paint
        // before any request still counts.
        if (window.countedRequest != requests_) {
            window.countedRequest = requests_;
            ++window.shows;
        }
        if (dynamic_cast<const ClientArea*>(widget) != nullptr) {
            // The paint region is in the receiver's coordinates, which here are the client's own.
            window.clientPainted += static_cast<const QPaintEvent*>(event)->region();
        }
    }
    return false;
}
