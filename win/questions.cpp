// The yes/no questions and warnings, owned by the main window.
#include "win/questions.h"

#include "platform/message_box.h"
#include "win/editor_session.h"

namespace {

// "ぺりおツール"
constexpr std::string_view MESSAGE_CAPTION = "\x82\xd8\x82\xe8\x82\xa8\x83\x63\x81[\x83\x8b";

}  // namespace

bool AskQuestion(std::string_view text) {
    return ShowMessageBox(Session().windows.main, text, MESSAGE_CAPTION,
                          MessageBoxKind::Question) == MessageBoxAnswer::Yes;
}

void ShowWarning(std::string_view text, std::string_view details) {
    ShowMessageBox(Session().windows.main, text, MESSAGE_CAPTION, MessageBoxKind::Warning, details);
}
