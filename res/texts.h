// The texts the editor shows its user, each once: code page 932 bytes, with
// the Japanese beside them. The windows show them and the tests expect them.
#pragma once

#include <string_view>

// "ぺりおツール": the caption of every question and warning.
inline constexpr std::string_view MESSAGE_CAPTION = "\x82\xd8\x82\xe8\x82\xa8\x83\x63\x81[\x83\x8b";

// "ぺりおツール Version2.1 [": the main window's title before the document
// path; no blank before "2.1", unlike the creation title.
inline constexpr std::string_view TITLE_PREFIX =
    "\x82\xd8\x82\xe8\x82\xa8\x83\x63\x81[\x83\x8b Version2.1 [";

// "終了しますか？"
inline constexpr std::string_view QUIT_QUESTION =
    "\x8fI\x97\xb9\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H";

// "新規作成しますか？"
inline constexpr std::string_view NEW_QUESTION =
    "\x90V\x8bK\x8d\xec\x90\xac\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H";

// "ＨＴＭＬファイルから、吸い上げますか？"
inline constexpr std::string_view IMPORT_QUESTION =
    "\x82g\x82s\x82l\x82k\x83t\x83@\x83\x43\x83\x8b\x82\xa9\x82\xe7\x81\x41\x8bz\x82\xa2\x8f\xe3"
    "\x82\xb0\x82\xdc\x82\xb7\x82\xa9\x81H";

// "game.html を出力しますか？"
inline constexpr std::string_view EXPORT_QUESTION =
    "game.html \x82\xf0\x8fo\x97\xcd\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H";

// "pt_edit.bmp を読み込めません  ": the tile sheet cannot be used.
inline constexpr std::string_view SHEET_WARNING =
    "pt_edit.bmp \x82\xf0\x93\xc7\x82\xdd\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1  ";

// "このファイル名は使えません  ": a chosen name the editor cannot use.
inline constexpr std::string_view UNUSABLE_NAME_WARNING =
    "\x82\xb1\x82\xcc\x83t\x83@"
    "\x83\x43\x83\x8b\x96\xbc\x82\xcd\x8eg\x82\xa6\x82\xdc\x82\xb9\x82\xf1  ";

// "ファイルがありません  ": a file to read is missing or cannot be read.
inline constexpr std::string_view FILE_MISSING_WARNING =
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x20\x20";

// "ファイルのフォーマットが違います  ": a file lacks a line the format needs, or
// is larger than the formats read.
inline constexpr std::string_view WRONG_FORMAT_WARNING =
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x83\x74\x83\x48\x81\x5b\x83\x7d\x83\x62\x83\x67"
    "\x82\xaa\x88\xe1\x82\xa2\x82\xdc\x82\xb7\x20\x20";

// "ファイルに書き込めません  ": a file could not be written; the old one is kept.
inline constexpr std::string_view WRITE_FAILED_WARNING =
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xc9\x8f\x91\x82\xab\x8d\x9e\x82\xdf\x82\xdc\x82\xb9"
    "\x82\xf1\x20\x20";

// "変更を保存しますか？  ": asked, with a Cancel button, before changes are lost.
inline constexpr std::string_view SAVE_CHANGES_QUESTION =
    "\x95\xcf\x8dX\x82\xf0\x95\xdb\x91\xb6\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H  ";

// " は既にあります。置き換えますか？  ", after the name of a file a save would replace.
inline constexpr std::string_view REPLACE_QUESTION_AFTER_NAME =
    " \x82\xcd\x8a\xf9\x82\xc9\x82\xa0\x82\xe8\x82\xdc\x82\xb7\x81"
    "B\x92u\x82\xab\x8a\xb7\x82\xa6\x82\xdc\x82\xb7\x82\xa9\x81H  ";

// "前回保存されなかった地図があります。復元しますか？  ": a recovery copy left by an
// editor that ended without saving.
inline constexpr std::string_view RECOVER_QUESTION =
    "\x91O\x89\xf1\x95\xdb\x91\xb6\x82\xb3\x82\xea\x82\xc8\x82\xa9\x82\xc1\x82\xbd\x92n\x90}"
    "\x82\xaa"
    "\x82\xa0\x82\xe8\x82\xdc\x82\xb7\x81"
    "B\x95\x9c\x8c\xb3\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H  ";

// "復元用の地図を書き込めません  ": the recovery copy cannot be written (once a run).
inline constexpr std::string_view RECOVERY_WARNING =
    "\x95\x9c\x8c\xb3\x97p\x82\xcc\x92n\x90}"
    "\x82\xf0\x8f\x91\x82\xab\x8d\x9e\x82\xdf\x82\xdc\x82\xb9"
    "\x82\xf1  ";

