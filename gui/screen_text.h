// Code page 932 program text for the screen.
#pragma once

#include <QString>
#include <string_view>

// Program text is always valid code page 932; should a byte not be, the
// rest still shows rather than nothing.
QString ScreenText(std::string_view text);
