/*
 * Decodes code page 932, falling back to the raw bytes as Latin-1.
 */
#include "gui/screen_text.h"

#include "gui/cp932.h"

QString ScreenText(std::string_view text) {
    return DecodeCp932(text).value_or(
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}
