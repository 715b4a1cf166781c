// Whether the editor could name a file that a command-line tool was given in
// the system's own bytes: the editor holds the full path as code page 932
// text of a limited length.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class EditorPathFit { Fits, NotCp932, TooLong };

struct EditorPathCheck {
    EditorPathFit fit = EditorPathFit::Fits;
    std::size_t bytes = 0;  // of the full path in code page 932, when it converts
};

// The full path of nativePath (files/absolute_path.h) against the editor's
// limit of maxBytes.
EditorPathCheck CheckEditorPath(std::string_view nativePath, std::size_t maxBytes);

// The length in code page 932 of a name in UTF-8, the system's encoding of
// names; nothing when code page 932 cannot write it exactly, so that it would
// read back as another name. The C library's table, which agrees with the
// editor's converter on which characters are written and in how many bytes.
std::optional<std::size_t> Cp932Length(std::string_view utf8);
