// Showing the document's map after it was replaced.
#include "gui/shown_document.h"

#include <string>

#include "core/edit_commands.h"
#include "core/selection_marks.h"
#include "core/view_scrolling.h"
#include "gui/edit_state.h"
#include "gui/questions.h"
#include "gui/recovery.h"
#include "gui/warning_details.h"
#include "gui/window_view.h"
#include "res/texts.h"

// Origin and selection are reset before the cells are painted, so the paint shows the new origin
// with nothing marked; the overview, edit state, recovery copy and watch then follow the new map.
void ShowReplacedMap(EditorSession& session) {
    Editor& editor = session.document.Editing();
    WindowView view(session);
    ResetViewOrigin(editor, view);
    ClearSelection(editor, view);
    PaintMainViewCells(session);
    PaintWholeOverview(session);
    ShowEditState(session);
    KeepRecoveryCopy(session);
    FollowDocument(session);
}

bool TakeReadMap(EditorSession& session, DocumentName name, const EditorMapRead& read) {
    // A failed read was already warned of inside FileOperationDone and leaves the document as it
    // was.
    if (!FileOperationDone(session, read)) {
        return false;
    }
    // The loss is warned of before Take, while the old map still shows.
    if (read.loss) {
        ShowWarning(session,
                    NameInQuestion(name.shown) + std::string(LOSES_CELLS_WARNING_AFTER_NAME),
                    CellLossDetails(name.shown, *read.loss));
    }
    // name is moved from here and not used again.
    session.document.Take(std::move(name), read);
    ShowReplacedMap(session);
    return true;
}

void WarnIfOpenElsewhere(EditorSession& session) {
    if (session.document.OpenElsewhere()) {
        ShowWarning(session, NameInQuestion(session.document.Name().shown) +
                                 std::string(OPEN_ELSEWHERE_WARNING_AFTER_NAME));
    }
}

void FollowDocument(EditorSession& session) {
    if (session.documentWatch) {
        const Document& document = session.document;
        // A document not on disk is watched under an empty name.
        session.documentWatch->Watch(document.OnDisk() ? document.Name().file : "");
    }
}
