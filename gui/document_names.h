// The names the windows give documents: a path of code page 932 text, as a
// file dialog, the command line or a recovered copy gives it, with its file's
// system name converted once, here.
#pragma once

#include <string_view>

#include "document/document_name.h"

// A file's name whose system name cannot be had exactly keeps an empty one,
// which every file operation refuses as unusable.
DocumentName NameOfDocument(std::string_view path, bool chosen);

// A path without a folder lies in folder, or in the current folder when
// folder is empty; the name shown stays as given.
DocumentName NameInFolder(std::string_view path, std::string_view folder, bool chosen);

// "map.kvd" in the current folder, as a new map is named.
DocumentName DefaultDocumentName();
