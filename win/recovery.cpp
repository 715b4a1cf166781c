// Recovery copies in the state folder: NAME.kvd holds the map as a map
// document, NAME.name whether the document was opened or saved in its run
// and its path, NAME.lock the running editor's lock.
#include "win/recovery.h"

#include <optional>
#include <set>
#include <string_view>

#include "formats/editor_files.h"
#include "formats/map_files.h"
#include "platform/file_io.h"
#include "res/texts.h"
#include "win/editor_session.h"
#include "win/file_commands.h"
#include "win/questions.h"

namespace {

// A run's three files share its run name and differ only in these suffixes.
constexpr std::string_view MAP_SUFFIX = ".kvd";
constexpr std::string_view NAME_SUFFIX = ".name";
constexpr std::string_view LOCK_SUFFIX = ".lock";
// The first line of the .name file. The newline belongs to the mark, and the document path follows
// it directly, with nothing after it.
constexpr char CHOSEN_MARK[] = "opened\n";
constexpr char DEFAULT_MARK[] = "new\n";

// The folder, a '/', the run name and the suffix: folder "state" and run "r1" give "state/r1.kvd".
std::string PathOf(const RecoveryCopy& recovery, const std::string& runName,
                   std::string_view suffix) {
    return recovery.folder + "/" + runName + std::string(suffix);
}

// Paths built here are passed as native bytes, not as code page 932 text.
FilePath Native(const std::string& path) {
    return {path, PathKind::NativeBytes};
}

// Removes the name and map files only; the lock file is left to whoever holds that lock.
void RemoveCopyOf(const RecoveryCopy& recovery, const std::string& runName) {
    RemoveFile(PathOf(recovery, runName, NAME_SUFFIX));
    RemoveFile(PathOf(recovery, runName, MAP_SUFFIX));
}

// This run's copy goes, and a write still to come with it.
void DropRecoveryCopy(EditorSession& session) {
    RecoveryCopy& recovery = session.recovery;
    // An empty folder means recovery is off: StartRecovery failed, or EndRecovery has run. In both
    // cases write may hold nothing, so this returns before using it.
    if (recovery.folder.empty()) {
        return;
    }
    // The pending write is cancelled before the files go, so it cannot write them again
    // afterwards.
    recovery.write->Cancel();
    RemoveCopyOf(recovery, recovery.runName);
}

// What a left copy yields: its map, the document path it recorded, and whether that path was
// opened or saved rather than the default one.
struct LeftCopy {
    MapCodes map{};
    std::string documentPath;
    bool documentChosen = false;
};

// The copy of runName, or nothing when either of its files cannot be used.
std::optional<LeftCopy> ReadLeftCopy(const RecoveryCopy& recovery, const std::string& runName) {
    const std::string namePath = PathOf(recovery, runName, NAME_SUFFIX);
    // The read is capped at the longest allowed path plus the longer mark; sizeof also counts the
    // mark's terminating zero.
    const FileContent name =
        ReadFileBytes(Native(namePath), MAX_EDITOR_PATH_BYTES + sizeof(CHOSEN_MARK));
    const MapFileRead map = ReadMapDocument(Native(PathOf(recovery, runName, MAP_SUFFIX)));
    // Both files must be read; if either fails, the copy cannot be used.
    if (!name.outcome.Succeeded() || !map.outcome.Succeeded()) {
        return std::nullopt;
    }
    LeftCopy copy{map.parse.map, {}, false};
    const std::string_view text = name.bytes;
    // Each mark is tried in turn. "opened\nmaps/a.kvd" gives the path "maps/a.kvd" with
    // documentChosen true. Text that starts with neither mark leaves the path empty, and the check
    // below rejects it.
    for (const std::string_view mark :
         {std::string_view(CHOSEN_MARK), std::string_view(DEFAULT_MARK)}) {
        if (text.starts_with(mark)) {
            copy.documentPath = text.substr(mark.size());
            copy.documentChosen = mark == CHOSEN_MARK;
        }
    }
    if (copy.documentPath.empty() || copy.documentPath.size() > MAX_EDITOR_PATH_BYTES) {
        return std::nullopt;
    }
    return copy;
}

// Offers the copy of runName, whose editor has ended; true when it was taken.
bool OfferLeftCopy(EditorSession& session, const std::string& runName) {
    const std::optional<LeftCopy> copy = ReadLeftCopy(session.recovery, runName);
    // The question is asked only for a readable copy. The files are removed whether the copy was
    // taken, declined or unreadable, so a copy is offered at most once.
    const bool taken = copy && AskQuestion(RECOVER_QUESTION);
    if (taken) {
        ShowRecoveredMap(session, copy->map, copy->documentPath, copy->documentChosen);
    }
    RemoveCopyOf(session.recovery, runName);
    return taken;
}

}  // namespace

