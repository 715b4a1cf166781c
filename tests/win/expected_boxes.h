// The message boxes the editor asks, as the tests expect them recorded.
#pragma once

#include <string>

#include "platform/message_box_script.h"

// "ぺりおツール"
inline constexpr const char* PROGRAM_CAPTION = "\x82\xd8\x82\xe8\x82\xa8\x83\x63\x81[\x83\x8b";

// "pt_edit.bmp を読み込めません  "
inline const AskedMessageBox SHEET_WARNING{
    "pt_edit.bmp \x82\xf0\x93\xc7\x82\xdd\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1  ",
    PROGRAM_CAPTION, MessageBoxKind::Warning};

// "終了しますか？"
inline const AskedMessageBox QUIT_QUESTION{"\x8fI\x97\xb9\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H",
                                           PROGRAM_CAPTION, MessageBoxKind::Question};

// "新規作成しますか？"
inline const AskedMessageBox NEW_QUESTION{
    "\x90\x56\x8b\x4b\x8d\xec\x90\xac\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48", PROGRAM_CAPTION,
    MessageBoxKind::Question};

// "ＨＴＭＬファイルから、吸い上げますか？"
inline const AskedMessageBox IMPORT_QUESTION{
    "\x82\x67\x82\x73\x82\x6c\x82\x6b\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xa9\x82\xe7\x81\x41"
    "\x8b\x7a\x82\xa2\x8f\xe3\x82\xb0\x82\xdc\x82\xb7\x82\xa9\x81\x48",
    PROGRAM_CAPTION, MessageBoxKind::Question};

// "game.html を出力しますか？"
inline const AskedMessageBox EXPORT_QUESTION{
    "game.html \x82\xf0\x8f\x6f\x97\xcd\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48", PROGRAM_CAPTION,
    MessageBoxKind::Question};

// "このファイル名は使えません  "
inline const AskedMessageBox UNUSABLE_NAME_WARNING{
    "\x82\xb1\x82\xcc\x83t\x83@"
    "\x83\x43\x83\x8b\x96\xbc\x82\xcd\x8eg\x82\xa6\x82\xdc\x82\xb9\x82\xf1  ",
    PROGRAM_CAPTION, MessageBoxKind::Warning};

// "変更を保存しますか？  ", with a Cancel button.
inline const AskedMessageBox SAVE_CHANGES_QUESTION{
    "\x95\xcf\x8dX\x82\xf0\x95\xdb\x91\xb6\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H  ", PROGRAM_CAPTION,
    MessageBoxKind::QuestionWithCancel};

// "NAME は既にあります。置き換えますか？  "
inline AskedMessageBox ReplaceQuestion(const std::string& name) {
    // The text is split after the \x81 escape because a following B would otherwise be read as one
    // more hex digit of that escape. The name comes first, unchanged, then the fixed question; the
    // two trailing spaces are part of the expected text.
    return {name +
                " \x82\xcd\x8a\xf9\x82\xc9\x82\xa0\x82\xe8\x82\xdc\x82\xb7\x81"
                "B\x92u\x82\xab\x8a\xb7\x82\xa6\x82\xdc\x82\xb7\x82\xa9\x81H  ",
            PROGRAM_CAPTION, MessageBoxKind::Question};
}

// A warning of the file operations, with one of their texts.
inline AskedMessageBox FileWarningBox(const char* text) {
    // The text is taken as given, with the program caption and the Warning kind that SHEET_WARNING
    // and UNUSABLE_NAME_WARNING also use.
    return {text, PROGRAM_CAPTION, MessageBoxKind::Warning};
}
