// Collecting the windows' changes while an event is handled, and showing
// each window once.
#include "gui/window_shows.h"

#include <algorithm>

void WindowShows::Show(QWidget& widget, const QRect& rect) {
    if (events_ == 0) {
        widget.repaint(rect);
        return;
    }
    QWidget* window = widget.window();
    const QRect placed = rect.translated(widget.mapTo(window, QPoint(0, 0)));
    const auto found = std::find_if(pending_.begin(), pending_.end(),
                                    [window](const auto& entry) { return entry.first == window; });
    if (found == pending_.end()) {
        pending_.emplace_back(window, QRegion(placed));
    } else {
        found->second += placed;
    }
}

void WindowShows::ShowPending() {
    // A paint may draw again (a stale area paints itself whole): what it
    // draws belongs to no list being walked.
    std::vector<std::pair<QPointer<QWidget>, QRegion>> pending;
    pending.swap(pending_);
    for (const auto& [window, region] : pending) {
        // A window that went meanwhile has nothing to show.
        if (window != nullptr) {
            window->repaint(region);
        }
    }
}
