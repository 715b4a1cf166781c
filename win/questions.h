// The editor's yes/no questions and warnings: modal to the main window, under
// the program's caption. Texts are code page 932.
#pragma once

#include <string_view>

// True when the answer was Yes.
bool AskQuestion(std::string_view text);
void ShowWarning(std::string_view text);
