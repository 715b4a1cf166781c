// The message boxes the editor asks, as the tests expect them recorded.
#pragma once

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
