#include "res/command_ids.h"
#include "res/resources.h"

namespace {

constexpr MenuItemTemplate SEPARATOR{nullptr, 0, false};
constexpr MenuItemTemplate CONFLICTS_SEPARATOR{nullptr, 0, false, true};

constexpr MenuItemTemplate FILE_ITEMS[] = {
    {"\x90V\x8bK\x8d\xec\x90\xac(&N)", IDM_NEW, false},                 // 新規作成(&N)
    {"\x8aJ\x82\xad(&O)", IDM_OPEN, false},                             // 開く(&O)
    {"\x8f\xe3\x8f\x91\x82\xab\x95\xdb\x91\xb6(&S)", IDM_SAVE, false},  // 上書き保存(&S)
    {"\x96\xbc\x91O\x82\xf0\x95t\x82\xaf\x82\xc4\x95\xdb\x91\xb6(&A)", IDM_SAVE_AS,
     false},  // 名前を付けて保存(&A)
    SEPARATOR,
    {"\x82g\x82s\x82l\x82k\x8fo\x97\xcd(&H)", IDM_EXPORT_PAGE, false},  // ＨＴＭＬ出力(&H)
    SEPARATOR,
    {"\x8fI\x97\xb9(&X)", IDM_EXIT, false},  // 終了(&X)
};

// Grayed until a cell or a range is marked; undo and redo until there is a
// step to take; a side of the conflicts until the mark holds one.
constexpr MenuItemTemplate EDIT_ITEMS[] = {
    {"\x93h\x82\xe8\x82\xc2\x82\xd4\x82\xb7(&N)", IDM_FILL, true},  // 塗りつぶす(&N)
    {"\x83R\x83s\x81[(&C)", IDM_COPY, true},                        // コピー(&C)
    {"\x93\x5c\x82\xe8\x95t\x82\xaf(&P)", IDM_PASTE, true},         // 貼り付け(&P)
    SEPARATOR,
    {"\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)", IDM_UNDO, true},  // 元に戻す(&U)
    {"\x82\xe2\x82\xe8\x92\xbc\x82\xb5(&R)", IDM_REDO, true},  // やり直し(&R)
    CONFLICTS_SEPARATOR,
    // 自分の変更を採用(&O)
    {"\x8e\xa9\x95\xaa\x82\xcc\x95\xcf\x8d\x58\x82\xf0\x8d\xcc\x97\x70(&O)", IDM_TAKE_OURS, true,
     true},
    // 相手の変更を採用(&T)
    {"\x91\x8a\x8e\xe8\x82\xcc\x95\xcf\x8d\x58\x82\xf0\x8d\xcc\x97\x70(&T)", IDM_TAKE_THEIRS, true,
     true},
    // 共通の元を採用(&B)
    {"\x8b\xa4\x92\xca\x82\xcc\x8c\xb3\x82\xf0\x8d\xcc\x97\x70(&B)", IDM_TAKE_BASE, true, true},
};

constexpr MenuItemTemplate VIEW_ITEMS[] = {
    // パーツ選択ウインドウ(&P)
    {"\x83p\x81[\x83\x63\x91I\x91\xf0\x83\x45\x83\x43\x83\x93\x83h\x83\x45(&P)", IDM_PARTS_WINDOW,
     false},
    // 全体表示ウインドウ(&Z)
    {"\x91S\x91\xcc\x95\x5c\x8e\xa6\x83\x45\x83\x43\x83\x93\x83h\x83\x45(&Z)", IDM_OVERVIEW_WINDOW,
     false},
    // 競合一覧ウインドウ(&K)
    {"\x8b\xa3\x8d\x87\x88\xea\x97\x97\x83\x45\x83\x43\x83\x93\x83\x68\x83\x45(&K)",
     IDM_CONFLICTS_WINDOW, false, true},
};

constexpr MenuPopupTemplate POPUPS[] = {
    {"\x83t\x83@\x83\x43\x83\x8b(&F)", FILE_ITEMS},  // ファイル(&F)
    {"\x95\xd2\x8fW(&E)", EDIT_ITEMS},               // 編集(&E)
    {"\x95\x5c\x8e\xa6(&V)", VIEW_ITEMS},            // 表示(&V)
};

}  // namespace

const MenuTemplate MainMenu{POPUPS};
