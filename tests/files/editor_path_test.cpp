// Whether the editor could hold a name given in the system's bytes: its full
// path in code page 932 and its length.
#include "files/editor_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

TEST(EditorPathTest, CodePage932WritesANameExactlyOrNotAtAll) {
    struct Case {
        const char* utf8;
        std::optional<std::size_t> bytes;
    };
    const Case cases[] = {
        {"", 0},
        {"map.kvd", 7},
        {"マップ.kvd", 10},
        {"ｱｲｳ", 3},   // half-width katakana take one byte each
        {"Ω①㈱", 6},  // the Greek letters and Microsoft's own additions take two
        {"€", std::nullopt},
        {"😀", std::nullopt},
        {"é", std::nullopt},
        // Written by the C library as look-alikes (the backslash, the
        // full-width tilde), which would read back as other names.
        {"¥", std::nullopt},
        {"〜", std::nullopt},
        {"\xff", std::nullopt},          // no UTF-8
        {"\xe3\x83", std::nullopt},      // a character cut short
        {"\xed\xa0\x80", std::nullopt},  // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp932Length(c.utf8), c.bytes) << c.utf8;
    }
}

TEST(EditorPathTest, TheFullPathIsCheckedAgainstTheLimit) {
    const fs::path folder = MakeTestFolder();
    const fs::path start = fs::current_path();
    fs::current_path(folder);
    // "/FOLDER/" and "マップ.kvd".
    const std::size_t full = folder.string().size() + 1 + 10;
    EXPECT_EQ(CheckEditorPath("マップ.kvd", full).fit, EditorPathFit::Fits);
    EXPECT_EQ(CheckEditorPath("マップ.kvd", full).bytes, full);
    EXPECT_EQ(CheckEditorPath("./x/../マップ.kvd", full).bytes, full);
    EXPECT_EQ(CheckEditorPath("マップ.kvd", full - 1).fit, EditorPathFit::TooLong);
    EXPECT_EQ(CheckEditorPath("マップ.kvd", full - 1).bytes, full);
    EXPECT_EQ(CheckEditorPath("€.kvd", 255).fit, EditorPathFit::NotCp932);
    EXPECT_EQ(CheckEditorPath("/tmp/\x83\x7d.kvd", 255).fit, EditorPathFit::NotCp932);
    fs::current_path(start);
    RemoveTestFolder(folder);
}

}  // namespace
