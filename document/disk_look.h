// A look at the document's file while another program may be writing it:
// what it holds now and when the look was taken. A merge or a reload takes
// only a file that has settled: two looks far enough apart that agree, of a
// whole map, or of a file that was last written long enough ago that it is
// not a writer's first piece.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "files/file_identity.h"
#include "formats/editor_files.h"

// Looks that agree this far apart tell a file that stopped changing.
inline constexpr std::chrono::milliseconds SETTLE_TIME{300};
// A file that is no whole map and was written less long ago than this is
// taken for one that its writer has not finished.
inline constexpr std::chrono::seconds UNFINISHED_WRITE_TIME{10};

// The file a read read, with the hash of its bytes; nothing when it could not be.
std::optional<DiskIdentity> IdentityOfRead(const EditorMapRead& read);

struct DiskLook {
    // The file read as a map document; its warning tells a file that could
    // not be read or is no map at all.
    EditorMapRead read;
    // When the file was first seen as it is now, and whether an earlier look
    // saw it so: a file settles only by two looks.
    std::chrono::steady_clock::time_point since;
    bool seenBefore = false;

    std::optional<DiskIdentity> Identity() const;
    // Read whole, every cell spelled.
    bool Whole() const { return read.Done() && !read.loss; }
};

// A look now; one that finds the file as earlier saw it keeps earlier's time.
DiskLook LookAtDisk(MapFile file, const std::optional<DiskLook>& earlier);

// Whether the file has settled (see above); settle is the least time it must
// have stood unchanged.
bool Settled(const DiskLook& look, std::chrono::milliseconds settle);
