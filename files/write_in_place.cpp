#include "files/write_in_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

#include "files/in_place_backup.h"
#include "files/posix_file.h"
#include "files/write_target.h"

namespace {

// The program's writers in place lock one byte far past any content, as a
// lock of the open file (not the process), so that they take turns while a
// reader's lock (flock, or a record lock on the content) never meets it.
constexpr off_t WRITER_LOCK_OFFSET = off_t{1} << 62;

// Waits a little for another writer of this program to finish: its write
// takes milliseconds, so a short wait never holds up a window for long.
bool LockForWriting(int fd) {
    using namespace std::chrono;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = WRITER_LOCK_OFFSET;
    lock.l_len = 1;
    const auto deadline = steady_clock::now() + seconds(2);
    while (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) ||
            steady_clock::now() > deadline) {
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
    // Left, the backup would be told at every start as a save that was killed.
    if (const int error = backup->Remove(); error != 0) {
        FileOutcome left = ErrorOutcome(error);
        left.backupLeft = backup->KeepFile();
        left.written = done.written;
        return left;
    }
    return done;
}
