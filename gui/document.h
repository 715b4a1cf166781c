// The map's document: its name as the caption shows it and the file Save
// writes, and that file as the disk has it. What the editor last read or
// wrote is remembered, so that a change another program made since is never
// written over unasked and can be merged into unsaved changes; the other
// running editors are told of the file, and its changes are watched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_identity.h"
#include "gui/editor_session.h"

// Names the document that the caption shows and Save writes; a path without
// a folder lies in the current folder, or in folder when one is given.
void NameDocument(EditorSession& session, std::string_view path, bool chosen,
                  std::string_view folder = {});

// The file Save writes: the document path, in its folder.
std::string DocumentFile(const EditorSession& session);

// What the document on disk is now: stamp taken before its bytes were read,
// or after they were written, the hash of those bytes and the map they hold;
// nothing for a document not on disk.
void RememberDocument(EditorSession& session, std::optional<DiskIdentity> stamp, std::uint64_t hash,
                      const MapCodes& map);

// The other editors are told which file the document is, and its changes on
// disk are watched; after the session's documentOnDisk was set directly.
void FollowDocument(EditorSession& session);

// Before the document is written over: one that another program changed,
// replaced or removed since the editor read or wrote it is written only on
// Yes; while the map has unsaved changes, the disk's changes may be merged
// into it instead. True when it may be written.
bool MayOverwrite(EditorSession& session, const std::string& file);

// Whether to read the document again: it changed on disk while the map has
// no unsaved changes (with them, Save's question waits for the change), and
// the user says Yes; asked once for each state of the file, however often
// the change is noticed.
bool MayReloadDocument(EditorSession& session);

// The frames of a merge's conflicts go, as when the map is saved.
void ClearConflicts(EditorSession& session);
