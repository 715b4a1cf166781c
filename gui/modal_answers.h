// Where message boxes and file dialogs get their answers. Unset, as in the
// programs, the user answers them; a program that works the windows without a
// user sets an answerer, and no box or dialog is shown then.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gui/file_dialog.h"
#include "gui/message_box.h"

using MessageBoxAnswerer = MessageBoxAnswer (*)(const QWidget* owner, std::string_view text,
                                                std::string_view caption, MessageBoxKind kind,
                                                std::string_view details);

// The chosen file as the system names it (UTF-8 on Linux), absolute or
// relative to the current directory; nothing for a cancel. The choice then
// goes through everything a choice in the real dialog goes through.
using FileDialogAnswerer = std::optional<std::string> (*)(const QWidget* owner,
                                                          const FileDialogRequest& request);

// nullptr hands the questions back to the user.
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);
void SetFileDialogAnswerer(FileDialogAnswerer answerer);

// The answerers set, nullptr for none.
MessageBoxAnswerer MessageBoxAnswererSet();
FileDialogAnswerer FileDialogAnswererSet();
