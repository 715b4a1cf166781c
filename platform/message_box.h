// Modal message boxes: yes/no questions and warnings.
#pragma once

#include <string_view>

#include "platform/window.h"

enum class MessageBoxKind {
    Question,  // Yes and No, no icon, Yes the default
    Warning,   // OK, a warning icon
    // Yes, No and Cancel, no icon, Yes the default; Escape answers Cancel.
    QuestionWithCancel,
};

enum class MessageBoxAnswer { Yes, No, Ok, Cancel };

// Modal to owner (to the whole application for NO_WINDOW). Text and caption
// are code page 932. Changed surfaces are shown before the box opens.
MessageBoxAnswer ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                                MessageBoxKind kind);
