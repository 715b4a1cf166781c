// The File menu's commands: the map document, the page it can be read from,
// and the game page it is exported to. Each failed file operation shows its
// one warning, owned by the main window.
#pragma once

#include <string_view>

#include "win/editor_session.h"

// Asks first; on Yes an empty map named "map.kvd".
void NewDocument(EditorSession& session);

// A chosen file whose name ends in a lower-case "l" is a page, read after a
// question; any other is a map document, which then names the caption. A
// file that cannot be read, a cancel or a No changes nothing at all.
void OpenFile(EditorSession& session);

// The file named on the command line (as the system names it), opened as
// OpenFile opens a chosen one.
void OpenNamedFile(EditorSession& session, std::string_view nativePath);

// Opens path as OpenFile opens a chosen file.
void OpenPath(EditorSession& session, std::string_view path);

// Writes the document path without a question.
void SaveDocument(EditorSession& session);

// Writes a chosen file, which then names the caption; a cancel or a failed
// write keeps the old name.
void SaveDocumentAs(EditorSession& session);

// Asks first; on Yes writes "game.html" from "pelio.kvt" in the current directory.
void ExportGamePage(EditorSession& session);
