// Recovery copies in the state folder: NAME.kvd holds the map as a map
// document, NAME.name whether the document was opened or saved in its run,
// its path and, for a path without a folder, the folder it lies in, and
// NAME.lock the running editor's lock.
#include "gui/recovery.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "files/file_identity.h"
#include "files/file_io.h"
#include "files/in_place_backup.h"
#include "formats/editor_files.h"
#include "formats/map_document.h"
#include "gui/editor_session.h"
#include "gui/questions.h"
#include "gui/warning_details.h"
#include "res/texts.h"

namespace {

constexpr std::string_view MAP_SUFFIX = ".kvd";
constexpr std::string_view NAME_SUFFIX = ".name";
constexpr char CHOSEN_MARK[] = "opened\n";
constexpr char DEFAULT_MARK[] = "new\n";
// The mark, then lines of the path, its folder and its file on disk.
constexpr std::size_t NAME_FILE_BYTES = 8192;

std::string NameOf(const std::string& runName, std::string_view suffix) {
    return runName + std::string(suffix);
}

void RemoveCopyOf(const RecoveryCopy& recovery, const std::string& runName) {
    recovery.folder->RemoveOwnFile(NameOf(runName, NAME_SUFFIX));
    recovery.folder->RemoveOwnFile(NameOf(runName, MAP_SUFFIX));
}

// This run's copy goes, and a write still to come with it.
void DropRecoveryCopy(EditorSession& session) {
    RecoveryCopy& recovery = session.recovery;
    if (!recovery.folder) {
        return;
    }
    recovery.write->Cancel();
    RemoveCopyOf(recovery, recovery.runName);
}

// The lines of text, the last one without its line end.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end = text.find('\n');; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end + 1);
    }
}

// The copy of runName, or nothing when either of its files cannot be used.
std::optional<RecoveredMap> ReadLeftCopy(const RecoveryCopy& recovery, const std::string& runName) {
    const FileContent name =
        recovery.folder->ReadOwnFile(NameOf(runName, NAME_SUFFIX), NAME_FILE_BYTES);
    const FileContent document = recovery.folder->ReadOwnFile(
        NameOf(runName, MAP_SUFFIX), static_cast<std::size_t>(MAP_DOCUMENT_BYTES));
    if (!name.outcome.Succeeded() || !document.outcome.Succeeded() || document.exceedsLimit) {
        return std::nullopt;
    }
    const MapParse map = ParseMapDocument(document.bytes);
    if (map.problem != FormatProblem::None) {
        return std::nullopt;
    }
    RecoveredMap copy{map.map, {}};
    std::string_view text = name.bytes;
    for (const std::string_view mark :
         {std::string_view(CHOSEN_MARK), std::string_view(DEFAULT_MARK)}) {
        if (text.starts_with(mark)) {
            const std::vector<std::string_view> lines = LinesOf(text.substr(mark.size()));
            copy.name.path = lines[0];
            copy.name.chosen = mark == CHOSEN_MARK;
            copy.name.folder = lines.size() > 1 ? lines[1] : std::string_view();
            if (lines.size() > 2) {
                copy.name.onDisk = IdentityOfText(lines[2]);
            }
        }
    }
    if (copy.name.path.empty() || copy.name.path.size() > MAX_EDITOR_PATH_BYTES) {
        return std::nullopt;
    }
    return copy;
}

// The question names the map and when it was left, so that of several
// copies the user knows which is which.
std::string RecoverQuestion(const RecoveredMap& copy, std::time_t left) {
    char when[32] = "";
    if (const std::tm* local = std::localtime(&left)) {
        std::strftime(when, sizeof when, "%Y/%m/%d %H:%M", local);
    }
    return std::string(RECOVER_QUESTION) + "\n\n" + copy.name.path + "\n" + when;
}

// Offers the copy of runName, whose editor has ended: Yes takes it and No
// removes it; a box closed without an answer leaves it for the next start.
// The copy, when it was taken.
std::optional<RecoveredMap> OfferLeftCopy(EditorSession& session, const std::string& runName,
                                          std::time_t left) {
    const std::optional<RecoveredMap> copy = ReadLeftCopy(session.recovery, runName);
    const MessageBoxAnswer answer =
        copy ? AskQuestionWithCancel(session, RecoverQuestion(*copy, left)) : MessageBoxAnswer::No;
    // Its editor has ended, so nobody has its document open.
    session.recovery.folder->RemoveOwnFile(NameOf(runName, OPEN_SUFFIX));
    if (answer == MessageBoxAnswer::Cancel) {
        return std::nullopt;
    }
    RemoveCopyOf(session.recovery, runName);
    if (answer != MessageBoxAnswer::Yes) {
        return std::nullopt;
    }
    return copy;
}

