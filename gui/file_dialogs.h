// Choosing the file that Open reads and Save As writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gui/editor_session.h"

// The chosen file's full path (code page 932, at most 255 bytes), or none:
// silently after a cancel, and after a warning owned by the main window when
// the chosen name is one the editor cannot use (code page 932 cannot write
// it, or the path is longer). The dialogs are modal to the main window, start in the
// current directory and leave it at the chosen file's folder, so that the
// fixed names and the default document resolve there afterwards.
std::optional<std::string> ChooseOpenPath(EditorSession& session);

// Starts with documentPath filled in.
std::optional<std::string> ChooseSavePath(EditorSession& session, std::string_view documentPath);

// A file named on the command line, as the system names it: its full path as
// a dialog would give it, or none after the same warning.
std::optional<std::string> NamedOpenPath(EditorSession& session, std::string_view nativePath);
