// The recovery copy as the windows keep it: written a while after the map
// changes (the document keeps the files), offered at start-up when an editor
// left one, and warned of once when copies cannot be kept.
#pragma once

#include <optional>
#include <string>

#include "document/recovery_copies.h"

struct EditorSession;

// The milliseconds between a change and the copy that holds it.
inline constexpr int RECOVERY_DELAY_MS = 1000;

// Starts the copies of this run in the state home, then offers each copy
// that an editor which has ended left there, newest first, until one is
// taken: Yes gives it back (its files go), No removes it, and a box closed
// without an answer leaves it for the next start. A folder or lock that
// cannot be had is warned of, once, as copies that cannot be written.
std::optional<RecoveredMap> StartRecovery(EditorSession& session, const std::string& stateHome);

// Tells of the backups of files written in place that saves killed midway
// left, and where they are.
void TellLeftBackups(EditorSession& session);

// After an edit: a copy is written soon while the map differs from its
// document, and removed once it no longer does.
void KeepRecoveryCopy(EditorSession& session);

// Writes the copy now, as the delayed call does.
void WriteRecoveryCopy(EditorSession& session);

// The editor ends normally: the copy and the lock go.
void EndRecovery(EditorSession& session);
