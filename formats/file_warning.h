// The warnings of the file operations, as the editor shows them: code page 932
// text, each ending in two blanks.
#pragma once

// "ファイルがありません  ": a file to read is missing or cannot be read.
inline constexpr char MSG_FILE_MISSING[] =
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x20\x20";

// "ファイルのフォーマットが違います  ": a file lacks a line the format needs, or
// is larger than the formats read.
inline constexpr char MSG_WRONG_FORMAT[] =
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x83\x74\x83\x48\x81\x5b\x83\x7d\x83\x62\x83\x67"
    "\x82\xaa\x88\xe1\x82\xa2\x82\xdc\x82\xb7\x20\x20";

// "ファイルに書き込めません  ": a file could not be written; the old one is kept.
inline constexpr char MSG_WRITE_FAILED[] =
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xc9\x8f\x91\x82\xab\x8d\x9e\x82\xdf\x82\xdc\x82\xb9"
    "\x82\xf1\x20\x20";
