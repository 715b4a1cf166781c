// Preloaded into a program on X11 to time its start: at the program's first
// picture sent to the X server (the first frame of its first exposed window)
// it prints the milliseconds of wall time since KVD_START_TIME and of CPU time
// the process has used (all its threads, user and system), and ends it. Both
// ways Qt's X11 backing store sends pictures are caught.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

[[noreturn]] void ReportFirstFrame() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* start = std::getenv("KVD_START_TIME");  // seconds, as bash's EPOCHREALTIME
    const double elapsed =
        (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
         (start == nullptr ? 0.0 : std::strtod(start, nullptr))) *
        1000.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec)) /
                       1000.0;
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%.2f %.2f\n", elapsed, cpu);
    if (write(STDOUT_FILENO, line, static_cast<std::size_t>(length)) < 0) {
        _exit(1);
    }
    _exit(0);
}

}  // namespace

// The real functions take arguments and return a cookie; these never return.
extern "C" void xcb_shm_put_image() {
    ReportFirstFrame();
}
extern "C" void xcb_image_put() {
    ReportFirstFrame();
}