// "保存が中断されたファイルの元の内容が残っています  ": a save written in place
// was killed midway; its backup is named in the details.
inline constexpr std::string_view LEFT_BACKUP_WARNING =
    "\x95\xdb\x91\xb6\x82\xaa\x92\x86\x92\x66\x82\xb3\x82\xea\x82\xbd\x83\x74\x83\x40"
    "\x83\x43\x83\x8b\x82\xcc\x8c\xb3\x82\xcc\x93\xe0\x97\x65\x82\xaa\x8e\x63\x82\xc1"
    "\x82\xc4\x82\xa2\x82\xdc\x82\xb7\x20\x20";

// " は他のプログラムで変更されています。上書きしますか？  ", after the name of a
// document that changed on disk since it was opened or saved.
inline constexpr std::string_view CHANGED_ON_DISK_QUESTION_AFTER_NAME =
    "\x20\x82\xcd\x91\xbc\x82\xcc\x83\x76\x83\x8d\x83\x4f\x83\x89\x83\x80\x82\xc5\x95\xcf\x8d"
    "\x58\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb7\x81\x42\x8f\xe3\x8f\x91\x82\xab\x82"
    "\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48\x20\x20";

// " は他のプログラムで変更されました。読み込み直しますか？  ", after the name of
// the document when it changes on disk while the map has no unsaved changes.
inline constexpr std::string_view RELOAD_QUESTION_AFTER_NAME =
    "\x20\x82\xcd\x91\xbc\x82\xcc\x83\x76\x83\x8d\x83\x4f\x83\x89\x83\x80\x82\xc5\x95\xcf\x8d"
    "\x58\x82\xb3\x82\xea\x82\xdc\x82\xb5\x82\xbd\x81\x42\x93\xc7\x82\xdd\x8d\x9e\x82\xdd\x92"
    "\xbc\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48\x20\x20";

// " は別のウィンドウで開かれています。  ", after the name of a document that
// another running editor has open.
inline constexpr std::string_view OPEN_ELSEWHERE_WARNING_AFTER_NAME =
    "\x20\x82\xcd\x95\xca\x82\xcc\x83\x45\x83\x42\x83\x93\x83\x68\x83\x45\x82\xc5\x8a\x4a\x82"
    "\xa9\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb7\x81\x42\x20\x20";

// "統合(&M)": the button that merges the disk's changes into the map, with
// its access letter as Qt's own buttons have theirs.
inline constexpr std::string_view MERGE_BUTTON = "\x93\x9d\x8d\x87(&M)";

// "NAME の変更を取り込みました。競合 N か所: 列 12 行 3, …": the pieces around
// the name, the count and each conflicting cell.
inline constexpr std::string_view MERGED_WARNING_AFTER_NAME =
    "\x20\x82\xcc\x95\xcf\x8d\x58\x82\xf0\x8e\xe6\x82\xe8\x8d\x9e\x82\xdd\x82\xdc\x82\xb5\x82"
    "\xbd\x81\x42\x8b\xa3\x8d\x87\x20";
inline constexpr std::string_view MERGED_WARNING_AFTER_COUNT = "\x20\x82\xa9\x8f\x8a\x3a\x20";
inline constexpr std::string_view COLUMN_WORD = "\x97\xf1\x20";
inline constexpr std::string_view ROW_WORD = "\x20\x8d\x73\x20";

// "コード 37  文字 B": the tooltip of a part in the palette, its code and the
// character that stands for it in a map document, after each word.
inline constexpr std::string_view PART_CODE_WORD = "\x83\x52\x81\x5b\x83\x68\x20";
inline constexpr std::string_view PART_LETTER_WORD = "\x20\x20\x95\xb6\x8e\x9a\x20";

// "メモリが足りません  ": a picture (the tile sheet, a window's) cannot be made
// for lack of memory; the map is kept.
inline constexpr std::string_view NOT_ENOUGH_MEMORY_WARNING =
    "\x83\x81\x83\x82\x83\x8a\x82\xaa\x91\xab\x82\xe8\x82\xdc\x82\xb9\x82\xf1  ";

// "すべてのファイル (*.*)": the last file type of the Open and Save As dialogs.
inline constexpr std::string_view ALL_FILES_FILTER =
    "\x82\xb7\x82\xd7\x82\xc4\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b (*.*)";
