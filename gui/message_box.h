// Modal message boxes: yes/no questions and warnings.
#pragma once

#include <string_view>

class QWidget;

enum class MessageBoxKind {
    Question,  // Yes and No, no icon, Yes the default
    Warning,   // OK, a warning icon
    // Yes, No and Cancel, no icon, Yes the default; Escape answers Cancel.
    QuestionWithCancel,
    // Yes, No and a third button of its own, no icon, Yes the default;
    // Escape answers No.
    QuestionWithAction,
    // As Question and QuestionWithAction, with No the default: for a Yes that
    // writes over or throws away what another program or the user made, so
    // that Enter keeps it.
    CautiousQuestion,
    CautiousQuestionWithAction,
};

enum class MessageBoxAnswer { Yes, No, Ok, Cancel, Action };

// Modal to owner (to the whole application for none). Text, caption and
// details are code page 932; details, when there are any, are shown behind
// the box's details button. action names the third button of
// QuestionWithAction.
MessageBoxAnswer ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption,
                                MessageBoxKind kind, std::string_view details = {},
                                std::string_view action = {});
