// Window records, their client surfaces and frames, message delivery and showing what changed.
#include "gui/window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "gui/platform_internal.h"
#include "gui/window_placement.h"
#include "platform/cp932.h"

namespace {

MessageWatcher Watcher = nullptr;

std::map<WindowHandle, std::unique_ptr<WindowRecord>> Windows;
WindowHandle LastWindow = NO_WINDOW;

// Scroll bars and other widgets whose new state is not on the screen yet.
std::vector<QPointer<QWidget>> ChangedWidgets;

void DefaultHandling(WindowHandle window, const WindowMessage& message) {
    if (message.kind == MessageKind::Close) {
        DestroyAppWindow(window);
    }
}

// The asked corner of the frame, moved where the whole frame, as far as its
// size is known, lies in the available area of the screen it is kept on.
QPoint CornerOnScreen(const WindowRecord& record) {
    const WindowRecord* other = FindWindowRecord(record.keptOnScreenOf);
    if (other == nullptr) {
        return record.outerTopLeft;
    }
    const QScreen* screen = other->frame->screen();
    if (screen == nullptr) {
        return record.outerTopLeft;
    }
    const QRect area = screen->availableGeometry();
    // At a fractional scale the screen's and the frame's sizes in whole
    // window pixels are rounded either way from the device's: one window pixel
    // less on the right and at the bottom keeps every device pixel on the screen.
    const qreal scale = screen->devicePixelRatio();
    const int rounding = scale == std::floor(scale) ? 0 : 1;
    const QSize size = record.frame->windowHandle()->frameGeometry().size();
    const QPoint asked = record.outerTopLeft;
    const PixelRect kept =
        KeptInside({asked.x(), asked.y(), asked.x() + size.width(), asked.y() + size.height()},
                   {area.left(), area.top(), area.left() + area.width() - rounding,
                    area.top() + area.height() - rounding});
    return {kept.left, kept.top};
}

// Qt puts the client area, not the frame, at the asked corner, and a window
// manager frames a window only as it maps it and tells the frame's size a
// little later. Each time the frame's size is newly known the window is asked
// to put the frame's corner there; a move by the user changes no frame size
// and so stands.
void KeepOuterCorner(WindowRecord& record) {
    QWindow* window = record.frame->windowHandle();
    const QMargins frame = window->frameMargins();
    if (record.knownFrame == frame) {
        return;
    }
    record.knownFrame = frame;
    const QPoint corner = CornerOnScreen(record);
    if (window->framePosition() != corner) {
        window->setPosition(corner + QPoint(frame.left(), frame.top()));
    }
}

// On a scaled screen the menu bar is made a little taller where that puts
// the client area's top on a whole device pixel: a device pixel half on the
// bar and half on the client would show one of them and could not tell which
// a press on it meant.
void StartClientOnDevicePixel(FrameWidget& frame) {
    QWidget* bar = frame.menuWidget();
    const qreal scale = frame.devicePixelRatioF();
    if (bar == nullptr || scale == 1) {
        return;
    }
    const int natural = bar->sizeHint().height();
    int best = natural;
    qreal bestLeftOver = 1;
    for (int height = natural; height < natural + 8; ++height) {
        const qreal device = height * scale;
        const qreal leftOver = device - std::floor(device);
        if (leftOver < bestLeftOver - 1e-9) {
            best = height;
            bestLeftOver = leftOver;
        }
    }
    bar->setFixedHeight(best);
}

void DeliverPendingPaint(WindowHandle window) {
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || !record->paintPending) {
        return;
    }
    record->paintPending = false;
    DeliverMessage(window, {.kind = MessageKind::Paint});
}

// The paint arrives from the message loop after what is queued already;
// asking again before then still gives one paint.
void AskForPaint(WindowHandle window, WindowRecord& record) {
    record.paintPending = true;
    QMetaObject::invokeMethod(
        record.frame, [window] { DeliverPendingPaint(window); }, Qt::QueuedConnection);
}

}  // namespace

