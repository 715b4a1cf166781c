// The editor's yes/no questions and warnings: modal to the main window, under
// the program's caption. Texts are code page 932.
#pragma once

#include <string>
#include <string_view>

#include "formats/editor_files.h"

#include "gui/message_box.h"

// True when the answer was Yes.
bool AskQuestion(std::string_view text);
// Yes, No or Cancel.
MessageBoxAnswer AskQuestionWithCancel(std::string_view text);
// Yes, No, or Action for a third button named action.
MessageBoxAnswer AskQuestionWithAction(std::string_view text, std::string_view action);
// details, when given, lie behind the box's details button.
void ShowWarning(std::string_view text, std::string_view details = {});

// True when the file operation was done; otherwise its one warning has been
// shown, with the file and the cause behind the details button.
bool FileOperationDone(const EditorFileResult& result);

// The last part of a path, as the questions name a file.
std::string NameInQuestion(std::string_view path);
