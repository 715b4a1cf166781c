// What the windows showed on the screen, for tests: each time Qt paints a
// window's widgets and hands them to the screen together is one show, and the
// client area's painted pixels are kept; and whether the screen shows the
// client area's image now. For tests and tools only.
#pragma once

#include <QObject>
#include <QRegion>
#include <QWidget>
#include <map>

// Whether the window's surface shows its client area's image, pixel for
// pixel, as it stands, without handling anything queued; on an unscaled
// screen, for a window the window system has exposed.
bool ScreenShowsImage(QWidget* window);

class ShowRecord : public QObject {
  public:
    // Records from now on, until it goes.
    ShowRecord();
    ~ShowRecord() override;
    ShowRecord(const ShowRecord&) = delete;
    ShowRecord& operator=(const ShowRecord&) = delete;

    // How often the top-level window showed something; 0 for no window.
    int Shows(const QWidget* window) const;
    // The pixels of the window's client area that were painted, in client pixels.
    QRegion ClientPainted(const QWidget* window) const;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    struct Window {
        int shows = 0;
        // The show whose paints are counted already, by its request's number.
        int countedRequest = -1;
        QRegion clientPainted;
    };
    // Qt paints a window's widgets on a request to the window; the paints up
    // to the next request are one show.
    int requests_ = 0;
    std::map<const QWidget*, Window> windows_;
};
