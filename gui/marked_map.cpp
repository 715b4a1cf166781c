// The question before a marked map opens, and its merge shown.
#include "gui/marked_map.h"

#include <string>

#include "gui/questions.h"
#include "gui/shown_document.h"
#include "gui/warning_details.h"
#include "res/texts.h"

// Asks before anything is read, so No leaves the current document untouched; the name is moved
// into whichever document takes it.
bool OpenMarkedMap(EditorSession& session, DocumentName name) {
    if (!AskQuestion(session, NameInQuestion(name.shown) +
                                  std::string(RESOLVE_MARKERS_QUESTION_AFTER_NAME))) {
        return false;
    }
    const MarkedMapRead marked = session.document.ReadMarked(name);
    const MarkedResolution& resolution = marked.resolution;
    switch (resolution.problem) {
        case MarkerProblem::None:
            break;
        case MarkerProblem::NoMarkers:
            // Another program finished the file meanwhile: it opens as it is now.
            return TakeReadMap(session, std::move(name), marked.read);
        case MarkerProblem::NotEnoughMemory:
            ShowWarning(session, NOT_ENOUGH_MEMORY_WARNING);
            return false;
        // Any other problem: the warning names the file and carries the problem and the line where
        // it was found.
        default:
            ShowWarning(
                session,
                NameInQuestion(name.shown) + std::string(MARKERS_NOT_RESOLVED_WARNING_AFTER_NAME),
                MarkerProblemDetails(name.shown, resolution.problem, resolution.line));
            return false;
    }
    // Only a resolution with no problem gets here: its merge becomes the document, together with
    // what was read.
    session.document.TakeMerge(std::move(name), resolution.merged.merge, marked.read);
    ShowReplacedMap(session);
    return true;
}
