// A scroll bar that never moves by itself: the user's line, page and thumb
// requests go to the handler as the core's scroll steps, and the bar shows
// only the position that is then set.
#pragma once

#include <QPoint>
#include <QScrollBar>
#include <functional>
#include <optional>

#include "core/scroll_step.h"
#include "gui/window_shows.h"

class ViewScrollBar : public QScrollBar {
  public:
    // thumbPosition: where Qt would have put the thumb (ThumbTrack,
    // ThumbPosition), or where the line or page step would take it.
    using Requests = std::function<void(ScrollStep step, int thumbPosition)>;

    // Each request is one user event of shows.
    ViewScrollBar(Qt::Orientation orientation, int maximum, QWidget* parent, WindowShows& shows,
                  Requests requests);

    // A position outside the range is kept at the nearer end; shown at once,
    // or with the rest of the user event being handled.
    void ShowPosition(int position);

  protected:
    // Only the left button works the bar, as on the standard control; the
    // pointer is followed while it is held, for the page requests it repeats.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void ActionTriggered(int action);
    // Whether the held pointer still lies in the trough on the side that the
    // page action moves the thumb towards.
    bool PointerBeyondThumb(int action) const;
    void Request(ScrollStep step, int thumbPosition);

    WindowShows& shows_;
    Requests requests_;
    // Where a drag would have taken the thumb, for the request sent when it is let go.
    int dragPosition_ = 0;
    // The pointer while the left button is held on the bar.
    std::optional<QPoint> heldPointer_;
};
