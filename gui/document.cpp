// The document on disk: its name and file, what the editor last read or wrote
// of it, the question before writing over a change, the merge and the reload.
#include "gui/document.h"

#include <vector>

#include "core/edit_commands.h"
#include "formats/editor_files.h"
#include "formats/line_table.h"
#include "gui/file_dialog.h"
#include "gui/native_name.h"
#include "gui/open_documents.h"
#include "gui/questions.h"
#include "gui/window_view.h"
#include "picture/map_view_painting.h"
#include "res/texts.h"

namespace {

// "NAME の変更を取り込みました。競合 N か所: 列 12 行 3, …"
std::string MergedWarning(std::string_view name, const std::vector<CellConflict>& conflicts) {
    // At most twenty conflicts are named, but the count before them is always the whole number: 25
    // conflicts give "25", twenty positions and then the ellipsis.
    constexpr std::size_t LISTED = 20;
    std::string text = std::string(name) + std::string(MERGED_WARNING_AFTER_NAME) +
                       std::to_string(conflicts.size()) + std::string(MERGED_WARNING_AFTER_COUNT);
    for (std::size_t i = 0; i < conflicts.size() && i < LISTED; ++i) {
        // Each entry after the first is set off by a comma and a space, so a single conflict is
        // just the column word, its number, the row word and its number.
        text += (i == 0 ? "" : ", ") + std::string(COLUMN_WORD) +
                std::to_string(conflicts[i].column) + std::string(ROW_WORD) +
                std::to_string(conflicts[i].row);
    }
    if (conflicts.size() > LISTED) {
        // "…"
        text += ", \x81\x63";
    }
    return text;
}

// The changes on disk taken into the map, which stays unsaved; cells that
// both changed differently keep the map's code and are framed.
void MergeDiskChanges(EditorSession& session, const std::string& file) {
    // The stamp is taken before the bytes are read, as RememberDocument expects of a stamp for
    // bytes just read.
    const std::optional<DiskIdentity> stamp = StampOf({NativeNameOrEmpty(file)});
    const EditorMapRead read = LoadMapDocument(file, NativeNameOrEmpty);
    // A read that fails returns here, so the map, the remembered disk state and the frames all
    // stay as they were.
    if (!FileOperationDone(session, read)) {
        return;
    }
    WindowView view(session);
    // The remembered map is the common base that both sides' changes are measured from;
    // MayOverwrite offers the merge only while it is set.
    const std::vector<CellConflict> conflicts =
        TakeDocumentChanges(session.editor, view, *session.documentMap, read.map);
    // The disk's file now becomes the one remembered, so a following Save finds it the same and
    // writes without asking, unless it changes again.
    RememberDocument(session, stamp, read.contentHash, read.map);
    // The frames of an earlier merge go, so only this merge's conflicts are framed.
    session.conflicts.clear();
    for (const CellConflict& conflict : conflicts) {
        session.conflicts.push_back({conflict.column, conflict.row});
    }
    PaintMainViewCells(session);
    if (!conflicts.empty()) {
        ShowWarning(session, MergedWarning(NameInQuestion(session.documentPath), conflicts));
    }
}

}  // namespace

// A path holding '/' keeps an empty folder, and DocumentFile then gives the path itself. Otherwise
// "map.kvd" with folder "/home/a" gives "/home/a/map.kvd", and an unreadable current folder leaves
// the folder empty.
void NameDocument(EditorSession& session, std::string_view path, bool chosen,
                  std::string_view folder) {
    // folder may be the session's own.
    std::string named;
    if (path.find('/') == std::string_view::npos) {
        named = folder.empty() ? CurrentFolder().value_or("") : std::string(folder);
    }
    session.documentPath = path;
    session.documentChosen = chosen;
    // Assigned last: folder is copied into named first, since replacing documentFolder would end
    // the text that folder views.
    session.documentFolder = std::move(named);
}

std::string DocumentFile(const EditorSession& session) {
    if (session.documentFolder.empty()) {
        return session.documentPath;
    }
    return session.documentFolder + "/" + session.documentPath;
}

void FollowDocument(EditorSession& session) {
    // The other editors are told first. A document not on disk hands the watch an empty name
    // rather than its file.
    NoteOpenDocument(session);
    if (session.documentWatch) {
        const std::string file = session.documentOnDisk ? DocumentFile(session) : "";
        session.documentWatch->Watch(NativeNameOrEmpty(file));
    }
}

void RememberDocument(EditorSession& session, std::optional<DiskIdentity> stamp, std::uint64_t hash,
                      const MapCodes& map) {
    session.documentOnDisk = stamp;
    // A declined reload is forgotten on each new read or write, so a later change is asked about
    // again. Without a stamp, no hash or map is kept.
    session.documentMap.reset();
    session.reloadDeclined.reset();
    if (stamp) {
        session.documentOnDisk->hash = hash;
        session.documentMap = map;
    }
    FollowDocument(session);
}

void ClearConflicts(EditorSession& session) {
    // Without conflicts nothing is repainted; otherwise the main view is drawn again without
    // frames.
    if (session.conflicts.empty()) {
        return;
    }
    session.conflicts.clear();
    ClientCanvas canvas(session.windows.mainView);
    PaintShownView(canvas, session.sheet.Source(), session.editor);
}

bool MayOverwrite(EditorSession& session, const std::string& file) {
    // A document never read or written is written over without a question.
    if (!session.documentOnDisk) {
        return true;
    }
    const DiskState state =
        CheckOnDisk({NativeNameOrEmpty(file)}, *session.documentOnDisk, MAX_TEXT_FILE_BYTES);
    if (state == DiskState::Same) {
        return true;
    }
    const std::string question =
        NameInQuestion(session.documentPath) + std::string(CHANGED_ON_DISK_QUESTION_AFTER_NAME);
    // The merge is offered only when the file is still there, a base map is remembered and there
    // is work to lose; otherwise it is a plain Yes or No.
    if (state == DiskState::Removed || !session.documentMap || !HasUnsavedChanges(session.editor)) {
        return AskQuestion(session, question);
    }
    switch (AskQuestionWithAction(session, question, MERGE_BUTTON)) {
        case MessageBoxAnswer::Yes:
            return true;
        case MessageBoxAnswer::Action:
            // Nothing is written: the map stays unsaved, holding the disk's changes.
            MergeDiskChanges(session, file);
            return false;
        default:
            return false;
    }
}

bool MayReloadDocument(EditorSession& session) {
    if (!session.documentOnDisk || HasUnsavedChanges(session.editor)) {
        return false;
    }
    const std::string file = DocumentFile(session);
    if (CheckOnDisk({NativeNameOrEmpty(file)}, *session.documentOnDisk, MAX_TEXT_FILE_BYTES) !=
        DiskState::Changed) {
        return false;
    }
    const std::optional<DiskIdentity> now = StampOf({NativeNameOrEmpty(file)});
    // A state of the file already declined is not asked about again. A file whose stamp cannot be
    // had is asked about each time it is noticed.
    if (now && session.reloadDeclined && SameStamp(*now, *session.reloadDeclined)) {
        return false;
    }
    if (!AskQuestion(session, NameInQuestion(session.documentPath) +
                                  std::string(RELOAD_QUESTION_AFTER_NAME))) {
        session.reloadDeclined = now;
        return false;
    }
    return true;
}
