/*
 * Shows a modal message box through Qt. Once StartMessageBoxScript has run, it instead records
 * each box in AskedBoxes and answers it from QueuedAnswers.
 */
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
    // A warning always answers Ok without using up a queued answer; a question asked when the
    // queue is empty answers No.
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
    // The block is held for the whole call, on both the scripted and the shown path.
    const ModalBlock block(owner);
    if (ScriptRunning) {
        return AnswerFromScript(text, caption, kind, details);
    }
    // Surfaces that were drawn but not yet shown go on screen before the box opens and runs its
    // own loop.
    ShowChangedSurfaces();
    const WindowRecord* record = FindWindowRecord(owner);
    QWidget* parent = record == nullptr ? nullptr : record->frame;
    const bool question = kind != MessageBoxKind::Warning;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (kind == MessageBoxKind::Question) {
        buttons = QMessageBox::Yes | QMessageBox::No;
    } else if (kind == MessageBoxKind::QuestionWithCancel) {
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    QMessageBox box(question ? QMessageBox::NoIcon : QMessageBox::Warning, ScreenText(caption),
                    ScreenText(text), buttons, parent);
    // Yes is the default button for any question and Ok for a warning, so Enter gives the positive
    // answer.
    box.setDefaultButton(question ? QMessageBox::Yes : QMessageBox::Ok);
    if (!details.empty()) {
        box.setDetailedText(ScreenText(details));
    }
    // Only a box with an owner window is window-modal to it; without one it keeps QMessageBox's
    // default modality.
    if (parent != nullptr) {
        box.setWindowModality(Qt::WindowModal);
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageBoxAnswer::Yes;
        case QMessageBox::Cancel:
            return MessageBoxAnswer::Cancel;
        case QMessageBox::No:
            return MessageBoxAnswer::No;
        default:
            // Closed without a button: what Escape would answer.
            if (kind == MessageBoxKind::QuestionWithCancel) {
                return MessageBoxAnswer::Cancel;
            }
            return question ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
    }
}

void StartMessageBoxScript() {
    ScriptRunning = true;
}

void QueueMessageBoxAnswer(MessageBoxAnswer answer) {
    QueuedAnswers.push_back(answer);
}

std::vector<AskedMessageBox> TakeAskedMessageBoxes() {
    std::vector<AskedMessageBox> asked;
    // Swapping hands over the recorded boxes and leaves AskedBoxes empty for the next ones.
    asked.swap(AskedBoxes);
    return asked;
}
