// The system's name of a file that the editor names by a code page 932 path,
// and back: where the editor's paths become the names that files/ takes, and
// the system's names become text the editor shows. Qt-free header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The native bytes of the path, converted exactly; nothing for a path that
// cannot be (bytes that are not code page 932, an empty path, a NUL byte),
// which is refused rather than taken for some other file's name.
std::optional<std::string> NativeFileName(std::string_view cp932Path);

// The name to hand files/: the native name, or for a path without one the
// empty name, which files/ refuses as an unusable name.
std::string NativeNameOrEmpty(std::string_view cp932Path);

// The code page 932 text of a native name for the screen, with each
// character that code page 932 cannot write (or byte that is no character)
// shown as "?".
std::string ShownNativeName(std::string_view nativeName);
