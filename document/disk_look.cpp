// Looking at a file that another program may be writing.
#include "document/disk_look.h"

// A read without a stamp has no identity; otherwise the stamp is paired with the hash of the bytes
// read.
std::optional<DiskIdentity> IdentityOfRead(const EditorMapRead& read) {
    if (!read.stamp) {
        return std::nullopt;
    }
    return IdentityOf(*read.stamp, read.contentHash);
}

std::optional<DiskIdentity> DiskLook::Identity() const {
    return IdentityOfRead(read);
}

namespace {

// Two looks agree when both have identities with the same stamp and hash, or when neither has one
// and both gave the same warning.
bool SameFile(const DiskLook& a, const DiskLook& b) {
    const std::optional<DiskIdentity> first = a.Identity();
    const std::optional<DiskIdentity> second = b.Identity();
    if (first && second) {
        return SameStamp(*first, *second) && first->hash == second->hash;
    }
    return !first && !second && a.read.warning == b.read.warning;
}

}  // namespace

DiskLook LookAtDisk(MapFile file, const std::optional<DiskLook>& earlier) {
    DiskLook now{LoadMapDocument(file), std::chrono::steady_clock::now()};
    if (earlier && SameFile(*earlier, now)) {
        // Keeping the earlier time makes the settle time count from when this state was first
        // seen.
        now.since = earlier->since;
        now.seenBefore = true;
    }
    return now;
}

// A file must be seen twice and stand unchanged for settle; then a whole map, or a file with no
// identity, has settled at once. Otherwise a partial file written 4 seconds ago waits until 10
// seconds have passed.
bool Settled(const DiskLook& look, std::chrono::milliseconds settle) {
    if (!look.seenBefore || std::chrono::steady_clock::now() - look.since < settle) {
        return false;
    }
    const std::optional<DiskIdentity> identity = look.Identity();
    if (look.Whole() || !identity) {
        return true;
    }
    // The modification time in nanoseconds becomes a system-clock time, so it can be compared with
    // the wall clock.
    const auto written = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(identity->modifiedNs)));
    return std::chrono::system_clock::now() - written >= UNFINISHED_WRITE_TIME;
}
