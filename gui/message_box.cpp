// Message boxes: Qt's own, or answered in the user's place when an answerer is set.
#include "gui/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "gui/modal_answers.h"
#include "gui/screen_text.h"

MessageBoxAnswer ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption,
                                MessageBoxKind kind, std::string_view details,
                                std::string_view action) {
    // A set answerer takes the whole box and no window opens; action is not handed to it, so it
    // never sees the third button's name.
    if (const MessageBoxAnswerer answerer = MessageBoxAnswererSet()) {
        return answerer(owner, text, caption, kind, details);
    }
    QWidget* parent = owner;
    // Every kind but Warning is a question, asked without an icon.
    const bool question = kind != MessageBoxKind::Warning;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    const bool withAction = kind == MessageBoxKind::QuestionWithAction ||
                            kind == MessageBoxKind::CautiousQuestionWithAction;
    const bool cautious = kind == MessageBoxKind::CautiousQuestion ||
                          kind == MessageBoxKind::CautiousQuestionWithAction;
    // QuestionWithCancel is tested first because it is a question too; the WithAction kinds get
    // Yes and No here and their third button below.
    if (kind == MessageBoxKind::QuestionWithCancel) {
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    } else if (question) {
        buttons = QMessageBox::Yes | QMessageBox::No;
    }
    QMessageBox box(question ? QMessageBox::NoIcon : QMessageBox::Warning, ScreenText(caption),
                    ScreenText(text), buttons, parent);
    // Enter picks Ok for a warning, No for the cautious kinds and Yes for every other question.
    box.setDefaultButton(!question  ? QMessageBox::Ok
                         : cautious ? QMessageBox::No
                                    : QMessageBox::Yes);
    if (!details.empty()) {
        box.setDetailedText(ScreenText(details));
    }
    const QPushButton* actionButton =
        withAction ? box.addButton(ScreenText(action), QMessageBox::ActionRole) : nullptr;
    if (actionButton != nullptr) {
        box.setEscapeButton(QMessageBox::No);
    }
    // Modal to the owner's window only; with no owner, exec keeps the box modal to the whole
    // application.
    if (parent != nullptr) {
        box.setWindowModality(Qt::WindowModal);
    }
    const int answer = box.exec();
    // The action button is matched by clickedButton because it has no standard button for exec to
    // return.
    if (actionButton != nullptr && box.clickedButton() == actionButton) {
        return MessageBoxAnswer::Action;
    }
    switch (answer) {
        case QMessageBox::Yes:
            return MessageBoxAnswer::Yes;
        case QMessageBox::Cancel:
            return MessageBoxAnswer::Cancel;
        case QMessageBox::No:
            return MessageBoxAnswer::No;
        // For example, a QuestionWithCancel box closed from its title bar answers Cancel, a
        // Question answers No and a Warning answers Ok.
        default:
            // Closed without a button: what Escape would answer.
            if (kind == MessageBoxKind::QuestionWithCancel) {
                return MessageBoxAnswer::Cancel;
            }
            return question ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
    }
}
