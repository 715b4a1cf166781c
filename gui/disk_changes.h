// The document's file as another program changes it: Save waits while the
// file is being written and may merge its changes into unsaved ones, and a
// change while nothing is unsaved is offered for reading again.
#pragma once

#include "document/document.h"
#include "gui/editor_session.h"

// What Save is to do, once the file has settled: while another program is
// writing it, the window waits (drawing, taking no input), and after a while
// the file is asked about as it stands.
SaveDecision DecideSaveWhenSettled(EditorSession& session, SaveAnswers answers);

// The settled file's changes taken into the map, which stays unsaved; cells
// that both changed differently keep the map's code, are framed, and are
// listed in a warning.
void MergeDiskChanges(EditorSession& session);

// Another program changed the document on disk: without unsaved changes,
// offers to read it again once it has settled; a removed file makes the map
// unsaved; with unsaved changes, Save's question waits for the change.
void NoticeDocumentChange(EditorSession& session);
