// Conversion between the program's code page 932 text and Qt's Unicode, at the
// edge of the window code. Internal to gui/.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Nothing is returned for bytes that are not valid code page 932.
std::optional<QString> DecodeCp932(std::string_view text);

// Nothing is returned for text that code page 932 cannot write.
std::optional<std::string> EncodeCp932(const QString& text);

// The text as the screen shows it where code page 932 cannot write it all:
// each character it cannot write as "?", and the first of them (0 when none).
struct Cp932Shown {
    std::string text;
    char32_t unwritable = 0;
};
Cp932Shown ShowCp932(const QString& text);
