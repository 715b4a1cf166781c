// New, Open, Save, Save As and Export, with their questions and warnings.
#include "gui/file_commands.h"

#include <optional>
#include <string>

#include "formats/page_import.h"
#include "gui/disk_changes.h"
#include "gui/document_names.h"
#include "gui/edit_state.h"
#include "gui/file_dialog.h"
#include "gui/file_dialogs.h"
#include "gui/marked_map.h"
#include "gui/native_name.h"
#include "gui/questions.h"
#include "gui/recovery.h"
#include "gui/shown_document.h"
#include "gui/warning_details.h"
#include "res/texts.h"

namespace {

// A question about the document, with its name before the words.
std::string AboutDocument(const EditorSession& session, std::string_view words) {
    return NameInQuestion(session.document.Name().shown) + std::string(words);
}

// After a write: a failure warned of; a map written shows as saved, and a
// folder that could not be synced, or a backup left behind, is told.
bool ShowSaved(EditorSession& session, const SaveResult& saved) {
    if (!saved.written) {
        FileOperationDone(session, saved.file);
        return false;
    }
    ShowEditState(session);
    KeepRecoveryCopy(session);
    FollowDocument(session);
    if (saved.notSynced || saved.backupLeft) {
        ShowWarning(session,
                    AboutDocument(session, saved.notSynced ? WRITTEN_NOT_SYNCED_WARNING_AFTER_NAME
                                                           : BACKUP_LEFT_WARNING_AFTER_NAME),
                    FileOperationDetails(saved.file));
    }
    return true;
}

bool Save(EditorSession& session) {
    return ShowSaved(session, session.document.Save());
}

}  // namespace

bool MayLoseMap(EditorSession& session, std::string_view ownQuestion) {
    if (!session.document.Unsaved()) {
        return ownQuestion.empty() || AskQuestion(session, ownQuestion);
    }
    // Said plainly for a map brought back after a crash: it is on no disk.
    const std::string question = session.document.Restored()
                                     ? AboutDocument(session, RESTORED_CHANGES_QUESTION_AFTER_NAME)
                                     : std::string(SAVE_CHANGES_QUESTION);
    switch (AskQuestionWithCancel(session, question)) {
        case MessageBoxAnswer::Yes:
            return SaveDocument(session);
        case MessageBoxAnswer::No:
            return true;
        default:
            return false;
    }
}

void NewDocument(EditorSession& session) {
    if (!MayLoseMap(session, NEW_QUESTION)) {
        return;
    }
    session.document.New(DefaultDocumentName());
    ShowReplacedMap(session);
}

void OpenFile(EditorSession& session) {
    const std::optional<std::string> path = ChooseOpenPath(session);
    if (path) {
        OpenPath(session, *path);
    }
}

void OpenNamedFile(EditorSession& session, std::string_view nativePath) {
    const std::optional<std::string> path = NamedOpenPath(session, nativePath);
    if (!path) {
        return;
    }
    // The copy just brought back is that file's map, with the work the file lacks.
    const Document& document = session.document;
    if (document.Restored() && document.IsOwnFile(NameOfDocument(*path, true).file)) {
        return;
    }
    OpenPath(session, *path);
}

// The map is replaced only once the file has been read whole, so that a file
// that cannot be used, or a No, leaves everything as it was.
void OpenPath(EditorSession& session, std::string_view path) {
    if (!IsPageName(path)) {
        if (MayLoseMap(session, {})) {
            DocumentName name = NameOfDocument(path, true);
            const EditorMapRead read = session.document.Read(name);
            if (HoldsConflictMarkers(read) ? OpenMarkedMap(session, std::move(name))
                                           : TakeReadMap(session, std::move(name), read)) {
                WarnIfOpenElsewhere(session);
            }
        }
        return;
    }
    // A page names no document: Save goes on writing the one in the caption.
    if (!MayLoseMap(session, IMPORT_QUESTION)) {
        return;
    }
    const EditorMapRead read =
        session.document.ReadPage(NativeNameOrEmpty(path), std::string(path));
    if (FileOperationDone(session, read)) {
        session.document.TakePage(read);
        ShowReplacedMap(session);
    }
}

void RecoverLeftMap(EditorSession& session, const std::string& stateHome) {
    std::optional<RecoveredMap> taken = StartRecovery(session, stateHome);
    if (!taken) {
        return;
    }
    RecoveredName& recovered = taken->name;
    // Copies that older versions left name the file by its folder alone.
    if (recovered.name.file.empty()) {
        recovered.name =
            NameInFolder(recovered.name.shown, recovered.folder, recovered.name.chosen);
    }
    session.document.TakeRecovered(*taken);
    ShowReplacedMap(session);
    WarnIfOpenElsewhere(session);
}

bool SaveDocument(EditorSession& session) {
    SaveAnswers answers;
    for (;;) {
        switch (DecideSaveWhenSettled(session, answers)) {
            case SaveDecision::Write:
                return Save(session);
            case SaveDecision::AskReplace:
                if (!AskCautiousQuestion(session,
                                         AboutDocument(session, REPLACE_QUESTION_AFTER_NAME))) {
                    return false;
                }
                answers.replace = true;
                continue;
            case SaveDecision::AskRemoved:
                return AskQuestion(session, AboutDocument(session, REMOVED_QUESTION_AFTER_NAME)) &&
                       Save(session);
            case SaveDecision::AskChanged:
                return AskCautiousQuestion(
                           session, AboutDocument(session, CHANGED_ON_DISK_QUESTION_AFTER_NAME)) &&
                       Save(session);
            case SaveDecision::AskChangedOrMerge:
                switch (AskCautiousQuestionWithAction(
                    session, AboutDocument(session, CHANGED_ON_DISK_QUESTION_AFTER_NAME),
                    MERGE_BUTTON)) {
                    case MessageBoxAnswer::Yes:
                        return Save(session);
                    case MessageBoxAnswer::Action:
                        MergeDiskChanges(session);
                        return false;
                    default:
                        return false;
                }
            case SaveDecision::Wait:
                // Not given once the file has settled.
                return false;
        }
    }
}

void SaveDocumentAs(EditorSession& session) {
    const std::optional<std::string> path = ChooseSavePath(session, session.document.Name().shown);
    if (!path) {
        return;
    }
    DocumentName name = NameOfDocument(*path, true);
    if (session.document.DecideSaveAs(name) == SaveDecision::AskReplace &&
        !AskCautiousQuestion(session,
                             NameInQuestion(*path) + std::string(REPLACE_QUESTION_AFTER_NAME))) {
        return;
    }
    ShowSaved(session, session.document.SaveAs(std::move(name)));
}

void ExportGamePage(EditorSession& session) {
    if (AskQuestion(session, EXPORT_QUESTION)) {
        const std::string folder = CurrentFolder().value_or("");
        FileOperationDone(session, session.document.ExportPage(NativeNameOrEmpty(folder), folder));
    }
}
