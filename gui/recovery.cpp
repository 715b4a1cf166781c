// The questions, warnings and timer around the recovery copies.
#include "gui/recovery.h"

#include <ctime>
#include <memory>
#include <string_view>

#include "gui/editor_session.h"
#include "gui/questions.h"
#include "gui/warning_details.h"
#include "res/texts.h"

namespace {

// The question names the map and when it was left, so that of several
// copies the user knows which is which.
std::string RecoverQuestion(const RecoveredMap& copy, std::time_t left) {
    char when[32] = "";
    if (const std::tm* local = std::localtime(&left)) {
        std::strftime(when, sizeof when, "%Y/%m/%d %H:%M", local);
    }
    return std::string(RECOVER_QUESTION) + "\n\n" + copy.name.name.shown + "\n" + when;
}

// Warned of once a run: recovery that cannot work says so.
void WarnRecoveryOff(EditorSession& session, std::string_view details) {
    if (!session.recoveryWarned) {
        session.recoveryWarned = true;
        ShowWarning(session, RECOVERY_WARNING, details);
    }
}

// Offers the left copy of run, whose editor has ended; the copy when it was taken.
std::optional<RecoveredMap> OfferLeftCopy(EditorSession& session, const RecoveryCopies& copies,
                                          const LeftCopy& left) {
    std::optional<RecoveredMap> copy = copies.ReadLeft(left.run);
    // Its editor has ended, so nobody has its document open. A copy whose
    // map cannot be read holds nothing to give back.
    copies.ForgetOpenNote(left.run);
    const MessageBoxAnswer answer =
        copy ? AskQuestionWithCancel(session, RecoverQuestion(*copy, left.left))
             : MessageBoxAnswer::No;
    if (answer == MessageBoxAnswer::Cancel) {
        return std::nullopt;
    }
    copies.RemoveLeft(left.run);
    if (answer != MessageBoxAnswer::Yes) {
        return std::nullopt;
    }
    return copy;
}

}  // namespace

std::optional<RecoveredMap> StartRecovery(EditorSession& session, const std::string& stateHome) {
    const PrivateFolderOpening opening = session.document.StartRecovery(stateHome);
    const RecoveryCopies* copies = session.document.Recovery();
    if (copies == nullptr) {
        WarnRecoveryOff(
            session, opening.folder ? LockFileDetails(opening.path) : StateFolderDetails(opening));
        return std::nullopt;
    }
    session.recoveryWrite = std::make_unique<DelayedCall>(
        [&session] { WriteRecoveryCopy(session); }, RECOVERY_DELAY_MS);
    for (const LeftCopy& left : copies->OtherCopies()) {
        // Held while the copy is offered, so that no other editor starting
        // now offers it too; released, and its file removed, at the end.
        if (const std::unique_ptr<FolderLock> held = copies->Hold(left.run)) {
            if (std::optional<RecoveredMap> taken = OfferLeftCopy(session, *copies, left)) {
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
    if (session.document.KeepRecoveryCopy()) {
        session.recoveryWrite->Request();
    } else if (session.recoveryWrite) {
        session.recoveryWrite->Cancel();
    }
}

void WriteRecoveryCopy(EditorSession& session) {
    const FileOutcome written = session.document.WriteRecoveryCopy();
    if (!written.Succeeded()) {
        WarnRecoveryOff(session,
                        FolderWriteDetails(session.document.Recovery()->FolderPath(), written));
    }
}

void EndRecovery(EditorSession& session) {
    session.recoveryWrite.reset();
    session.document.EndRecovery();
}
