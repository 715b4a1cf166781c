// Tells when a file is changed, replaced or removed by another program, so
// that an editor notices what happens to its document on disk. Bursts of
// changes (a checkout writes a file in steps) make one call, and the call
// waits while waitWhile says so (a question or dialog is open).
#pragma once

#include <functional>
#include <memory>
#include <string>

class FileWatch {
  public:
    FileWatch(std::function<void()> changed, std::function<bool()> waitWhile);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Watches the file of that native name from now on, in place of any
    // before; an empty name watches nothing.
    void Watch(const std::string& nativePath);
    // The call comes once more a moment from now, for a file still changing.
    void LookAgain();

  private:
    struct Watcher;
    std::unique_ptr<Watcher> watcher_;
};
