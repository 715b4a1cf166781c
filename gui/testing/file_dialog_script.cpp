// File dialogs recorded and answered from the test's queue.
#include "gui/testing/file_dialog_script.h"

#include <optional>

#include "gui/modal_answers.h"
#include "gui/testing/modal_script.h"
#include "gui/testing/scripted_answers.h"

namespace {

// A choice as the system names the file, or nothing for a cancel.
ScriptedAnswers<AskedFileDialog, std::optional<std::string>> Script(std::nullopt);

std::optional<std::string> AnswerFromScript(const QWidget* owner,
                                            const FileDialogRequest& request) {
    AskedFileDialog asked{
        owner, request.kind, std::string(request.startFolder), std::string(request.fileName), {}};
    for (const FileTypeFilter& filter : request.filters) {
        asked.filters.push_back({std::string(filter.description), std::string(filter.pattern)});
    }
    Script.Record(std::move(asked));
    return Script.Next();
}

}  // namespace

void StartFileDialogScript() {
    Script.Clear();
    WhileNextModalIsOpen(nullptr);
    SetFileDialogAnswerer(AnswerFromScript);
}

void QueueFileDialogChoice(std::string_view path) {
    Script.Queue(std::string(path));
}

void QueueFileDialogCancel() {
    Script.Queue(std::nullopt);
}

std::vector<AskedFileDialog> TakeAskedFileDialogs() {
    return Script.TakeAsked();
}
