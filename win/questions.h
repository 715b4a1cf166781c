// The editor's yes/no questions and warnings: modal to the main window, under
// the program's caption. Texts are code page 932.
#pragma once

#include <string_view>

#include "platform/message_box.h"

// True when the answer was Yes.
bool AskQuestion(std::string_view text);
// Yes, No or Cancel.
MessageBoxAnswer AskQuestionWithCancel(std::string_view text);
// Yes, No, or Action for a third button named action.
MessageBoxAnswer AskQuestionWithAction(std::string_view text, std::string_view action);
// details, when given, lie behind the box's details button.
void ShowWarning(std::string_view text, std::string_view details = {});
