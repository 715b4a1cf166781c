/*
 * Checks that DecodeCp932 and EncodeCp932 convert between code page 932 bytes and QString in both
 * directions. It also checks that each one refuses malformed bytes or text that has no code page
 * 932 form, giving an empty result rather than a substitute.
 */
#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp932Test, CaptionTextRoundTrips) {
    // "ぺりおツール" in code page 932.
    const std::string bytes = "\x82\xd8\x82\xe8\x82\xa8\x83\x63\x81\x5b\x83\x8b";
    const std::optional<QString> text = DecodeCp932(bytes);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QString::fromUtf8("ぺりおツール"));
    // Encoding the decoded text must give back the exact input bytes, so the conversion is
    // lossless both ways.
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

}  // namespace