// A surface's pixels are 0xFFRRGGBB, which is Qt's RGB32: Qt reads them in
// place and the window's colour goes in as it is.
ClientWidget::ClientWidget(int width, int height)
    : surface_(MakePixelImage(width, height, ColourOfPixel(palette().color(QPalette::Button).rgb()))
                   .value_or(PixelImage())) {
    if (!surface_.Empty()) {
        shown_ = QImage(reinterpret_cast<const uchar*>(surface_.Source().pixels), width, height,
                        static_cast<qsizetype>(width) * static_cast<qsizetype>(sizeof(QRgb)),
                        QImage::Format_RGB32);
    }
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

DevicePlacement DevicePlacementOf(const QWidget& client) {
    const qreal scale = client.devicePixelRatioF();
    return {scale, QPointF(client.mapTo(client.window(), QPoint(0, 0))) * scale};
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect rect = event->rect();
    if (!PaintDevicePixels(painter, rect)) {
        painter.drawImage(rect, shown_, rect);
    }
}

bool ClientWidget::PaintDevicePixels(QPainter& painter, const QRect& rect) {
    const DevicePlacement placement = DevicePlacementOf(*this);
    if (placement.scale == 1) {
        return false;
    }
    // Qt's own scaling rounds where the client starts and leaves out or
    // doubles device pixels at a fractional scale: the device pixels are
    // filled here, one by one, and handed over unscaled.
    const qreal scale = placement.scale;
    const QPointF origin = placement.origin;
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
    for (int x = left; x < right; ++x) {
        columns[static_cast<std::size_t>(x - left)] =
            std::clamp(ClientPixelAt(x, origin.x(), scale), 0, surface_.Width() - 1);
    }
    for (int y = top; y < bottom; ++y) {
        const int row = std::clamp(ClientPixelAt(y, origin.y(), scale), 0, surface_.Height() - 1);
        const std::uint32_t* from = surface_.Row(row).data();
        auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y - top));
        for (std::size_t x = 0; x < columns.size(); ++x) {
            to[x] = from[columns[x]];
        }
    }
    shown.setDevicePixelRatio(scale);
    painter.drawImage(QPointF((left - origin.x()) / scale, (top - origin.y()) / scale), shown);
    return true;
}

FrameWidget::FrameWidget(WindowHandle handle) : handle_(handle) {}

void FrameWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    DeliverMessage(handle_, {.kind = MessageKind::Close});
}

bool FrameWidget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    WindowRecord* record = FindWindowRecord(handle_);
    if (record == nullptr || !record->frame->isVisible()) {
        return false;
    }
    if (type == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        // The first exposure after showing is the showing's own, already
        // painted if UpdateAppWindow came first.
        const bool paintedSinceShown = record->awaitingFirstExposure && !record->paintPending;
        record->awaitingFirstExposure = false;
        if (!paintedSinceShown) {
            AskForPaint(handle_, *record);
        }
    }
    // From the first exposure on: the window is on the screen then, and the
    // manager is framing it.
    if (!record->awaitingFirstExposure &&
        (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize)) {
        KeepOuterCorner(*record);
    }
    return false;
}

WindowRecord* FindWindowRecord(WindowHandle window) {
    const auto found = Windows.find(window);
    return found == Windows.end() ? nullptr : found->second.get();
}

WindowHandle WindowOfClient(const QWidget* widget) {
    for (const auto& [handle, record] : Windows) {
        if (widget != nullptr && record->client == widget) {
            return handle;
        }
    }
    return NO_WINDOW;
}

void SetMessageWatcher(MessageWatcher watcher) {
    Watcher = watcher;
}

bool DeliverMessage(WindowHandle window, const WindowMessage& message) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return false;
    }
    if (Watcher != nullptr) {
        Watcher(window, message);
    }
    // The record may be gone when the procedure returns.
    const WindowProcedure procedure = record->procedure;
    const bool handled = procedure(window, message);
    if (!handled) {
        DefaultHandling(window, message);
    }
    ShowChangedSurfaces();
    return handled;
}

void MarkWidgetChanged(QWidget* widget) {
    ChangedWidgets.emplace_back(widget);
}

