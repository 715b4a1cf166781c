// Collecting the windows' changes while an event is handled, and showing
// each window once.
#include "gui/window_shows.h"

#include <algorithm>

void WindowShows::Show(QWidget& widget, const QRect& rect) {
    if (events_ == 0) {
        widget.repaint(rect);
        return;
    }
    const auto found =
        std::find_if(pending_.begin(), pending_.end(),
                     [&widget](const Pending& entry) { return entry.widget == &widget; });
    if (found == pending_.end()) {
        pending_.push_back({&widget, QRegion(rect)});
    } else {
        found->region += rect;
    }
}

void WindowShows::ShowPending() {
    // A paint may draw again (a stale area paints itself whole): what it
    // draws belongs to no list being walked.
    std::vector<Pending> pending;
    pending.swap(pending_);
    // A window that went meanwhile has nothing to show.
    std::erase_if(pending, [](const Pending& entry) { return entry.widget == nullptr; });
    // Qt paints and shows a window's widgets marked for a paint together:
    // all are marked, then the last of each window is painted at once,
    // which shows its window.
    for (const Pending& entry : pending) {
        entry.widget->update(entry.region);
    }
    for (auto entry = pending.begin(); entry != pending.end(); ++entry) {
        QWidget* window = entry->widget->window();
        const bool lastOfWindow = std::none_of(
            entry + 1, pending.end(),
            [window](const Pending& later) { return later.widget->window() == window; });
        if (lastOfWindow) {
            entry->widget->repaint(entry->region);
        }
    }
}
