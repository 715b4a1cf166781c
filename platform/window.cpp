// Window records, their client surfaces and frames, message delivery and showing what changed.
#include "platform/window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QWindow>
#include <memory>
#include <vector>

#include "platform/cp932.h"
#include "platform/platform_internal.h"

void (*WindowMessageWatcher)(WindowHandle window, const WindowMessage& message) = nullptr;

namespace {

std::map<WindowHandle, std::unique_ptr<WindowRecord>> Windows;
WindowHandle LastWindow = NO_WINDOW;

// Scroll bars and other widgets whose new state is not on the screen yet.
std::vector<QPointer<QWidget>> ChangedWidgets;

void DefaultHandling(WindowHandle window, const WindowMessage& message) {
    if (message.kind == MessageKind::Close) {
        DestroyAppWindow(window);
    }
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
    if (window->framePosition() != record.outerTopLeft) {
        window->setPosition(record.outerTopLeft + QPoint(frame.left(), frame.top()));
    }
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

PixelPlane PlaneOf(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()),
            image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), image.width(),
            image.height()};
}

ClientWidget::ClientWidget(int width, int height) : surface_(width, height, QImage::Format_RGB32) {
    surface_.fill(palette().color(QPalette::Button));
    pixels_ = PlaneOf(surface_);
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_, event->rect());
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

bool DeliverMessage(WindowHandle window, const WindowMessage& message) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return false;
    }
    if (WindowMessageWatcher != nullptr) {
        WindowMessageWatcher(window, message);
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
    auto* client = new ClientWidget(description.clientWidth, description.clientHeight);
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
    if (description.menu != nullptr) {
        BuildMenuBar(window, *record, *description.menu);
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
