// The document's decisions, as tables of what another program does to the
// file and what each command is then told to do, without any window.
#include "document/document.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "core/edit_commands.h"
#include "core/map_merge.h"
#include "core/selection.h"
#include "formats/map_document.h"
#include "tests/support/recording_view.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

MapCodes WithCell(MapCodes map, int column, int row, TileCode code) {
    MapCell(map, column, row) = code;
    return map;
}

class DocumentTest : public ::testing::Test {
  protected:
    fs::path folder;
    // Two looks in a row tell a settled file; a file's age is set by hand.
    Document document{std::chrono::milliseconds(0)};
    RecordingView view;

    void SetUp() override { folder = fs::canonical(MakeTestFolder()); }
    void TearDown() override { RemoveTestFolder(folder); }

    fs::path Level() const { return folder / "level.kvd"; }
    DocumentName LevelName() const { return {Level().string(), Level().string(), true}; }

    // Opens level.kvd holding map.
    void Open(const MapCodes& map) {
        WriteBytes(Level(), MapDocumentText(map));
        const EditorMapRead read = document.Read(LevelName());
        ASSERT_TRUE(read.Done());
        document.Take(LevelName(), read);
    }

    // What another program does: writes the file anew, as git does, long ago
    // as far as the file's time tells.
    void Replace(const std::string& bytes) {
        const fs::path next = folder / "level.kvd.new";
        WriteBytes(next, bytes);
        Age(next);
        fs::rename(next, Level());
    }
    void Replace(const MapCodes& map) { Replace(MapDocumentText(map)); }

    static void Age(const fs::path& file) {
        const timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - 60, 0}};
        utimensat(AT_FDCWD, file.c_str(), times, 0);
    }

    // The user puts code into the map cell at column, row (in the view's rows).
    void Put(int column, int row, TileCode code) {
        Editor& editor = document.Editing();
        editor.part = PartOfCode(code);
        HandleViewButtonDown(editor, view, CellPosition{column, row - editor.origin.row});
        HandleViewButtonUp(editor, view);
    }

    // DecideSave once the file has had its two looks.
    SaveDecision DecideSettled(SaveAnswers answers = {}) {
        const SaveDecision first = document.DecideSave(answers);
        return first == SaveDecision::Wait ? document.DecideSave(answers) : first;
    }
};

// Undo of a merge takes back what the map knew of the disk with it: Save
// asks again before writing over the other program's change; redo does not.
TEST_F(DocumentTest, AMergesDiskStateFollowsItsStepThroughUndoAndRedo) {
    const MapCodes opened = WithCell({}, 1, 21, 5);
    Open(opened);
    Put(3, 22, 7);
    Replace(WithCell(opened, 100, 2, 9));
    ASSERT_EQ(DecideSettled(), SaveDecision::AskChangedOrMerge);
    const MergeResult merge = document.MergeDisk(view);
    ASSERT_TRUE(merge.merged);
    EXPECT_EQ(MapCell(document.Editing().map, 100, 2), 9);
    EXPECT_EQ(DecideSettled(), SaveDecision::Write);

    struct Row {
        const char* step;
        std::function<void()> run;
        SaveDecision save;
        TileCode merged;
    };
    const Row rows[] = {
        {"undo of the merge", [&] { UndoEdit(document.Editing(), view); },
         SaveDecision::AskChangedOrMerge, 0},
        {"redo of the merge", [&] { RedoEdit(document.Editing(), view); }, SaveDecision::Write, 9},
        {"undo of merge and put",
         [&] {
             UndoEdit(document.Editing(), view);
             UndoEdit(document.Editing(), view);
         },
         SaveDecision::AskChangedOrMerge, 0},
        {"redo of both",
         [&] {
             RedoEdit(document.Editing(), view);
             RedoEdit(document.Editing(), view);
         },
         SaveDecision::Write, 9},
    };
    for (const Row& row : rows) {
        row.run();
        EXPECT_EQ(MapCell(document.Editing().map, 100, 2), row.merged) << row.step;
        EXPECT_EQ(DecideSettled(), row.save) << row.step;
    }

    // Undone, then edited anew: the merge is gone for good, and so is its state.
    UndoEdit(document.Editing(), view);
    Put(4, 23, 8);
    EXPECT_EQ(DecideSettled(), SaveDecision::AskChangedOrMerge);
    EXPECT_TRUE(document.Conflicts().empty());
}

