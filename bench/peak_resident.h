// The process's peak resident size so far, for the memory figures.
#pragma once

#include <sys/resource.h>

// In kilobytes, as the system counts it.
inline long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
