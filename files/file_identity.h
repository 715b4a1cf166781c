// Which file a document is on disk and what it held, so that the editor can
// tell whether another program changed, replaced or removed it since the
// editor last opened or saved it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_io.h"

struct DiskIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    // Of the bytes the editor read or wrote.
    std::uint64_t hash = 0;
};

// The file a stamp was taken of, holding bytes of that hash.
DiskIdentity IdentityOf(const FileStamp& stamp, std::uint64_t hash);

// Whether two identities name the same file with the same size and time.
bool SameStamp(const DiskIdentity& a, const DiskIdentity& b);

// A hash of a file's bytes, to tell whether they changed.
std::uint64_t ContentHash(std::string_view bytes);

// The file at path as it stands, with hash left 0 for the caller to fill in
// from the bytes it reads or writes; nothing when there is no regular file.
// Taken before a read, so that a change during the read counts as a change.
std::optional<DiskIdentity> StampOf(FilePath path);

enum class DiskState {
    Same,
    // Its bytes differ from the known ones, or it cannot be read.
    Changed,
    // No regular file has the name any more.
    Removed,
};

// The file at path against what is known of it. A file with the known device,
// inode, size and time is the same; one that differs there but holds the same
// bytes (touched, or replaced by an equal copy) is the same too, and known
// takes its new stamp. A file of more than limit bytes has changed.
DiskState CheckOnDisk(FilePath path, DiskIdentity& known, std::size_t limit);

// The identity as one line of text and back, for a recovery copy.
std::string IdentityText(const DiskIdentity& identity);
std::optional<DiskIdentity> IdentityOfText(std::string_view text);