// Steps: make the folder, choose this run's name, then take its lock. If the lock cannot be taken
// the folder is cleared, so every other function treats recovery as off. The delayed write
// captures session by reference and is released in EndRecovery. Copies from other runs are offered
// only after this run holds its own lock.
void StartRecovery(EditorSession& session, const std::string& folder) {
    RecoveryCopy& recovery = session.recovery;
    if (!MakeFolder(folder)) {
        return;
    }
    recovery.runName = UniqueRunName();
    recovery.folder = folder;
    recovery.lock = FolderLock::TryTake(PathOf(recovery, recovery.runName, LOCK_SUFFIX));
    if (!recovery.lock) {
        recovery.folder.clear();
        return;
    }
    recovery.write = std::make_unique<DelayedCall>([&session] { WriteRecoveryCopy(session); },
                                                   RECOVERY_DELAY_MS);
    std::set<std::string> runs;
    // Any file with one of the three suffixes names a run. r1.kvd, r1.name and r1.lock together
    // add the single entry "r1" to the set.
    for (const std::string& file : FileNamesIn(folder)) {
        for (const std::string_view suffix : {MAP_SUFFIX, NAME_SUFFIX, LOCK_SUFFIX}) {
            if (file.ends_with(suffix)) {
                runs.insert(file.substr(0, file.size() - suffix.size()));
            }
        }
    }
    for (const std::string& runName : runs) {
        if (runName == recovery.runName) {
            continue;
        }
        // Held while the copy is offered, so that no other editor starting
        // now offers it too; released, and its file removed, at the end.
        const std::unique_ptr<FolderLock> left =
            FolderLock::TryTake(PathOf(recovery, runName, LOCK_SUFFIX));
        // An empty lock means another editor holds it, so that copy is skipped. The first copy
        // taken ends the search, and later copies stay for another start.
        if (left && OfferLeftCopy(session, runName)) {
            return;
        }
    }
}

// With unsaved changes, a delayed write is requested. Without them, this run's copy is removed, so
// a saved document leaves nothing to offer.
void KeepRecoveryCopy(EditorSession& session) {
    if (session.recovery.folder.empty()) {
        return;
    }
    if (HasUnsavedChanges(session.editor)) {
        session.recovery.write->Request();
    } else {
        DropRecoveryCopy(session);
    }
}

// The copy is dropped first, while write and folder are still set. Clearing the folder last makes
// every later call return early.
void EndRecovery(EditorSession& session) {
    DropRecoveryCopy(session);
    session.recovery.write.reset();
    session.recovery.lock.reset();
    session.recovery.folder.clear();
}

// Unsaved changes are checked again at write time, because the write runs after a delay. The map
// file is written only if the name file succeeded. The warning is shown at most once per run,
// however many writes fail.
void WriteRecoveryCopy(EditorSession& session) {
    RecoveryCopy& recovery = session.recovery;
    if (recovery.folder.empty() || !HasUnsavedChanges(session.editor)) {
        return;
    }
    const std::string name =
        (session.documentChosen ? CHOSEN_MARK : DEFAULT_MARK) + session.documentPath;
    const bool written =
        WriteFileWhole(Native(PathOf(recovery, recovery.runName, NAME_SUFFIX)), name).Succeeded() &&
        WriteMapDocument(Native(PathOf(recovery, recovery.runName, MAP_SUFFIX)), session.editor.map)
            .Succeeded();
    if (!written && !recovery.warned) {
        recovery.warned = true;
        ShowWarning(RECOVERY_WARNING);
    }
}
