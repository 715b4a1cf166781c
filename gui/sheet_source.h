// Which tile sheet the views draw with: at the start, the current folder's
// pt_edit.bmp, or the installed sample where the folder has none; later, the
// sheet of each folder that a file dialog takes the editor into.
#pragma once

#include <string_view>

#include "gui/editor_session.h"

// Reads the sheet from path (code page 932, relative to the current
// directory), then clears the map. A file that cannot be used is told to the
// user in one warning (of the lack of memory when that was the cause), and
// the editor goes on with a blank sheet.
void LoadSheetAndClearMap(EditorSession& session, std::string_view path);

// The start: the current folder's sheet as LoadSheetAndClearMap reads it;
// where the folder has none, the installed sample, without a warning.
void LoadStartSheetAndClearMap(EditorSession& session);

// After a file dialog made another folder current: a sheet there is read and
// every window repaints with it; one that cannot be read is warned of as at
// the start and the sheet shown stays. A folder without a sheet, or the
// folder the last sheet was looked for in, changes nothing.
void FollowSheetToCurrentFolder(EditorSession& session);
