// State files on QDir, their locks on QLockFile.
#include "platform/state_folders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>

namespace {

QString Native(const std::string& path) {
    // decodeName and encodeName convert with the system's file name encoding, so a path's bytes
    // come back unchanged.
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string Bytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

std::string StateFolder(const std::string& name) {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is treated as unset. For example, with "rel" and the name "a", the
    // result is ~/.local/state/kvdedit/a.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + "/.local/state";
    }
    return Bytes(base + "/kvdedit" + (name.empty() ? QString() : "/" + Native(name)));
}

bool MakeFolder(const std::string& path) {
    return QDir().mkpath(Native(path));
}

std::vector<std::string> FileNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    const QStringList found =
        QDir(Native(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : found) {
        names.push_back(Bytes(name));
    }
    return names;
}

void RemoveFile(const std::string& path) {
    // A failed removal is ignored.
    QFile::remove(Native(path));
}

std::string UniqueRunName() {
    return std::to_string(QCoreApplication::applicationPid()) + "." +
           std::to_string(QDateTime::currentMSecsSinceEpoch());
}

struct FolderLock::File {
    explicit File(const std::string& path) : lock(Native(path)) {}
    QLockFile lock;
};

FolderLock::FolderLock(std::unique_ptr<File> file) : file_(std::move(file)) {}

FolderLock::~FolderLock() = default;

std::unique_ptr<FolderLock> FolderLock::TryTake(const std::string& path) {
    auto file = std::make_unique<File>(path);
    // Held for the whole run: only a lock whose process has ended is stale.
    file->lock.setStaleLockTime(0);
    // A timeout of 0 makes tryLock return at once instead of waiting for the holder.
    if (!file->lock.tryLock(0)) {
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(std::move(file)));
}
