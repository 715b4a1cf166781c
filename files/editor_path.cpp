// The editor's hold on a name: its full path converted to code page 932 by
// the C library's iconv, and its length.
#include "files/editor_path.h"

#include <iconv.h>

#include <cerrno>

#include "files/absolute_path.h"

namespace {

// One conversion of text between two of iconv's encodings, or nothing when
// a character has no place in the target or the source is not valid.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view text) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    // Every character of either encoding takes at most four bytes in the other.
    std::string converted(text.size() * 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* out = converted.data();
    std::size_t outLeft = converted.size();
    const bool done =
        iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!done) {
        return std::nullopt;
    }
    converted.resize(converted.size() - outLeft);
    return converted;
}

// Microsoft's code page 932, as iconv names it.
constexpr const char* CP932 = "CP932";

std::optional<std::string> Cp932Name(std::string_view utf8) {
    std::optional<std::string> cp932 = Convert(CP932, "UTF-8", utf8);
    // The C library writes some characters by their look-alikes (the yen sign
    // as the backslash), which the editor would read back as another name.
    if (!cp932 || Convert("UTF-8", CP932, *cp932) != utf8) {
        return std::nullopt;
    }
    return cp932;
}

}  // namespace

std::optional<std::size_t> Cp932Length(std::string_view utf8) {
    const std::optional<std::string> cp932 = Cp932Name(utf8);
    if (!cp932) {
        return std::nullopt;
    }
    return cp932->size();
}

EditorPathCheck CheckEditorPath(std::string_view nativePath, std::size_t maxBytes) {
    const std::optional<std::size_t> bytes = Cp932Length(AbsolutePath(nativePath));
    if (!bytes) {
        return {EditorPathFit::NotCp932, 0};
    }
    return {*bytes > maxBytes ? EditorPathFit::TooLong : EditorPathFit::Fits, *bytes};
}