// A merge's conflicts stay with the map through Save, go with the undo of
// their merge, and go for good only when resolved or the map is replaced.
TEST_F(DocumentTest, AMergesConflictsStayUntilResolvedAndFollowItsUndo) {
    Open({});
    Put(3, 22, 7);
    Put(4, 22, 7);
    Replace(WithCell(WithCell(WithCell({}, 3, 22, 9), 4, 22, 8), 50, 5, 4));
    ASSERT_EQ(DecideSettled(), SaveDecision::AskChangedOrMerge);
    const MergeResult merge = document.MergeDisk(view);
    ASSERT_EQ(merge.conflicts.size(), 2u);
    EXPECT_EQ(merge.conflicts[0].column, 3);
    EXPECT_EQ(merge.conflicts[0].ours, 7);
    EXPECT_EQ(merge.conflicts[0].theirs, 9);

    ASSERT_TRUE(document.Save().written);
    EXPECT_EQ(document.Conflicts().size(), 2u);
    UndoEdit(document.Editing(), view);
    EXPECT_TRUE(document.Conflicts().empty());
    RedoEdit(document.Editing(), view);
    EXPECT_EQ(document.Conflicts().size(), 2u);

    Put(3, 22, 9);
    ASSERT_EQ(document.Conflicts().size(), 1u);
    EXPECT_EQ(document.Conflicts()[0].column, 4);
    const EditorMapRead read = document.Read(LevelName());
    document.Take(LevelName(), read);
    EXPECT_TRUE(document.Conflicts().empty());
}

// Another program writes the file in pieces: neither Save's merge nor the
// reload takes a piece for the map, and the question waits while it changes.
TEST_F(DocumentTest, AFileBeingWrittenIsWaitedForAndNeverTakenForAMap) {
    const MapCodes theirs = WithCell(WithCell({}, 10, 28, 3), 20, 2, 4);
    const std::string whole = MapDocumentText(theirs);
    const std::string firstPiece = whole.substr(0, 48 + 5 * 181);
    struct Row {
        const char* what;
        bool unsaved;
    };
    for (const Row row : {Row{"with unsaved changes", true}, Row{"with none", false}}) {
        Open({});
        if (row.unsaved) {
            Put(1, 21, 6);
        }
        // The first piece, written just now.
        WriteBytes(Level(), firstPiece);
        if (row.unsaved) {
            EXPECT_EQ(document.DecideSave(), SaveDecision::Wait) << row.what;
            EXPECT_EQ(document.DecideSave(), SaveDecision::Wait) << row.what;
        } else {
            EXPECT_EQ(document.DecideReload(), ReloadDecision::Wait) << row.what;
            EXPECT_EQ(document.DecideReload(), ReloadDecision::Wait) << row.what;
        }

        // The rest, and the file stands still.
        WriteBytes(Level(), whole);
        if (row.unsaved) {
            EXPECT_EQ(document.DecideSave(), SaveDecision::Wait) << row.what;
            ASSERT_EQ(document.DecideSave(), SaveDecision::AskChangedOrMerge) << row.what;
            ASSERT_TRUE(document.MergeDisk(view).merged);
            EXPECT_EQ(document.Editing().map, WithCell(theirs, 1, 21, 6)) << row.what;
        } else {
            EXPECT_EQ(document.DecideReload(), ReloadDecision::Wait) << row.what;
            ASSERT_EQ(document.DecideReload(), ReloadDecision::Ask) << row.what;
            EXPECT_EQ(document.SettledRead().map, theirs) << row.what;
        }
    }

    // A piece that has stood for long is asked about as it stands, without a merge.
    Open({});
    Put(1, 21, 6);
    Replace(firstPiece);
    EXPECT_EQ(DecideSettled(), SaveDecision::AskChanged);
    // And a file that keeps changing, once the caller stops waiting.
    WriteBytes(Level(), firstPiece);
    EXPECT_EQ(document.DecideSave(), SaveDecision::Wait);
    EXPECT_EQ(document.DecideSave({.stopWaiting = true}), SaveDecision::AskChanged);
}

