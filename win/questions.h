// The editor's yes/no questions and warnings: modal to the main window, under
// the program's caption. Texts are code page 932.
#pragma once

#include <string_view>

// True when the answer was Yes.
bool AskQuestion(std::string_view text);
// details, when given, lie behind the box's details button.
void ShowWarning(std::string_view text, std::string_view details = {});
