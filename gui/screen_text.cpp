#include "gui/platform_internal.h"
#include "platform/cp932.h"

QString ScreenText(std::string_view text) {
    // Program text is always valid code page 932; should a byte not be, the
    // rest still shows rather than nothing.
    return DecodeCp932(text).value_or(
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}