// Whether the document's file is there, changed or as known, and what Save
// and a notice of the change are told for each.
TEST_F(DocumentTest, SaveAndReloadDecideByWhatTheDiskHolds) {
    const MapCodes opened = WithCell({}, 5, 25, 3);
    struct Row {
        const char* what;
        std::function<void()> meanwhile;
        bool unsaved;
        SaveDecision save;
        ReloadDecision reload;
    };
    const Row rows[] = {
        {"untouched", [] {}, true, SaveDecision::Write, ReloadDecision::None},
        {"touched", [&] { fs::last_write_time(Level(), fs::file_time_type::clock::now()); }, true,
         SaveDecision::Write, ReloadDecision::None},
        {"replaced by an equal copy", [&] { Replace(opened); }, false, SaveDecision::Write,
         ReloadDecision::None},
        {"changed, unsaved map", [&] { Replace(WithCell(opened, 7, 7, 7)); }, true,
         SaveDecision::AskChangedOrMerge, ReloadDecision::None},
        {"changed, nothing unsaved", [&] { Replace(WithCell(opened, 7, 7, 7)); }, false,
         SaveDecision::AskChanged, ReloadDecision::Ask},
        {"removed, unsaved map", [&] { fs::remove(Level()); }, true, SaveDecision::AskRemoved,
         ReloadDecision::None},
        {"removed, nothing unsaved", [&] { fs::remove(Level()); }, false, SaveDecision::AskRemoved,
         ReloadDecision::Removed},
        {"no map any more", [&] { Replace("notes\n"); }, true, SaveDecision::AskChanged,
         ReloadDecision::None},
    };
    for (const Row& row : rows) {
        Open(opened);
        if (row.unsaved) {
            Put(2, 22, 1);
        }
        row.meanwhile();
        const ReloadDecision first = document.DecideReload();
        EXPECT_EQ(first == ReloadDecision::Wait ? document.DecideReload() : first, row.reload)
            << row.what;
        EXPECT_EQ(DecideSettled(), row.save) << row.what;
        if (row.reload == ReloadDecision::Removed) {
            // Nothing on disk holds the map now: it shows as unsaved.
            EXPECT_TRUE(document.Unsaved()) << row.what;
        }
    }
}

TEST_F(DocumentTest, ADeclinedReloadIsNotOfferedAgainUntilTheFileChangesOnceMore) {
    Open({});
    Replace(WithCell({}, 7, 7, 7));
    ASSERT_EQ(document.DecideReload(), ReloadDecision::Wait);
    ASSERT_EQ(document.DecideReload(), ReloadDecision::Ask);
    document.DeclineReload();
    EXPECT_EQ(document.DecideReload(), ReloadDecision::None);
    Replace(WithCell({}, 8, 8, 8));
    EXPECT_EQ(document.DecideReload(), ReloadDecision::Wait);
    EXPECT_EQ(document.DecideReload(), ReloadDecision::Ask);
}

// A file that loses cells when it is read is never taken for its file: the
// map shows unsaved, and the read says why.
TEST_F(DocumentTest, AFileThatLosesCellsIsReadAsUnsavedWithWhy) {
    const std::string whole = MapDocumentText(WithCell({}, 4, 4, 4));
    std::string marked = whole;
    marked.insert(48 + 3 * 181, "<<<<<<< HEAD\n");
    marked.insert(48 + 5 * 181 + 13,
                  "=======\n" + whole.substr(48 + 3 * 181, 2 * 181) + ">>>>>>> theirs\n");
    struct Row {
        const char* what;
        std::string bytes;
        CellLoss loss;
        std::size_t line;
    };
    const Row rows[] = {
        {"whole", whole, CellLoss::None, 0},
        {"conflict markers", marked, CellLoss::ConflictMarkers, 9},
        {"rows missing", whole.substr(0, 48 + 10 * 181), CellLoss::MissingRows, 0},
        {"a short row", whole.substr(0, 48 + 179) + "\n" + whole.substr(48 + 181),
         CellLoss::ShortRow, 6},
        {"a foreign character", whole.substr(0, 49) + "~" + whole.substr(50),
         CellLoss::NotATileCode, 6},
    };
    for (const Row& row : rows) {
        WriteBytes(Level(), row.bytes);
        const EditorMapRead read = document.Read(LevelName());
        ASSERT_TRUE(read.Done()) << row.what;
        EXPECT_EQ(read.loss ? read.loss->loss : CellLoss::None, row.loss) << row.what;
        if (read.loss) {
            EXPECT_EQ(read.loss->line, row.line) << row.what;
        }
        document.Take(LevelName(), read);
        EXPECT_EQ(document.Unsaved(), row.loss != CellLoss::None) << row.what;
    }
}

TEST_F(DocumentTest, ANameNotChosenAsksBeforeReplacingAFileThere) {
    const DocumentName fresh{"map.kvd", (folder / "map.kvd").string(), false};
    document.New(fresh);
    EXPECT_EQ(document.DecideSave(), SaveDecision::Write);
    WriteBytes(folder / "map.kvd", "someone's notes\n");
    EXPECT_EQ(document.DecideSave(), SaveDecision::AskReplace);
    EXPECT_EQ(document.DecideSave({.replace = true}), SaveDecision::Write);
    EXPECT_EQ(document.DecideSaveAs(fresh), SaveDecision::AskReplace);
    ASSERT_TRUE(document.Save().written);
    // Saved in this run, so its own.
    EXPECT_TRUE(document.Name().chosen);
    EXPECT_EQ(document.DecideSave(), SaveDecision::Write);
}

