// FileWatch on QFileSystemWatcher. A file replaced by a rename, or removed
// and made again, is no longer watched under its name, so the name is
// watched anew after each change, and its folder is watched to see it come
// back.
#include "gui/file_watch.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {

// Long enough to take a checkout's steps as one change.
constexpr int SETTLE_MS = 200;

}  // namespace

struct FileWatch::Watcher {
    QFileSystemWatcher watcher;
    QTimer settle;
    QString file;

    void WatchAgain() {
        if (!file.isEmpty() && !watcher.files().contains(file) && QFileInfo::exists(file)) {
            watcher.addPath(file);
        }
    }
};

FileWatch::FileWatch(std::function<void()> changed, std::function<bool()> waitWhile)
    : watcher_(std::make_unique<Watcher>()) {
    Watcher& w = *watcher_;
    w.settle.setSingleShot(true);
    w.settle.setInterval(SETTLE_MS);
    const auto noticed = [&w] {
        w.WatchAgain();
        w.settle.start();
    };
    QObject::connect(&w.watcher, &QFileSystemWatcher::fileChanged, noticed);
    QObject::connect(&w.watcher, &QFileSystemWatcher::directoryChanged, [&w, noticed] {
        if (!w.watcher.files().contains(w.file) && QFileInfo::exists(w.file)) {
            noticed();
        }
    });
    QObject::connect(&w.settle, &QTimer::timeout,
                     [&w, changed = std::move(changed), waitWhile = std::move(waitWhile)] {
                         // A question asked now would stand over one that is open.
                         if (waitWhile()) {
                             w.settle.start();
                             return;
                         }
                         changed();
                     });
}

FileWatch::~FileWatch() = default;

void FileWatch::Watch(const std::string& nativePath) {
    Watcher& w = *watcher_;
    const QString file = nativePath.empty()
                             ? QString()
                             : QFileInfo(QFile::decodeName(QByteArray::fromStdString(nativePath)))
                                   .absoluteFilePath();
    if (file == w.file) {
        w.WatchAgain();
        return;
    }
    if (!w.watcher.files().isEmpty()) {
        w.watcher.removePaths(w.watcher.files());
    }
    if (!w.watcher.directories().isEmpty()) {
        w.watcher.removePaths(w.watcher.directories());
    }
    w.file = file;
    if (!file.isEmpty()) {
        w.watcher.addPath(QFileInfo(file).absolutePath());
        w.WatchAgain();
    }
}

void FileWatch::LookAgain() {
    watcher_->settle.start();
}
