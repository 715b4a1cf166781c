#include "win/questions.h"

#include "platform/message_box.h"
#include "win/main_window.h"

namespace {

// "ぺりおツール"
constexpr std::string_view MESSAGE_CAPTION = "\x82\xd8\x82\xe8\x82\xa8\x83\x63\x81[\x83\x8b";

}  // namespace

bool AskQuestion(std::string_view text) {
    return ShowMessageBox(MainWindow, text, MESSAGE_CAPTION, MessageBoxKind::Question) ==
           MessageBoxAnswer::Yes;
}

void ShowWarning(std::string_view text) {
    ShowMessageBox(MainWindow, text, MESSAGE_CAPTION, MessageBoxKind::Warning);
}
