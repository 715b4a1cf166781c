// The client area's image, its paint, the mouse handed to it and its tooltip.
#include "gui/client_area.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>
#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

// The image's pixels are 0xFFRRGGBB, which is Qt's RGB32: Qt reads them in
// place and the window's colour goes in as it is.
ClientArea::ClientArea(int width, int height, ClientHandler& handler, WindowShows& shows)
    : handler_(handler),
      shows_(shows),
      image_(MakePixelImage(width, height, ColourOfPixel(palette().color(QPalette::Button).rgb()))
                 .value_or(PixelImage())) {
    // The QImage reads the image's own pixels in place, so it is built only when the image has
    // memory; without it shown_ stays a null QImage. Bytes per row are width times four, computed
    // in qsizetype.
    if (!image_.Empty()) {
        shown_ = QImage(reinterpret_cast<const uchar*>(image_.Source().pixels), width, height,
                        static_cast<qsizetype>(width) * static_cast<qsizetype>(sizeof(QRgb)),
                        QImage::Format_RGB32);
    }
    setFixedSize(width, height);
    // paintEvent fills every pixel of its rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves with no button held would never reach mouseMoveEvent.
    setMouseTracking(true);
}

void ClientArea::PaintImage() {
    // The flag is cleared first, and the handler then repaints the whole image through one canvas.
    invalid_ = false;
    Canvas canvas = ImageCanvas();
    handler_.PaintClient(canvas);
}

void ClientArea::PaintAll() {
    PaintImage();
    shows_.Show(*this, rect());
}

void ClientArea::Invalidate() {
    invalid_ = true;
    update();
}

void ClientArea::ShowChanged(const PixelRect& rect) {
    // PixelRect's right and bottom are exclusive: left 10, right 42 gives a width of 32.
    shows_.Show(*this, QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
}

void ClientArea::Mouse(MouseAction action, int x, int y) {
    // The Event lives until the handler returns, so everything it draws counts as one user event.
    const WindowShows::Event event(shows_);
    handler_.ClientMouse(action, x, y);
}

void ClientArea::Wheel(int notches, bool across) {
    const WindowShows::Event event(shows_);
    handler_.ClientWheel(notches, across);
}

bool ClientArea::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<const QHelpEvent*>(event);
    // Returning true marks the tooltip event as handled; with no tip, the old text is hidden and
    // the event is ignored.
    if (const std::optional<ClientToolTip> tip = handler_.ToolTipAt(help->x(), help->y())) {
        // Shown until the pointer leaves the area; the next one asks again.
        QToolTip::showText(help->globalPos(), tip->text, this, tip->area);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void ClientArea::paintEvent(QPaintEvent* event) {
    // After Invalidate, the image is repainted before any of it is copied to the screen.
    if (invalid_) {
        PaintImage();
    }
    QPainter painter(this);
    const QRect rect = event->rect();
    if (!PaintDevicePixels(painter, rect)) {
        painter.drawImage(rect, shown_, rect);
    }
}

DevicePlacement DevicePlacementOf(const QWidget& client) {
    const qreal scale = client.devicePixelRatioF();
    // The client's (0, 0) mapped into the top-level window and multiplied by the scale: an offset
    // of (10, 20) at 1.5 gives (15, 30).
    return {scale, QPointF(client.mapTo(client.window(), QPoint(0, 0))) * scale};
}

bool ClientArea::PaintDevicePixels(QPainter& painter, const QRect& rect) {
    const DevicePlacement placement = DevicePlacementOf(*this);
    if (placement.scale == 1 || image_.Empty()) {
        return false;
    }
    // Qt's own scaling rounds where the client starts and leaves out or
    // doubles device pixels at a fractional scale: the device pixels are
    // filled here, one by one, and handed over unscaled.
    const qreal scale = placement.scale;
    const QPointF origin = placement.origin;
    // QRect's right is inclusive, hence the +1. At scale 1.5 and origin 0, client pixels 3 and 4
    // give device pixels 4 to 6, which ClientPixelAt maps back to 3, 3 and 4.
    const int left = FirstDevicePixelOf(rect.left(), origin.x(), scale);
    const int top = FirstDevicePixelOf(rect.top(), origin.y(), scale);
    const int right = FirstDevicePixelOf(rect.right() + 1, origin.x(), scale);
    const int bottom = FirstDevicePixelOf(rect.bottom() + 1, origin.y(), scale);
    if (right <= left || bottom <= top) {
        return true;
    }
    std::vector<int> columns;
    try {
        columns.resize(static_cast<std::size_t>(right - left));
    } catch (const std::bad_alloc&) {
        return false;
    }
    QImage shown(right - left, bottom - top, QImage::Format_RGB32);
    if (shown.isNull()) {
        return false;
    }
    // Each device column's client column is worked out once. Clamping keeps an edge pixel whose
    // centre falls just outside inside the image.
    for (int x = left; x < right; ++x) {
        columns[static_cast<std::size_t>(x - left)] =
            std::clamp(ClientPixelAt(x, origin.x(), scale), 0, image_.Width() - 1);
    }
    for (int y = top; y < bottom; ++y) {
        const int row = std::clamp(ClientPixelAt(y, origin.y(), scale), 0, image_.Height() - 1);
        const std::uint32_t* from = image_.Row(row).data();
        auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y - top));
        for (std::size_t x = 0; x < columns.size(); ++x) {
            to[x] = from[columns[x]];
        }
    }
    shown.setDevicePixelRatio(scale);
    // With the ratio set, drawImage lays the device pixels one to one. The position is in client
    // units: left 4 at scale 1.5 and origin 0 gives 2.67.
    painter.drawImage(QPointF((left - origin.x()) / scale, (top - origin.y()) / scale), shown);
    return true;
}

namespace {

// The routing hands over positions that are whole client pixels.
void HandMouse(ClientArea& area, MouseAction action, const QMouseEvent& event) {
    // qFloor, unlike truncation, maps a pointer just left of or above the area, as in a drag, to
    // -1 rather than 0.
    area.Mouse(action, qFloor(event.position().x()), qFloor(event.position().y()));
}

}  // namespace

void ClientArea::mousePressEvent(QMouseEvent* event) {
    // Other buttons are ignored, and only a left release is handed on below.
    if (event->button() == Qt::LeftButton) {
        HandMouse(*this, MouseAction::LeftDown, *event);
    } else if (event->button() == Qt::RightButton) {
        HandMouse(*this, MouseAction::RightDown, *event);
    }
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    HandMouse(*this, MouseAction::Move, *event);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        HandMouse(*this, MouseAction::LeftUp, *event);
    }
}

ClientCanvas::ClientCanvas(ClientArea* area)
    : Canvas(area == nullptr ? Canvas() : area->ImageCanvas()), area_(area) {}

ClientCanvas::~ClientCanvas() {
    const PixelRect changed = Changed();
    // Only a non-empty change is shown.
    if (area_ != nullptr && changed.left < changed.right) {
        area_->ShowChanged(changed);
    }
}
