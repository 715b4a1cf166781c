/*
 * Tells which editors of this user run and which file each has open, from the per-run files of the
 * recovery folder. A run's lock is RUN plus LOCK_SUFFIX and counts as live only while TryLock on
 * it fails; its note is RUN plus OPEN_SUFFIX, holding the document's device and inode. Both
 * lookups list the folder's own files, strip a suffix to get the run name and test that run's
 * lock, so a note left by an editor that stopped is ignored.
 */
#include "gui/open_documents.h"

#include <charconv>
#include <memory>
#include <string_view>

#include "files/file_identity.h"

namespace {

// Empty for a file without the suffix, and for one named just the suffix; callers skip both.
std::string RunOf(const std::string& file, std::string_view suffix) {
    return file.ends_with(suffix) ? file.substr(0, file.size() - suffix.size()) : std::string();
}

// Whether the editor of runName still holds its lock.
bool Runs(const PrivateFolder& folder, const std::string& runName) {
    return folder.TryLock(runName + std::string(LOCK_SUFFIX)) == nullptr;
}

// "DEVICE INODE": which file, whatever name it was opened by.
std::string FileText(const DiskIdentity& identity) {
    return std::to_string(identity.device) + " " + std::to_string(identity.inode);
}

}  // namespace

int RunningEditors(const std::string& stateHome) {
    const PrivateFolderOpening opening = OpenStateFolder(stateHome, "recovery");
    int running = 0;
    if (opening.folder) {
        for (const auto& [file, modified] : opening.folder->OwnFiles()) {
            const std::string run = RunOf(file, LOCK_SUFFIX);
            running += !run.empty() && Runs(*opening.folder, run) ? 1 : 0;
        }
    }
    return running;
}

void NoteOpenDocument(const EditorSession& session) {
    const RecoveryCopy& recovery = session.recovery;
    if (!recovery.folder) {
        return;
    }
    const std::string note = recovery.runName + std::string(OPEN_SUFFIX);
    if (session.documentOnDisk) {
        recovery.folder->WriteOwnFile(note, FileText(*session.documentOnDisk));
    } else {
        recovery.folder->RemoveOwnFile(note);
    }
}

bool OpenInAnotherEditor(const EditorSession& session) {
    const RecoveryCopy& recovery = session.recovery;
    if (!recovery.folder || !session.documentOnDisk) {
        return false;
    }
    const std::string mine = FileText(*session.documentOnDisk);
    for (const auto& [file, modified] : recovery.folder->OwnFiles()) {
        const std::string run = RunOf(file, OPEN_SUFFIX);
        // The session's own note is skipped, so a run never finds its document open in itself.
        if (run.empty() || run == recovery.runName) {
            continue;
        }
        const FileContent note = recovery.folder->ReadOwnFile(file, 64);
        if (note.outcome.Succeeded() && note.bytes == mine && Runs(*recovery.folder, run)) {
            return true;
        }
    }
    return false;
}
