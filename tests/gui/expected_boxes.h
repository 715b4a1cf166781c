// The message boxes the editor asks, as the tests expect them recorded.
#pragma once

#include <string>

#include "gui/testing/message_box_script.h"
#include "res/texts.h"

// Builds the record a plain question box leaves behind, with the editor's shared caption, so tests
// can compare it whole with what was asked.
inline AskedMessageBox Question(std::string_view text) {
    return {std::string(text), std::string(MESSAGE_CAPTION), MessageBoxKind::Question};
}

inline AskedMessageBox Warning(std::string_view text) {
    return {std::string(text), std::string(MESSAGE_CAPTION), MessageBoxKind::Warning};
}

// Each expected box is built once from the editor's own texts, so a changed text changes the
// test's expectation with it.
inline const AskedMessageBox SHEET_WARNING_BOX = Warning(SHEET_WARNING);
inline const AskedMessageBox QUIT_QUESTION_BOX = Question(QUIT_QUESTION);
inline const AskedMessageBox NEW_QUESTION_BOX = Question(NEW_QUESTION);
inline const AskedMessageBox IMPORT_QUESTION_BOX = Question(IMPORT_QUESTION);
inline const AskedMessageBox EXPORT_QUESTION_BOX = Question(EXPORT_QUESTION);
inline const AskedMessageBox UNUSABLE_NAME_WARNING_BOX = Warning(UNUSABLE_NAME_WARNING);
// Built directly rather than through Question, because this question offers Cancel as well as Yes
// and No and so has its own kind.
inline const AskedMessageBox SAVE_CHANGES_QUESTION_BOX{std::string(SAVE_CHANGES_QUESTION),
                                                       std::string(MESSAGE_CAPTION),
                                                       MessageBoxKind::QuestionWithCancel};
inline const AskedMessageBox RECOVERY_WARNING_BOX = Warning(RECOVERY_WARNING);
inline const AskedMessageBox NOT_ENOUGH_MEMORY_BOX = Warning(NOT_ENOUGH_MEMORY_WARNING);

// A question whose Yes writes over a file: No is the default.
inline AskedMessageBox CautiousQuestion(std::string_view text) {
    return {std::string(text), std::string(MESSAGE_CAPTION), MessageBoxKind::CautiousQuestion};
}

// "NAME は既にあります。置き換えますか？  "
inline AskedMessageBox ReplaceQuestion(const std::string& name) {
    // The name comes first and the fixed tail follows, so ReplaceQuestion("map.kvd") expects
    // "map.kvd" immediately followed by REPLACE_QUESTION_AFTER_NAME.
    return CautiousQuestion(name + std::string(REPLACE_QUESTION_AFTER_NAME));
}
