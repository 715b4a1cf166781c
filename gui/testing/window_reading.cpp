// Reading the windows' images and menus, and working them, for tests.
#include "gui/testing/window_reading.h"

#include <QCoreApplication>

#include "gui/cp932.h"

ClientArea* ClientOf(QWidget* window) {
    // findChild searches the whole widget tree and returns the first client area it meets.
    return window == nullptr ? nullptr : window->findChild<ClientArea*>();
}

Colour ImagePixel(QWidget* window, int x, int y) {
    ClientArea* client = ClientOf(window);
    return client == nullptr ? INVALID_COLOUR : client->ImageCanvas().Pixel(x, y);
}

void FillClient(QWidget* window, const PixelRect& rect, Colour colour) {
    ClientCanvas(ClientOf(window)).Fill(rect, colour);
}

void PaintAgain(QWidget* window) {
    if (ClientArea* client = ClientOf(window)) {
        client->PaintAll();
    }
}

QAction* MenuItem(QWidget* window, int commandId) {
    if (window == nullptr) {
        return nullptr;
    }
    for (QAction* action : window->findChildren<QAction*>()) {
        // Items with no data are skipped, so one without an id never matches command id 0.
        if (action->data().isValid() && action->data().toInt() == commandId) {
            return action;
        }
    }
    return nullptr;
}

bool WindowOpen(const QWidget* window) {
    return window != nullptr && window->isVisible();
}

std::string WindowCaption(const QWidget* window) {
    // A title that cannot be encoded in code page 932 gives an empty caption as well.
    return window == nullptr ? std::string()
                             : EncodeCp932(window->windowTitle()).value_or(std::string());
}

void ProcessQueuedEvents() {
    QCoreApplication::processEvents();
    // What handling those events has posted, such as the paint of an exposure.
    QCoreApplication::sendPostedEvents();
    // Deleted only on request by type, so windows that called deleteLater, such as closed tool
    // frames, are gone on return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
