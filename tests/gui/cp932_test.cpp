// Code page 932 through Qt's converter, and the C library's table that
// kvdtool counts names with, held to it.
#include "gui/cp932.h"

#include <gtest/gtest.h>

#include "files/editor_path.h"

namespace {

TEST(Cp932Test, CaptionTextRoundTrips) {
    // "ぺりおツール" in code page 932.
    const std::string bytes = "\x82\xd8\x82\xe8\x82\xa8\x83\x63\x81\x5b\x83\x8b";
    const std::optional<QString> text = DecodeCp932(bytes);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QString::fromUtf8("ぺりおツール"));
    EXPECT_EQ(EncodeCp932(*text), bytes);
}

TEST(Cp932Test, TitleWordsOfThePageDecode) {
    EXPECT_EQ(DecodeCp932("\x8d\xb6\x91\xa4"), QString::fromUtf8("左側"));
    EXPECT_EQ(DecodeCp932("\x92\x86\x89\x9b"), QString::fromUtf8("中央"));
    EXPECT_EQ(DecodeCp932("\x89\x45\x91\xa4"), QString::fromUtf8("右側"));
}

TEST(Cp932Test, InvalidBytesAndUnwritableTextAreRefused) {
    EXPECT_FALSE(DecodeCp932("\x82"));  // a lead byte with nothing after it
    EXPECT_FALSE(EncodeCp932(QString::fromUtf8("Ω€😀")));
}

// kvdtool tells whether the editor could hold a name by the C library's
// table; it must agree with the editor's converter for every character. The
// one exception is U+F86F, a private-use character that Qt writes as the
// code of "№", which reads back as U+2116: another name, so the editor could
// not open the file either.
TEST(Cp932Test, TheCLibrarysTableAgreesWithTheEditorsForEveryCharacter) {
    int checked = 0;
    for (char32_t code = 1; code <= 0x10ffff; ++code) {
        if ((code >= 0xd800 && code <= 0xdfff) || code == 0xf86f) {
            continue;
        }
        const QString text = QString::fromUcs4(&code, 1);
        const std::optional<std::string> editors = EncodeCp932(text);
        const std::optional<std::size_t> length = Cp932Length(text.toUtf8().toStdString());
        ASSERT_EQ(length.has_value(), editors.has_value())
            << std::hex << "U+" << static_cast<std::uint32_t>(code);
        if (length) {
            ASSERT_EQ(*length, editors->size())
                << std::hex << "U+" << static_cast<std::uint32_t>(code);
            ++checked;
        }
    }
    // Every character of the table was among them.
    EXPECT_GT(checked, 9000);
}

}  // namespace
