// Message boxes recorded and answered from the test's queue.
#include "platform/testing/message_box_script.h"

#include "platform/modal_answers.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/scripted_answers.h"

namespace {

ScriptedAnswers<AskedMessageBox, MessageBoxAnswer> Script(MessageBoxAnswer::No);

MessageBoxAnswer AnswerFromScript(WindowHandle, std::string_view text, std::string_view caption,
                                  MessageBoxKind kind, std::string_view details) {
    Script.Record({std::string(text), std::string(caption), kind, std::string(details)});
    // Every box is recorded before it is answered. A warning has only an OK button, so it answers
    // Ok without using a queued answer.
    return kind == MessageBoxKind::Warning ? MessageBoxAnswer::Ok : Script.Next();
}

}  // namespace

void StartMessageBoxScript() {
    // The queue and any pending while-open action are cleared first, so each test starts from an
    // empty script.
    Script.Clear();
    WhileNextModalIsOpen(nullptr);
    SetMessageBoxAnswerer(AnswerFromScript);
}

void QueueMessageBoxAnswer(MessageBoxAnswer answer) {
    Script.Queue(answer);
}

std::vector<AskedMessageBox> TakeAskedMessageBoxes() {
    return Script.TakeAsked();
}
