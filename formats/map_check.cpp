/*
 * Runs the same read and parse that the editor's Open would, taking the file for a page or a map
 * document by its name, and turns the result into a FileCheck. A refusal becomes one note that
 * names why. A file that opens gets a remark first when the editor could not hold its name, then
 * all the parse notes. OpensAsSpelled then counts the map as spelled only when the file opens and
 * all its notes are remarks.
 */
#include "formats/map_check.h"

#include <algorithm>
#include <string>

#include "files/editor_path.h"
#include "formats/editor_files.h"
#include "formats/map_files.h"
#include "formats/page_import.h"

namespace {

// A file given by the system's bytes that the editor could not name: it opens
// here, but not from the editor's file dialog.
void NoteNameTheEditorCannotUse(FilePath path, std::vector<ParseNote>& notes) {
    // Only a path of kind NativeBytes is checked; a path of any other kind gets no remark.
    if (path.kind != PathKind::NativeBytes) {
        return;
    }
    const EditorPathCheck name = CheckEditorPath(path.text, MAX_EDITOR_PATH_BYTES);
    if (name.fit == EditorPathFit::NotCp932) {
        notes.push_back({0, 0, "the editor cannot open this name: code page 932 cannot write it",
                         NoteEffect::Remark});
    } else if (name.fit == EditorPathFit::TooLong) {
        notes.push_back({0, 0,
                         FormatText("the editor cannot open this name: its full path has %zu "
                                    "bytes in code page 932, over the %zu the editor holds",
                                    name.bytes, MAX_EDITOR_PATH_BYTES),
                         NoteEffect::Remark});
    }
}

}  // namespace

FileCheck CheckMapFile(FilePath path) {
    MapFileRead read = IsPageName(path.text) ? ReadPage(path) : ReadMapDocument(path);
    FileCheck check;
    // Read and Format failures return at once with opens left false; the reads used here give no
    // Write step, so the rest is Done.
    switch (read.outcome.failedStep) {
        case OperationOutcome::Step::Read:
            check.notes.push_back({0, 0,
                                   "cannot be read (" + DescribeFileOutcome(read.outcome.file) +
                                       "): the editor reports it missing"});
            return check;
        case OperationOutcome::Step::Format:
            check.notes.push_back({0, 0,
                                   std::string(DescribeFormatProblem(read.outcome.format)) +
                                       ": the editor refuses it"});
            return check;
        default:
            break;
    }
    check.opens = true;
    // The name remark is pushed before the parse notes, so it comes first in the list.
    NoteNameTheEditorCannotUse(path, check.notes);
    check.notes.insert(check.notes.end(), read.parse.notes.begin(), read.parse.notes.end());
    return check;
}

bool FileCheck::OpensAsSpelled() const {
    return opens && std::none_of(notes.begin(), notes.end(), [](const ParseNote& note) {
               return note.effect != NoteEffect::Remark;
           });
}
