/*
 * Stamps, hashes and a one-line text form of a file's identity, used to tell whether a document's
 * file changed since the editor read or wrote it. StampOf takes the device, inode, size and time
 * with the hash left 0, and the caller fills the hash in from the bytes it handled. CheckOnDisk
 * compares a fresh stamp with the known one and hashes the content again only when the stamps
 * differ. IdentityText and IdentityOfText carry a whole identity through a recovery copy's name
 * file.
 */
#include "files/file_identity.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdio>

#include "files/posix_file.h"

// The hash is left out, since StampOf always gives 0 there.
bool SameStamp(const DiskIdentity& a, const DiskIdentity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modifiedNs == b.modifiedNs;
}

// For empty bytes the result is the starting value itself.
std::uint64_t ContentHash(std::string_view bytes) {
    // FNV-1a: the bytes are the user's own, so no one gains by a collision.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
    }
    return hash;
}

DiskIdentity IdentityOf(const FileStamp& stamp, std::uint64_t hash) {
    return {stamp.device, stamp.inode, stamp.size, stamp.modifiedNs, hash};
}

std::optional<DiskIdentity> StampOf(FilePath path) {
    const std::optional<std::string> name = UsableFileName(path);
    struct stat status {};
    if (!name || stat(name->c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return IdentityOf(StampOfStatus(status), 0);
}

// A read that fails or exceeds limit counts as Changed, not Removed.
DiskState CheckOnDisk(FilePath path, DiskIdentity& known, std::size_t limit) {
    std::optional<DiskIdentity> now = StampOf(path);
    if (!now) {
        return DiskState::Removed;
    }
    if (SameStamp(*now, known)) {
        return DiskState::Same;
    }
    const FileContent content = ReadFileBytes(path, limit);
    if (!content.outcome.Succeeded() || content.exceedsLimit ||
        ContentHash(content.bytes) != known.hash) {
        return DiskState::Changed;
    }
    // The new stamp keeps the old hash, since the content matched, so the next check can pass on
    // the stamps alone.
    now->hash = known.hash;
    known = *now;
    return DiskState::Same;
}

std::string IdentityText(const DiskIdentity& identity) {
    // 128 bytes is enough: each of the five numbers takes at most 20 characters, plus four spaces,
    // for 104 in all.
    char text[128];
    std::snprintf(text, sizeof text, "%llu %llu %lld %lld %llu",
                  static_cast<unsigned long long>(identity.device),
                  static_cast<unsigned long long>(identity.inode),
                  static_cast<long long>(identity.size),
                  static_cast<long long>(identity.modifiedNs),
                  static_cast<unsigned long long>(identity.hash));
    return text;
}

// Exactly five numbers, each led by any run of spaces, with nothing after the last; trailing
// spaces fail the at != end test. For example, "1 2 3 4" gives nothing, and so does a minus sign
// on an unsigned field.
std::optional<DiskIdentity> IdentityOfText(std::string_view text) {
    DiskIdentity identity;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    const auto next = [&](auto& value) {
        while (at < end && *at == ' ') {
            ++at;
        }
        const std::from_chars_result read = std::from_chars(at, end, value);
        at = read.ptr;
        return read.ec == std::errc();
    };
    if (!next(identity.device) || !next(identity.inode) || !next(identity.size) ||
        !next(identity.modifiedNs) || !next(identity.hash) || at != end) {
        return std::nullopt;
    }
    return identity;
}
