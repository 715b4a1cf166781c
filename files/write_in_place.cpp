#include "files/write_in_place.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

#include "files/in_place_backup.h"
#include "files/posix_file.h"
#include "files/write_target.h"

namespace {

// Waits a little for another writer of the same file to finish.
bool LockForWriting(int fd) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(10);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

// The outcome of a failed in-place write after the old content was put back,
// or kept in the backup when it could not be.
FileOutcome Restored(int error, bool putBack, InPlaceBackup& backup) {
    FileOutcome outcome = ErrorOutcome(error);
    if (!putBack) {
        outcome.keptIn = backup.KeepFile();
    }
    return outcome;
}

int WriteOver(int file, std::string_view bytes) {
    if (const int error = WriteAll(file, bytes, 0); error != 0) {
        return error;
    }
    if (ftruncate(file, static_cast<off_t>(bytes.size())) != 0 || fsync(file) != 0) {
        return errno;
    }
    return 0;
}

}  // namespace

FileOutcome WriteInPlace(int folder, const std::string& name, const struct stat& existing,
                         std::string_view bytes) {
    constexpr int WRITING = O_NONBLOCK | O_NOCTTY;
    FileOutcome failure;
    Descriptor file = OpenCheckedFile(folder, name, existing, O_RDWR | WRITING, failure);
    if (!file.IsOpen()) {
        return failure;
    }
    if (!LockForWriting(file.Get())) {
        return CauseOutcome(FileCause::Busy);
    }
    FileOutcome kept;
    const std::unique_ptr<InPlaceBackup> backup = InPlaceBackup::Keep(file.Get(), name, kept);
    if (!backup) {
        return kept;
    }
    if (const int error = WriteOver(file.Get(), bytes); error != 0) {
        return Restored(error, backup->PutBack(file.Get()) == 0, *backup);
    }
    FileOutcome done;
    done.written = StampOfOpenFile(file.Get());
    if (const int error = file.Close(); error != 0) {
        Descriptor again = OpenCheckedFile(folder, name, existing, O_WRONLY | WRITING, failure);
        return Restored(error,
                        again.IsOpen() && backup->PutBack(again.Get()) == 0 && again.Close() == 0,
                        *backup);
    }
    return done;
}
