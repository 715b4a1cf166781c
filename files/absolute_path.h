// Where a name is: its full path from the current directory, and the start
// of the editor in the folder of a file it is given.
#pragma once

#include <string>
#include <string_view>

// The full path of name, as Qt's QFileInfo::absoluteFilePath gives it, so
// that a name counts the same here and in the editor's file dialogs: a
// relative name goes after the current directory; "." and empty segments go,
// ".." takes away the segment before it, and one that goes above the root
// stays ("/.."); a final "/" stays. "." is the current directory itself, and
// an empty name stays empty. When the current directory cannot be found, a
// relative name is cleaned as it stands.
std::string AbsolutePath(std::string_view name);

// Makes the folder of file the current directory and gives the file's full
// path. A folder that cannot be entered leaves the current directory as it
// is; the full path then fails to open and says so.
std::string EnterFolderOf(std::string_view file);
