// Which documents this user's running editors have open: each run notes the
// file of its document beside its lock in the recovery folder (RUN.open), so
// that a second editor opening the same file can say so. The locks also tell
// how many editors run, so that a new main window opens apart from theirs.
#pragma once

#include <string>

#include "gui/editor_session.h"

// The editors of this user that run now, judged by the locks they hold in
// the recovery folder of stateHome.
int RunningEditors(const std::string& stateHome);

// Notes the session's document for the other editors, or takes the note back
// while the document is not on disk.
void NoteOpenDocument(const EditorSession& session);

// Whether another running editor has the session's document open.
bool OpenInAnotherEditor(const EditorSession& session);