// A restored map is its file's map with the work the file lacks: naming that
// file again, by any of its names, must not read it over the restored map.
TEST_F(DocumentTest, ARestoredMapKnowsItsFileByEveryName) {
    WriteBytes(Level(), MapDocumentText({}));
    fs::create_symlink(Level(), folder / "alias.kvd");
    WriteBytes(folder / "other.kvd", MapDocumentText({}));
    RecoveredMap copy{WithCell({}, 9, 9, 9), {LevelName()}};
    document.TakeRecovered(copy);
    EXPECT_TRUE(document.Restored());
    EXPECT_TRUE(document.Unsaved());
    EXPECT_TRUE(document.IsOwnFile(Level().string()));
    EXPECT_TRUE(document.IsOwnFile((folder / "alias.kvd").string()));
    EXPECT_FALSE(document.IsOwnFile((folder / "other.kvd").string()));
    ASSERT_TRUE(document.Save().written);
    EXPECT_FALSE(document.Restored());
}

// The save that the kernel could not make durable wrote the file all the
// same: the map is saved, the file written is the document's, and the
// caller is told that a power loss may undo it.
TEST_F(DocumentTest, AFolderThatCannotBeSyncedStillLeavesTheMapSaved) {
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_all);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        const fs::path shared = folder / "search-only";
        fs::create_directory(shared);
        Document own{std::chrono::milliseconds(0)};
        own.New({"level.kvd", (shared / "level.kvd").string(), true});
        own.Editing().map[0] = 5;
        fs::permissions(shared, fs::perms::owner_write | fs::perms::owner_exec);
        const SaveResult saved = own.Save();
        fs::permissions(shared, fs::perms::owner_all);
        return saved.written && saved.notSynced && !own.Unsaved() && own.OnDisk() &&
               own.DecideSave() == SaveDecision::Write;
    }));
}

// Another program puts its file in the name in the moment after the save's
// rename: the file the save wrote is the document's, so the next Save asks.
// The moment is widened under strace; without it the file is replaced just
// after the save, which must ask all the same.
TEST_F(DocumentTest, ARacingWriterAfterTheRenameIsNeverTakenForTheSave) {
    Open({});
    Put(1, 21, 6);
    struct stat before {};
    ASSERT_EQ(stat(Level().c_str(), &before), 0);
    std::atomic<bool> saving = true;
    std::atomic<bool> replacedWhileSaving = false;
    std::thread other([&] {
        struct stat now {};
        while (saving && (stat(Level().c_str(), &now) != 0 || now.st_ino == before.st_ino)) {
            std::this_thread::yield();
        }
        replacedWhileSaving = saving.load();
        Replace(WithCell({}, 7, 7, 7));
    });
    ASSERT_TRUE(document.Save().written);
    saving = false;
    other.join();
    if (std::getenv("KVD_RENAME_DELAYED") != nullptr) {
        EXPECT_TRUE(replacedWhileSaving);
    }
    EXPECT_EQ(DecideSettled(), SaveDecision::AskChanged);
}

// A file with a second hard link is written in place, over a copy of its
// old content kept in the state folder; when that copy cannot be removed
// afterwards the map is in the file all the same, and is saved. Run where
// the first unlink fails (under strace); elsewhere there is nothing to see.
TEST_F(DocumentTest, ABackupThatCannotBeRemovedStillLeavesTheMapSaved) {
    if (std::getenv("KVD_UNLINK_FAILS") == nullptr) {
        GTEST_SKIP() << "runs where unlinking fails";
    }
    setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    Open({});
    fs::create_hard_link(Level(), folder / "second-name.kvd");
    Put(1, 21, 6);
    const SaveResult saved = document.Save();
    EXPECT_TRUE(saved.written);
    EXPECT_TRUE(saved.backupLeft);
    EXPECT_FALSE(document.Unsaved());
    EXPECT_EQ(ReadBytes(Level()), MapDocumentText(document.Editing().map));
    EXPECT_EQ(DecideSettled(), SaveDecision::Write);
    unsetenv("XDG_STATE_HOME");
}

