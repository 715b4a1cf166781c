// The editor as git's merge tool: the cell-by-cell merge of LOCAL and REMOTE
// from BASE opened as document MERGED with its conflicts, and the exit status
// that tells git whether the merge was saved.
#pragma once

#include <string>

#include "gui/editor_session.h"

// The four files as the system names them.
struct MergeToolFiles {
    std::string base;
    std::string local;
    std::string remote;
    std::string merged;
};

// Reads the three sides and shows their merge as the unsaved document
// MERGED; a side that cannot be read whole is warned of and nothing opens
// (false). An empty BASE, as git gives for a file that both sides added,
// makes every cell where the sides differ a conflict.
bool OpenMergeTool(EditorSession& session, const MergeToolFiles& files);

// 0 once this run saved MERGED, 1 when it did not.
int MergeToolExitStatus(const EditorSession& session, const MergeToolFiles& files);
