// A scroll bar that never moves by itself: the user's line, page and thumb
// requests go to the handler as the core's scroll steps, and the bar shows
// only the position that is then set.
#pragma once

#include <QScrollBar>
#include <functional>

#include "core/scroll_step.h"

class ViewScrollBar : public QScrollBar {
  public:
    // thumbPosition: where Qt would have put the thumb (ThumbTrack,
    // ThumbPosition), or where the line or page step would take it.
    using Requests = std::function<void(ScrollStep step, int thumbPosition)>;

    ViewScrollBar(Qt::Orientation orientation, int maximum, QWidget* parent, Requests requests);

    // A position outside the range is kept at the nearer end; shown at once.
    void ShowPosition(int position);

  private:
    void ActionTriggered(int action);

    Requests requests_;
    // Where a drag would have taken the thumb, for the request sent when it is let go.
    int dragPosition_ = 0;
};
