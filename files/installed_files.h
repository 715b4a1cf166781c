// The files that come with the programs, found from their executable's
// folder, so that an install into any prefix, the package and the build tree
// all find their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The full path of the installed example of that name (e.g. "pt_edit.bmp"),
// in the system's bytes, whether or not the file is there; nothing when the
// running program's own path cannot be found.
std::optional<std::string> InstalledExample(std::string_view name);
