// Whether the editor could name a file that a command-line tool was given in
// the system's own bytes: the editor holds the full path as code page 932
// text of a limited length. Qt-free.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class EditorPathFit { Fits, NotCp932, TooLong };

struct EditorPathCheck {
    EditorPathFit fit = EditorPathFit::Fits;
    std::size_t bytes = 0;  // of the full path in code page 932, when it converts
};

EditorPathCheck CheckEditorPath(std::string_view nativePath, std::size_t maxBytes);
