/*
 * Converts between code page 932 bytes and QString with Qt's codecs, making a new stateless codec
 * for each call so that no state carries over between calls. Decoding and encoding return nothing
 * when the codec is missing or reports an error. ShowCp932 encodes one code point at a time, so a
 * character that cannot be written becomes "?" instead of failing the whole text.
 */
#include "gui/cp932.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Qt names Microsoft's variant of Shift-JIS "windows-31j" through ICU.
constexpr const char* CP932_NAME = "windows-31j";

}  // namespace

std::optional<QString> DecodeCp932(std::string_view text) {
    QStringDecoder decoder(CP932_NAME, QStringDecoder::Flag::Stateless);
    // The codec is invalid when Qt offers no converter by this name, and that is treated like bad
    // input.
    if (!decoder.isValid()) {
        return std::nullopt;
    }
    QString decoded =
        decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return decoded;
}

std::optional<std::string> EncodeCp932(const QString& text) {
    QStringEncoder encoder(CP932_NAME, QStringEncoder::Flag::Stateless);
    if (!encoder.isValid()) {
        return std::nullopt;
    }
    const QByteArray encoded = encoder.encode(text);
    if (encoder.hasError()) {
        return std::nullopt;
    }
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

Cp932Shown ShowCp932(const QString& text) {
    Cp932Shown shown;
    // toUcs4 joins a surrogate pair into one code point, so a character outside the basic plane
    // becomes a single "?" rather than two.
    for (const uint codePoint : text.toUcs4()) {
        const std::optional<std::string> encoded =
            EncodeCp932(QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1));
        if (encoded) {
            shown.text += *encoded;
        } else {
            shown.text += '?';
            // Only the first unwritable code point is kept; later ones just add their "?".
            if (shown.unwritable == 0) {
                shown.unwritable = codePoint;
            }
        }
    }
    return shown;
}
