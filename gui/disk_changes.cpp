// Waiting for a file another program writes, merging its changes, and
// reading it again.
#include "gui/disk_changes.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <string>
#include <vector>

#include "gui/cell_texts.h"
#include "gui/edit_state.h"
#include "gui/questions.h"
#include "gui/recovery.h"
#include "gui/shown_document.h"
#include "gui/window_view.h"
#include "res/texts.h"

namespace {

// A file that changes for longer than this is asked about as it stands.
constexpr std::chrono::milliseconds SAVE_WAIT_LIMIT =
    std::chrono::duration_cast<std::chrono::milliseconds>(UNFINISHED_WRITE_TIME) +
    std::chrono::seconds(2);

// The window draws but takes no input while the file settles, so that no
// command runs in the middle of a Save.
void PauseForDisk(EditorSession& session) {
    const QuestionOpen waiting(session);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(SETTLE_TIME.count()), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
}

// "NAME の変更を取り込みました。競合 N か所: 列 12 行 3, …"
std::string MergedWarning(std::string_view name, std::span<const CellConflict> conflicts) {
    constexpr std::size_t LISTED = 20;
    std::string text = std::string(name) + std::string(MERGED_WARNING_AFTER_NAME) +
                       std::to_string(conflicts.size()) + std::string(MERGED_WARNING_AFTER_COUNT);
    for (std::size_t i = 0; i < conflicts.size() && i < LISTED; ++i) {
        text += (i == 0 ? "" : ", ") + CellPlaceText({conflicts[i].column, conflicts[i].row});
    }
    if (conflicts.size() > LISTED) {
        // "…"
        text += ", \x81\x63";
    }
    return text;
}

}  // namespace

SaveDecision DecideSaveWhenSettled(EditorSession& session, SaveAnswers answers) {
    const auto deadline = std::chrono::steady_clock::now() + SAVE_WAIT_LIMIT;
    for (;;) {
        const SaveDecision decision = session.document.DecideSave(answers);
        if (decision != SaveDecision::Wait) {
            return decision;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            answers.stopWaiting = true;
        } else {
            PauseForDisk(session);
        }
    }
}

void MergeDiskChanges(EditorSession& session) {
    WindowView view(session);
    const MergeResult merge = session.document.MergeDisk(view);
    if (!merge.merged) {
        FileOperationDone(session, merge.read);
        return;
    }
    PaintMainViewCells(session);
    FollowDocument(session);
    if (!merge.conflicts.empty()) {
        ShowWarning(session,
                    MergedWarning(NameInQuestion(session.document.Name().shown), merge.conflicts));
    }
}

void NoticeDocumentChange(EditorSession& session) {
    Document& document = session.document;
    switch (document.DecideReload()) {
        case ReloadDecision::None:
            return;
        case ReloadDecision::Wait:
            if (session.documentWatch) {
                session.documentWatch->LookAgain();
            }
            return;
        case ReloadDecision::Removed:
            ShowEditState(session);
            KeepRecoveryCopy(session);
            return;
        case ReloadDecision::Ask:
            break;
    }
    const DocumentName name = document.Name();
    if (!AskQuestion(session,
                     NameInQuestion(name.shown) + std::string(RELOAD_QUESTION_AFTER_NAME))) {
        document.DeclineReload();
        return;
    }
    // Edits made while the question stood are not thrown away unasked.
    if (document.Unsaved()) {
        return;
    }
    if (TakeReadMap(session, name, document.SettledRead())) {
        WarnIfOpenElsewhere(session);
    }
}