// The merges a designer finishes in the editor, from git's stages and from
// git's markers in both styles: each opens unsaved with its conflicts kept
// as base, ours and theirs, which Save keeps and undo brings back; the file
// as it stood when opened is the one Save goes by, and the merge tool hears
// whether this run wrote it.
TEST_F(DocumentTest, AGitMergeOpensWithItsConflictsUntilEachIsChosen) {
    const MapCodes base = WithCell(WithCell({}, 3, 22, 5), 40, 25, 6);
    const MapCodes ours = WithCell(WithCell(base, 3, 22, 7), 50, 21, 1);
    const MapCodes theirs = WithCell(WithCell(base, 3, 22, 9), 40, 25, 2);
    const std::string oursRow = MapDocumentText(ours).substr(48 + 22 * 181, 181);
    const std::string theirsRow = MapDocumentText(theirs).substr(48 + 22 * 181, 181);
    const std::string baseRow = MapDocumentText(base).substr(48 + 22 * 181, 181);
    // git's clean merge outside the hunk: row 25 theirs, row 21 ours.
    const MapCodes outside = WithCell(WithCell(base, 50, 21, 1), 40, 25, 2);
    const auto marked = [&](bool diff3) {
        std::string text = MapDocumentText(outside);
        const std::size_t row = 48 + 22 * 181;
        return text.substr(0, row) + "<<<<<<< HEAD\n" + oursRow +
               (diff3 ? "||||||| base\n" + baseRow : "") + "=======\n" + theirsRow +
               ">>>>>>> theirs\n" + text.substr(row + 181);
    };
    struct Row {
        const char* what;
        std::function<void()> open;
        TileCode conflictBase;
    };
    const Row rows[] = {
        {"git's stages",
         [&] {
             WriteBytes(Level(), "left by git\n");
             document.TakeMerge(LevelName(), MergeMaps(base, ours, theirs),
                                document.Read(LevelName()));
         },
         5},
        {"diff3 markers",
         [&] {
             WriteBytes(Level(), marked(true));
             const MarkedMapRead read = document.ReadMarked(LevelName());
             ASSERT_TRUE(read.resolution.Resolved()) << read.resolution.why;
             document.TakeMerge(LevelName(), read.resolution.merged.merge, read.read);
         },
         5},
        // Without a base each differing cell is a conflict whose base is ours.
        {"two-way markers",
         [&] {
             WriteBytes(Level(), marked(false));
             const MarkedMapRead read = document.ReadMarked(LevelName());
             ASSERT_TRUE(read.resolution.Resolved()) << read.resolution.why;
             document.TakeMerge(LevelName(), read.resolution.merged.merge, read.read);
         },
         7},
    };
    for (const Row& row : rows) {
        document.New({});
        row.open();
        const Editor& editor = document.Editing();
        EXPECT_TRUE(document.Unsaved()) << row.what;
        EXPECT_EQ(MapCell(editor.map, 40, 25), 2) << row.what;
        EXPECT_EQ(MapCell(editor.map, 50, 21), 1) << row.what;
        ASSERT_EQ(document.Conflicts().size(), 1u) << row.what;
        const CellConflict conflict = document.Conflicts()[0];
        EXPECT_EQ(conflict.column, 3) << row.what;
        EXPECT_EQ(conflict.row, 22) << row.what;
        EXPECT_EQ(conflict.base, row.conflictBase) << row.what;
        EXPECT_EQ(conflict.ours, 7) << row.what;
        EXPECT_EQ(conflict.theirs, 9) << row.what;
        // This run has written nothing before the first merge.
        EXPECT_EQ(document.Wrote(Level().string()), &row != &rows[0]) << row.what;

        // The file is as opened: Save writes without a question, keeping the conflict.
        EXPECT_EQ(DecideSettled(), SaveDecision::Write) << row.what;
        ASSERT_TRUE(document.Save().written) << row.what;
        EXPECT_TRUE(document.Wrote(Level().string())) << row.what;
        EXPECT_EQ(document.Conflicts().size(), 1u) << row.what;

        MarkMapCell(document.Editing(), view, {3, 22});
        TakeConflictSide(document.Editing(), view, ConflictSide::Theirs);
        EXPECT_TRUE(document.Conflicts().empty()) << row.what;
        EXPECT_EQ(MapCell(editor.map, 3, 22), 9) << row.what;
        UndoEdit(document.Editing(), view);
        EXPECT_EQ(document.Conflicts().size(), 1u) << row.what;
        EXPECT_EQ(MapCell(editor.map, 3, 22), 7) << row.what;
        // Nothing before the merge to undo.
        EXPECT_FALSE(editor.history.CanUndo()) << row.what;
    }
}

}  // namespace
