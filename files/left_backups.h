// The backups of files written in place that saves killed midway left in
// the private state folder, for the editor to tell its user where the old
// content of such a file is.
#pragma once

#include <string>
#include <vector>

// Their full paths: this user's, and held by no running save.
std::vector<std::string> LeftInPlaceBackups();
