// The File menu's commands: the map document, the page it can be read from,
// and the game page it is exported to. The document decides what each meets
// on disk; here the user is asked what a decision needs, and each failed
// file operation shows its one warning, owned by the main window.
#pragma once

#include <string_view>

#include "gui/editor_session.h"

// Before a command replaces or ends the map: true when it may go on. Without
// unsaved changes the command's own question is asked (none when empty);
// with them, whether to save them: Yes saves first and goes on only when
// that save is done, No goes on, Cancel stops.
bool MayLoseMap(EditorSession& session, std::string_view ownQuestion);

// Asks first; on Yes an empty map named "map.kvd".
void NewDocument(EditorSession& session);

// A chosen file whose name ends in a lower-case "l" is a page, read after a
// question; any other is a map document, which then names the caption. A
// file that cannot be read, a cancel or a No changes nothing at all. Either
// begins a new history.
void OpenFile(EditorSession& session);

// The file named on the command line (as the system names it), opened as
// OpenFile opens a chosen one; after a recovered copy of that very file it
// is not read again over the copy.
void OpenNamedFile(EditorSession& session, std::string_view nativePath);

// Opens path (code page 932) as OpenFile opens a chosen file.
void OpenPath(EditorSession& session, std::string_view path);

// Starts the recovery copies of this run (gui/recovery.h); a map left by an
// editor that ended without saving and taken then is shown as changed, under
// the name it had there.
void RecoverLeftMap(EditorSession& session, const std::string& stateHome);

// Writes the document's file after the questions its state on disk calls
// for. True when it was written.
bool SaveDocument(EditorSession& session);

// Writes a chosen file, after asking whether to replace one that is there,
// which then names the caption; a cancel, a No or a failed write keeps the
// old name.
void SaveDocumentAs(EditorSession& session);

// Asks first; on Yes writes "game.html" from "pelio.kvt" in the current directory.
void ExportGamePage(EditorSession& session);