// Warned of once a run: recovery that cannot work says so.
void WarnRecoveryOff(EditorSession& session, std::string_view details) {
    if (!session.recovery.warned) {
        session.recovery.warned = true;
        ShowWarning(session, RECOVERY_WARNING, details);
    }
}

}  // namespace

std::optional<RecoveredMap> StartRecovery(EditorSession& session, const std::string& stateHome) {
    RecoveryCopy& recovery = session.recovery;
    PrivateFolderOpening opening = OpenStateFolder(stateHome, "recovery");
    if (!opening.folder) {
        WarnRecoveryOff(session, StateFolderDetails(opening));
        return std::nullopt;
    }
    recovery.runName = UniqueRunName();
    recovery.lock = opening.folder->TryLock(NameOf(recovery.runName, LOCK_SUFFIX));
    if (!recovery.lock) {
        WarnRecoveryOff(session, LockFileDetails(opening.path));
        return std::nullopt;
    }
    recovery.folder = std::move(opening.folder);
    recovery.write = std::make_unique<DelayedCall>([&session] { WriteRecoveryCopy(session); },
                                                   RECOVERY_DELAY_MS);
    // Each run with the time its map was last written, newest first.
    std::map<std::string, std::time_t> times;
    for (const auto& [file, modified] : recovery.folder->OwnFiles()) {
        for (const std::string_view suffix : {MAP_SUFFIX, NAME_SUFFIX, LOCK_SUFFIX, OPEN_SUFFIX}) {
            if (file.ends_with(suffix)) {
                std::time_t& time = times[file.substr(0, file.size() - suffix.size())];
                if (suffix == MAP_SUFFIX) {
                    time = modified;
                }
            }
        }
    }
    times.erase(recovery.runName);
    std::vector<std::pair<std::string, std::time_t>> runs(times.begin(), times.end());
    std::stable_sort(runs.begin(), runs.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [runName, left] : runs) {
        // Held while the copy is offered, so that no other editor starting
        // now offers it too; released, and its file removed, at the end.
        const std::unique_ptr<FolderLock> lock =
            recovery.folder->TryLock(NameOf(runName, LOCK_SUFFIX));
        if (lock) {
            if (std::optional<RecoveredMap> taken = OfferLeftCopy(session, runName, left)) {
                return taken;
            }
        }
    }
    return std::nullopt;
}

void TellLeftBackups(EditorSession& session) {
    const std::vector<std::string> left = LeftInPlaceBackups();
    if (left.empty()) {
        return;
    }
    ShowWarning(session, LEFT_BACKUP_WARNING, LeftBackupDetails(left));
}

void KeepRecoveryCopy(EditorSession& session) {
    if (!session.recovery.folder) {
        return;
    }
    if (HasUnsavedChanges(session.editor)) {
        session.recovery.write->Request();
    } else {
        DropRecoveryCopy(session);
    }
}

void EndRecovery(EditorSession& session) {
    DropRecoveryCopy(session);
    if (session.recovery.folder) {
        session.recovery.folder->RemoveOwnFile(NameOf(session.recovery.runName, OPEN_SUFFIX));
    }
    session.recovery.write.reset();
    session.recovery.lock.reset();
    session.recovery.folder.reset();
}

void WriteRecoveryCopy(EditorSession& session) {
    RecoveryCopy& recovery = session.recovery;
    if (!recovery.folder || !HasUnsavedChanges(session.editor)) {
        return;
    }
    const std::string name = (session.documentChosen ? CHOSEN_MARK : DEFAULT_MARK) +
                             session.documentPath + "\n" + session.documentFolder + "\n" +
                             (session.documentOnDisk ? IdentityText(*session.documentOnDisk) : "");
    FileOutcome written =
        recovery.folder->WriteOwnFile(NameOf(recovery.runName, NAME_SUFFIX), name);
    if (written.Succeeded()) {
        written = recovery.folder->WriteOwnFile(NameOf(recovery.runName, MAP_SUFFIX),
                                                MapDocumentText(session.editor.map));
    }
    if (!written.Succeeded()) {
        WarnRecoveryOff(session, FolderWriteDetails(recovery.folder->Path(), written));
    }
}