void ShowChangedSurfaces() {
    for (const auto& [handle, record] : Windows) {
        const PixelRect& changed = record->changed;
        if (changed.right > changed.left) {
            record->client->repaint(changed.left, changed.top, changed.right - changed.left,
                                    changed.bottom - changed.top);
            record->changed = NOTHING_CHANGED;
        }
    }
    for (const QPointer<QWidget>& widget : ChangedWidgets) {
        if (widget) {
            widget->repaint();
        }
    }
    ChangedWidgets.clear();
}

WindowHandle CreateAppWindow(const WindowDescription& description) {
    auto* client = new ClientWidget(description.clientWidth, description.clientHeight);
    if (client->Surface().isNull()) {
        delete client;
        return NO_WINDOW;
    }
    const WindowHandle window = ++LastWindow;
    auto* frame = new FrameWidget(window);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (description.minimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    frame->setWindowFlags(flags);
    frame->setObjectName(ScreenText(description.className));
    frame->setWindowTitle(ScreenText(description.caption));
    if (description.icon != nullptr) {
        frame->setWindowIcon(IconFromImage(*description.icon));
    }
    frame->setCentralWidget(client);
    frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
    const QPoint outerTopLeft(description.left, description.top);
    frame->move(outerTopLeft);  // before the window exists: the frame's corner
    frame->winId();             // the window system's window, so that its exposures can be watched
    frame->windowHandle()->installEventFilter(frame);

    auto record = std::make_unique<WindowRecord>();
    record->procedure = description.procedure;
    record->frame = frame;
    record->client = client;
    record->outerTopLeft = outerTopLeft;
    record->keptOnScreenOf = description.keptOnScreenOf;
    if (description.menu != nullptr) {
        BuildMenuBar(window, *record, *description.menu);
        StartClientOnDevicePixel(*frame);
    }
    Windows.emplace(window, std::move(record));
    DeliverMessage(window, {.kind = MessageKind::Create});
    return AppWindowExists(window) ? window : NO_WINDOW;
}

void ShowAppWindow(WindowHandle window) {
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || record->frame->isVisible()) {
        return;
    }
    // Like an invalidated window: painted by UpdateAppWindow, or else when
    // the window system has exposed it.
    record->paintPending = true;
    record->awaitingFirstExposure = true;
    // Its size is known once its layout has run, and a frame the manager adds
    // later places it again.
    record->frame->layout()->activate();
    // On a scaled screen Qt asks the manager for sizes in steps of a scaled
    // pixel counted from nothing, and a manager that keeps to the steps
    // rounds the fixed size down to one (135 device rows to 134 at 1.5);
    // counted from the fixed size itself, the fixed size is a step.
    record->frame->setBaseSize(record->frame->minimumSize());
    record->frame->move(CornerOnScreen(*record));
    record->frame->show();
}

void UpdateAppWindow(WindowHandle window) {
    DeliverPendingPaint(window);
}

void DestroyAppWindow(WindowHandle window) {
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || record->destroying) {
        return;
    }
    record->destroying = true;
    record->frame->hide();
    DeliverMessage(window, {.kind = MessageKind::Destroy});
    // Qt may be inside an event of this very window: delete it from the loop.
    const auto found = Windows.find(window);
    found->second->frame->deleteLater();
    Windows.erase(found);
}

bool AppWindowExists(WindowHandle window) {
    return FindWindowRecord(window) != nullptr;
}

PixelRect WindowOuterRect(WindowHandle window) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return {0, 0, 0, 0};
    }
    // The window's own idea of its frame: the widget's may lag behind it.
    const QRect outer = record->frame->windowHandle()->frameGeometry();
    return {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()};
}

bool SendWindowMessage(WindowHandle window, const WindowMessage& message) {
    return DeliverMessage(window, message);
}

void SetWindowCaption(WindowHandle window, std::string_view caption) {
    if (WindowRecord* record = FindWindowRecord(window)) {
        record->frame->setWindowTitle(ScreenText(caption));
    }
}

std::string WindowCaption(WindowHandle window) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return {};
    }
    return EncodeCp932(record->frame->windowTitle()).value_or(std::string());
}
