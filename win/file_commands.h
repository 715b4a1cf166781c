// The File menu's commands: the map document, the page it can be read from,
// and the game page it is exported to.
#pragma once

#include <string_view>

// Asks first; on Yes an empty map named "map.kvd".
void NewDocument();

// A chosen file whose name ends in a lower-case "l" is a page, read after a
// question; any other is a map document, which then names the caption. A
// file that cannot be read, a cancel or a No changes nothing at all.
void OpenFile();

// The file named on the command line (as the system names it), opened as
// OpenFile opens a chosen one.
void OpenNamedFile(std::string_view nativePath);

// What OpenFile does after its dialog, with the path the dialog gave
// (code page 932, or NO_PATH_CHOSEN).
void OpenChosenPath(std::string_view path);

// Writes CurrentDocumentPath without a question.
void SaveDocument();

// Writes a chosen file, which then names the caption; a cancel or a failed
// write keeps the old name.
void SaveDocumentAs();

// Asks first; on Yes writes "game.html" from "pelio.kvt" in the current directory.
void ExportGamePage();
