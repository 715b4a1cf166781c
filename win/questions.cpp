// The yes/no questions and warnings, owned by the main window.
#include "win/questions.h"

#include "platform/message_box.h"
#include "res/texts.h"
#include "win/editor_session.h"

bool AskQuestion(std::string_view text) {
    return ShowMessageBox(Session().windows.main, text, MESSAGE_CAPTION,
                          MessageBoxKind::Question) == MessageBoxAnswer::Yes;
}

MessageBoxAnswer AskQuestionWithCancel(std::string_view text) {
    return ShowMessageBox(Session().windows.main, text, MESSAGE_CAPTION,
                          MessageBoxKind::QuestionWithCancel);
}

MessageBoxAnswer AskQuestionWithAction(std::string_view text, std::string_view action) {
    return ShowMessageBox(Session().windows.main, text, MESSAGE_CAPTION,
                          MessageBoxKind::QuestionWithAction, {}, action);
}

void ShowWarning(std::string_view text, std::string_view details) {
    ShowMessageBox(Session().windows.main, text, MESSAGE_CAPTION, MessageBoxKind::Warning, details);
}
