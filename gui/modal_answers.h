// Where message boxes and file dialogs get their answers. Unset, as in the
// programs, the user answers them; a program that works the windows without a
// user sets an answerer, and no box or dialog is shown then. Either way the
// owner's window is blocked while the question stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gui/file_dialog.h"
#include "gui/message_box.h"
#include "gui/window.h"

using MessageBoxAnswerer = MessageBoxAnswer (*)(WindowHandle owner, std::string_view text,
                                                std::string_view caption, MessageBoxKind kind,
                                                std::string_view details);

// The chosen file as the system names it (UTF-8 on Linux), absolute or
// relative to the current directory; nothing for a cancel. The choice then
// goes through everything a choice in the real dialog goes through.
using FileDialogAnswerer = std::optional<std::string> (*)(WindowHandle owner,
                                                          const FileDialogRequest& request);

// nullptr hands the questions back to the user.
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);
void SetFileDialogAnswerer(FileDialogAnswerer answerer);
