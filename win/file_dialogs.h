// Choosing the file that Open reads and Save As writes.
#pragma once

#include <string>
#include <string_view>

#include "platform/window.h"

// What the choosers give when the dialog ended without a choice; a full path
// never begins with it.
inline constexpr char NO_PATH_CHOSEN[] = "0";

// The chosen file's full path (code page 932, at most 255 bytes), or
// NO_PATH_CHOSEN: silently after a cancel, and after a warning owned by the
// main window when the chosen name is one the editor cannot use (code page 932
// cannot write it, or the path is longer). The dialogs are modal to owner,
// start in the current directory and leave it at the chosen file's folder, so
// that the fixed names and the default document resolve there afterwards.
std::string ChooseOpenPath(WindowHandle owner);

// Starts with CurrentDocumentPath filled in.
std::string ChooseSavePath(WindowHandle owner);

// A file named on the command line, as the system names it: its full path as
// a dialog would give it, or NO_PATH_CHOSEN after the same warning.
std::string NamedOpenPath(std::string_view nativePath);
