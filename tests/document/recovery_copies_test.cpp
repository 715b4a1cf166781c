// The recovery copies' files: what a copy's name file gives back, for the
// copies of this version and of older ones, and for one that was damaged.
#include "document/recovery_copies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/map_document.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

// Each test opens its copies on a fresh home folder and reads and writes the recovery files
// directly under home/kvdedit/recovery.
class RecoveryCopiesTest : public ::testing::Test {
  protected:
    fs::path home;
    fs::path folder;
    std::unique_ptr<RecoveryCopies> copies;

    void SetUp() override {
        home = fs::canonical(MakeTestFolder());
        folder = home / "kvdedit/recovery";
        RecoveryOpening opening = RecoveryCopies::Open(home.string());
        ASSERT_NE(opening.copies, nullptr);
        copies = std::move(opening.copies);
    }
    // The copies object is released before the folder it was opened on is removed.
    void TearDown() override {
        copies.reset();
        RemoveTestFolder(home);
    }

    // A copy as an editor that has ended left it.
    void Leave(const std::string& run, const std::string& map, const std::string& name) {
        // Both files are left owner read and write only, the same mode the next test expects of a
        // copy this run writes.
        WriteBytes(folder / (run + ".kvd"), map);
        WriteBytes(folder / (run + ".name"), name);
        fs::permissions(folder / (run + ".kvd"), fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(folder / (run + ".name"), fs::perms::owner_read | fs::perms::owner_write);
    }
};

TEST_F(RecoveryCopiesTest, ACopysNameComesBackAsItWasWrittenOrAsANewMap) {
    MapCodes map{};
    map[CellIndex(3, 4)] = 9;
    const std::string document = MapDocumentText(map);
    struct Row {
        const char* what;
        std::string name;
        DocumentName expected;
        std::string folder;
        bool onDisk;
    };
    // The name file's lines, as these rows lay them out, are a kind ("opened" or "new"), the shown
    // name, a folder, a disk identity of five numbers, and the file's path. Only the first row has
    // an identity, so only it reads back with onDisk set. Lost, damaged or NUL-holding name files
    // all fall back to an unchosen "map.kvd" with no file, while the map still comes back.
    const Row rows[] = {
        {"this version's",
         "opened\n/maps/level.kvd\n\n1 2 5478 7 99\n/maps/level.kvd\n",
         {"/maps/level.kvd", "/maps/level.kvd", true},
         "",
         true},
        {"a new map's",
         "new\nmap.kvd\n\n\n/maps/map.kvd\n",
         {"map.kvd", "/maps/map.kvd", false},
         "",
         false},
        // Older versions named the file by the folder of a name without one.
        {"an older version's", "new\nmap.kvd\n/maps\n", {"map.kvd", "", false}, "/maps", false},
        {"lost", "", {"map.kvd", "", false}, "", false},
        {"damaged", "opened\n", {"map.kvd", "", false}, "", false},
        {"a file name with a NUL",
         std::string("opened\na.kvd\n\n\n/a\0b\n", 19),
         {"map.kvd", "", false},
         "",
         false},
    };
    // Every row reuses run "1.1", and Leave overwrites both of its files each time.
    for (const Row& row : rows) {
        Leave("1.1", document, row.name);
        const std::optional<RecoveredMap> copy = copies->ReadLeft("1.1");
        ASSERT_TRUE(copy) << row.what;
        EXPECT_EQ(copy->map, map) << row.what;
        EXPECT_EQ(copy->name.name.shown, row.expected.shown) << row.what;
        EXPECT_EQ(copy->name.name.file, row.expected.file) << row.what;
        EXPECT_EQ(copy->name.name.chosen, row.expected.chosen) << row.what;
        EXPECT_EQ(copy->name.folder, row.folder) << row.what;
        EXPECT_EQ(copy->name.onDisk.has_value(), row.onDisk) << row.what;
    }

    // A map that cannot be read gives nothing to offer.
    Leave("2.2", "notes\n", "new\nmap.kvd\n");
    EXPECT_FALSE(copies->ReadLeft("2.2"));
}

TEST_F(RecoveryCopiesTest, ThisRunsCopyIsWrittenPrivatelyAndReadBackWhole) {
    MapCodes map{};
    map[CellIndex(179, 29)] = 69;
    const DocumentName name{"/maps/\x83\x7d\x83\x62\x83\x76.kvd", "/maps/\xe3\x83\x9e.kvd", true};
    const DiskIdentity onDisk{1, 2, 5478, 7, 99};
    ASSERT_TRUE(copies->Write(map, name, onDisk).Succeeded());
    std::string run;
    // The run's name is recovered from the stem of the one .name file, and every file in the
    // folder, the map included, must be owner read and write only.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".name") {
            run = entry.path().stem().string();
        }
        EXPECT_EQ(entry.status().permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << entry.path();
    }
    ASSERT_FALSE(run.empty());
    const std::optional<RecoveredMap> copy = copies->ReadLeft(run);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->map, map);
    EXPECT_EQ(copy->name.name.shown, name.shown);
    EXPECT_EQ(copy->name.name.file, name.file);
    ASSERT_TRUE(copy->name.onDisk);
    EXPECT_TRUE(SameStamp(*copy->name.onDisk, onDisk));

    // Once Drop has run, the same run name reads back as nothing.
    copies->Drop();
    EXPECT_FALSE(copies->ReadLeft(run));
}

}  // namespace
