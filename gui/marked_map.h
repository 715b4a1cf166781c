// A map that git left with its conflict markers, opened as the merge of its
// sides with its conflicts to choose.
#pragma once

#include "document/document_name.h"
#include "gui/editor_session.h"

// Asks whether to merge the file's sides; Yes shows the merge as the unsaved
// document name with its conflicts (true), No opens nothing. Markers that
// give no merge are warned of, with where and why, and nothing opens.
bool OpenMarkedMap(EditorSession& session, DocumentName name);
