// The windows after the document's map was replaced (made new, read, read
// again, recovered): shown from the map's bottom-left corner with nothing
// marked, the caption and the Undo items current, the recovery copy following.
#pragma once

#include "document/document.h"
#include "gui/editor_session.h"

void ShowReplacedMap(EditorSession& session);

// A map read from a file becomes the document named name and shows. A read
// that failed is warned of and changes nothing (false); a file that loses
// cells is warned of, with why, before its map shows, unsaved.
bool TakeReadMap(EditorSession& session, DocumentName name, const EditorMapRead& read);

// One map, one editor: said, and the work goes on.
void WarnIfOpenElsewhere(EditorSession& session);

// The disk's file is told of (the caption and the watch follow it).
void FollowDocument(EditorSession& session);
