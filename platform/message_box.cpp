#include "platform/message_box.h"

#include <QMessageBox>
#include <deque>

#include "platform/message_box_script.h"
#include "platform/platform_internal.h"

namespace {

bool ScriptRunning = false;
std::deque<MessageBoxAnswer> QueuedAnswers;
std::vector<AskedMessageBox> AskedBoxes;

MessageBoxAnswer AnswerFromScript(std::string_view text, std::string_view caption,
                                  MessageBoxKind kind, std::string_view details) {
    AskedBoxes.push_back({std::string(text), std::string(caption), kind, std::string(details)});
    RunWhileScriptedModalIsOpen();
    if (kind == MessageBoxKind::Warning) {
        return MessageBoxAnswer::Ok;
    }
    if (QueuedAnswers.empty()) {
        return MessageBoxAnswer::No;
    }
    const MessageBoxAnswer answer = QueuedAnswers.front();
    QueuedAnswers.pop_front();
    return answer;
}

}  // namespace

MessageBoxAnswer ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                                MessageBoxKind kind, std::string_view details) {
    const ModalBlock block(owner);
    if (ScriptRunning) {
        return AnswerFromScript(text, caption, kind, details);
    }
    ShowChangedSurfaces();
    const WindowRecord* record = FindWindowRecord(owner);
    QWidget* parent = record == nullptr ? nullptr : record->frame;
    const bool question = kind == MessageBoxKind::Question;
    QMessageBox box(question ? QMessageBox::NoIcon : QMessageBox::Warning, ScreenText(caption),
                    ScreenText(text),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    box.setDefaultButton(question ? QMessageBox::Yes : QMessageBox::Ok);
    if (!details.empty()) {
        box.setDetailedText(ScreenText(details));
    }
    if (parent != nullptr) {
        box.setWindowModality(Qt::WindowModal);
    }
    const int result = box.exec();
    if (!question) {
        return MessageBoxAnswer::Ok;
    }
    return result == QMessageBox::Yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
}

void StartMessageBoxScript() {
    ScriptRunning = true;
}

void QueueMessageBoxAnswer(MessageBoxAnswer answer) {
    QueuedAnswers.push_back(answer);
}

std::vector<AskedMessageBox> TakeAskedMessageBoxes() {
    std::vector<AskedMessageBox> asked;
    asked.swap(AskedBoxes);
    return asked;
}
