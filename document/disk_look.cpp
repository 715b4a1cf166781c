// Looking at a file that another program may be writing.
#include "document/disk_look.h"

std::optional<DiskIdentity> DiskLook::Identity() const {
    if (!read.stamp) {
        return std::nullopt;
    }
    return IdentityOf(*read.stamp, read.contentHash);
}

DiskLook LookAtDisk(MapFile file) {
    return {LoadMapDocument(file), std::chrono::steady_clock::now()};
}

bool Settled(const DiskLook& earlier, const DiskLook& now, std::chrono::milliseconds settle) {
    const std::optional<DiskIdentity> before = earlier.Identity();
    const std::optional<DiskIdentity> after = now.Identity();
    const bool same = before && after ? SameStamp(*before, *after) && before->hash == after->hash
                                      : before.has_value() == after.has_value() &&
                                            earlier.read.warning == now.read.warning;
    if (!same || now.taken - earlier.taken < settle) {
        return false;
    }
    if (now.Whole() || !after) {
        return true;
    }
    const auto written = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(after->modifiedNs)));
    return std::chrono::system_clock::now() - written >= UNFINISHED_WRITE_TIME;
}
