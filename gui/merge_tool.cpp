// git's merge tool: three sides read, merged and shown as document MERGED.
#include "gui/merge_tool.h"

#include <optional>

#include "core/map_merge.h"
#include "gui/document_names.h"
#include "gui/file_commands.h"
#include "gui/file_dialogs.h"
#include "gui/questions.h"
#include "gui/shown_document.h"
#include "gui/warning_details.h"
#include "res/texts.h"

namespace {

struct SideRead {
    EditorMapRead read;
    // Nothing at all: git's BASE for a file that both sides added.
    bool empty = false;
};

// One side, read whole; a failure or a side that would lose cells is warned
// of (nothing then).
std::optional<SideRead> ReadSide(EditorSession& session, const std::string& file, bool mayBeEmpty) {
    const std::optional<std::string> path = NamedOpenPath(session, file);
    if (!path) {
        return std::nullopt;
    }
    const DocumentName name = NameOfDocument(*path, true);
    SideRead side{session.document.Read(name)};
    if (!FileOperationDone(session, side.read)) {
        return std::nullopt;
    }
    side.empty = side.read.stamp && side.read.stamp->size == 0;
    if (side.read.loss && !(mayBeEmpty && side.empty)) {
        ShowWarning(
            session,
            NameInQuestion(name.shown) + std::string(MERGE_SIDE_NOT_WHOLE_WARNING_AFTER_NAME),
            CellLossDetails(name.shown, *side.read.loss));
        return std::nullopt;
    }
    return side;
}

}  // namespace

bool OpenMergeTool(EditorSession& session, const MergeToolFiles& files) {
    const std::optional<SideRead> base = ReadSide(session, files.base, true);
    if (!base) {
        return false;
    }
    const std::optional<SideRead> ours = ReadSide(session, files.local, false);
    if (!ours) {
        return false;
    }
    const std::optional<SideRead> theirs = ReadSide(session, files.remote, false);
    if (!theirs) {
        return false;
    }
    const std::optional<std::string> mergedPath = NamedOpenPath(session, files.merged);
    if (!mergedPath || !MayLoseMap(session, {})) {
        return false;
    }
    const MapMerge merge = base->empty
                               ? MergeWithoutBase(ours->read.map, theirs->read.map)
                               : MergeMaps(base->read.map, ours->read.map, theirs->read.map);
    DocumentName name = NameOfDocument(*mergedPath, true);
    // MERGED as it is now, so that Save asks if another program changes it.
    const EditorMapRead merged = session.document.Read(name);
    session.document.TakeMerge(std::move(name), merge, merged);
    ShowReplacedMap(session);
    WarnIfOpenElsewhere(session);
    return true;
}

int MergeToolExitStatus(const EditorSession& session, const MergeToolFiles& files) {
    return session.document.Wrote(files.merged) ? 0 : 1;
}
