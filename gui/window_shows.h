// What the windows have drawn and not yet shown on the screen. Outside a user
// event a drawing shows at once; while one is handled, each window collects
// what changed and shows it once, as a whole, when the event's handling ends
// or before a question or file dialog opens, so that one press or command
// never shows a window twice and the screen is still current when the
// handler returns.
#pragma once

#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <vector>

class WindowShows {
  public:
    // Shows rect (in widget's own pixels) now, or with the rest of its
    // window's changes when the event being handled ends.
    void Show(QWidget& widget, const QRect& rect);
    // Every window's changes, each window once.
    void ShowPending();

    // A user event is handled for as long as this lives; the outermost one
    // shows what its handling changed.
    class Event {
      public:
        explicit Event(WindowShows& shows) : shows_(shows) { ++shows_.events_; }
        ~Event() {
            if (--shows_.events_ == 0) {
                shows_.ShowPending();
            }
        }
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;

      private:
        WindowShows& shows_;
    };

    // A question or dialog stands open for as long as this lives: what was
    // drawn shows before it opens, and what is drawn while it stands (a
    // reload, the loop's timers) shows at once, since the user sees it there.
    class Modal {
      public:
        explicit Modal(WindowShows& shows) : shows_(shows), events_(shows.events_) {
            shows_.ShowPending();
            shows_.events_ = 0;
        }
        ~Modal() { shows_.events_ = events_; }
        Modal(const Modal&) = delete;
        Modal& operator=(const Modal&) = delete;

      private:
        WindowShows& shows_;
        int events_;
    };

  private:
    struct Pending {
        QPointer<QWidget> widget;
        QRegion region;  // in the widget's own pixels
    };
    int events_ = 0;
    std::vector<Pending> pending_;
};
