// What the editor's file warnings tell behind their details button: the full
// name of the file and the cause in plain words, as kvdtool tells them, for
// failures made for real.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "formats/editor_files.h"
#include "gui/native_name.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace {

// Each case makes a real failure in a temporary folder, then checks both the warning kind and the
// exact details text built from the full path and the cause.
class WarningDetailsTest : public ::testing::Test {
  protected:
    void SetUp() override { folder = MakeTestFolder(); }
    // Owner rights are added back to the test folder before it is removed, so removal is not
    // blocked by the permissions cases change.
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        RemoveTestFolder(folder);
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    // The editor's operations, with the editor's converter of names.
    EditorMapRead Load(const std::string& path) { return LoadMapDocument(path, NativeNameOrEmpty); }
    // Saves the fixture's map, which starts with every code zero.
    EditorFileResult Save(const std::string& path) {
        return SaveMapDocument(path, map, NativeNameOrEmpty);
    }

    fs::path folder;
    MapCodes map{};
};

TEST_F(WarningDetailsTest, EachFailureNamesTheFileAndItsCause) {
    // A folder named like a document makes loading fail with the cause "Is a folder" rather than a
    // missing file.
    fs::create_directory(folder / "folder.kvd");
    WriteBytes(folder / "read-only.kvd", "old\n");
    MakeReadOnly(folder / "read-only.kvd");
    fs::create_directory(folder / "locked");
    MakeReadOnly(folder / "locked");
    // A 300-character file name, which the details must report as a name that cannot be used here.
    const std::string longName = PathOf(std::string(300, 'a') + ".kvd");
    // "マップ.kvd" in code page 932, shown so; and a lead byte with nothing after it.
    const std::string cp932Name = PathOf("\x83\x7d\x83\x62\x83\x76.kvd");
    const std::string brokenName = PathOf("\x82.kvd");
    struct Case {
        const char* name;
        std::function<EditorFileResult()> run;  // in the test's own process unless said
        FileWarning warning;
        std::string details;
    };
    // Loads and page imports warn FileMissing, while saves warn WriteFailed and say the old file
    // is kept.
    const Case cases[] = {
        {"missing", [&] { return Load(PathOf("missing.kvd")); }, FileWarning::FileMissing,
         PathOf("missing.kvd") + ": cannot read the map document: No such file or directory"},
        {"folder", [&] { return Load(PathOf("folder.kvd")); }, FileWarning::FileMissing,
         PathOf("folder.kvd") + ": cannot read the map document: Is a folder"},
        {"missing page", [&] { return ImportPage(PathOf("gone.html"), NativeNameOrEmpty); },
         FileWarning::FileMissing,
         PathOf("gone.html") + ": cannot read the page: No such file or directory"},
        {"missing template", [&] { return ExportPage(map, folder.string(), NativeNameOrEmpty); },
         FileWarning::FileMissing,
         PathOf("pelio.kvt") + ": cannot read the template: No such file or directory"},
        {"read-only file", [&] { return Save(PathOf("read-only.kvd")); }, FileWarning::WriteFailed,
         PathOf("read-only.kvd") +
             ": cannot write it: Permission denied; the old file, if any, is kept"},
        {"unusable name", [&] { return Save(longName); }, FileWarning::WriteFailed,
         longName +
             ": cannot write it: The name cannot be used as a file name here; the old file, if "
             "any, is kept"},
        {"code page 932 name", [&] { return Load(cp932Name); }, FileWarning::FileMissing,
         cp932Name + ": cannot read the map document: No such file or directory"},
        {"name not code page 932", [&] { return Save(brokenName); }, FileWarning::WriteFailed,
         brokenName +
             ": cannot write it: The name cannot be used as a file name here; the old file, if "
             "any, is kept"},
    };
    for (const Case& c : cases) {
        const EditorFileResult result = c.run();
        EXPECT_EQ(result.warning, c.warning) << c.name;
        EXPECT_EQ(result.details, c.details) << c.name;
    }
    // In a folder the user may not write, and on a disk that fills up.
    const std::string locked = PathOf("locked/map.kvd");
    // Run as an ordinary user, because a process with administrator rights could write into the
    // read-only folder and the save would succeed.
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return Save(locked).details ==
               locked + ": cannot write it: Permission denied; the old file, if any, is kept";
    }));
    // A 1,000-byte file-size limit cuts the save short, which must be reported as "File too
    // large".
    EXPECT_TRUE(WithFileSizeLimit(1000, [&] {
        return Save(PathOf("full.kvd")).details ==
               PathOf("full.kvd") +
                   ": cannot write it: File too large; the old file, if any, is kept";
    }));
    // A save that succeeds carries empty details.
    EXPECT_EQ(Save(PathOf("done.kvd")).details, "");
}

}  // namespace
