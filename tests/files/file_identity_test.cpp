// The identity of a document's file as a recovery copy stores it: the hash's
// values and the line of text must read the same in every version, or a copy
// left by an older editor would take its untouched file for a changed one.
#include "files/file_identity.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

TEST(FileIdentityTest, TheHashKeepsTheValuesThatStoredCopiesHold) {
    // The published FNV-1a 64-bit vectors, and a byte above 127 taken unsigned.
    const struct {
        std::string_view bytes;
        std::uint64_t hash;
    } cases[] = {
        {"", 0xcbf29ce484222325u},
        {"a", 0xaf63dc4c8601ec8cu},
        {"foobar", 0x85944171f73967e8u},
        {std::string_view("\x80", 1), 0xaf643d4c8602915fu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContentHash(c.bytes), c.hash) << c.bytes;
    }
}

TEST(FileIdentityTest, TheStoredLineReadsBackAndAnyOtherIsRefused) {
    const DiskIdentity identity{2049, 1234567, 5478, 1765700000123456789, 0xaf63dc4c8601ec8cu};
    const std::string text = IdentityText(identity);
    EXPECT_EQ(text, "2049 1234567 5478 1765700000123456789 12638187200555641996");
    const std::optional<DiskIdentity> back = IdentityOfText(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(SameStamp(*back, identity));
    EXPECT_EQ(back->hash, identity.hash);
    for (const std::string_view bad : {"", "1 2 3 4", "1 2 3 4 5 6", "1 2 3 4 x", "1 2 3 4 5 "}) {
        EXPECT_FALSE(IdentityOfText(bad).has_value()) << bad;
    }
}

}  // namespace
