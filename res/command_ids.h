// Command ids of the main menu, beside the menu's data (menu.cpp). The core
// only reports whether the edit commands apply; the windows gray the Edit
// items by these ids.
#pragma once

#include <array>

inline constexpr int IDM_EXIT = 105;
inline constexpr int IDM_PARTS_WINDOW = 130;
inline constexpr int IDM_NEW = 132;
inline constexpr int IDM_OPEN = 133;
inline constexpr int IDM_SAVE_AS = 134;
inline constexpr int IDM_EXPORT_PAGE = 135;
inline constexpr int IDM_COPY = 136;
inline constexpr int IDM_PASTE = 137;
inline constexpr int IDM_OVERVIEW_WINDOW = 138;
inline constexpr int IDM_SAVE = 142;
inline constexpr int IDM_FILL = 144;
inline constexpr int IDM_UNDO = 145;
inline constexpr int IDM_REDO = 146;
// A merge's additions: each side for the conflicts in the mark, and the conflicts window.
inline constexpr int IDM_TAKE_OURS = 147;
inline constexpr int IDM_TAKE_THEIRS = 148;
inline constexpr int IDM_TAKE_BASE = 149;
inline constexpr int IDM_CONFLICTS_WINDOW = 150;

// The Edit items, in menu order: grayed while nothing is marked, enabled by
// the marking of a cell or a range.
inline constexpr std::array<int, 3> EDIT_ITEM_IDS = {IDM_FILL, IDM_COPY, IDM_PASTE};

// The items that take a side for the conflicts in the mark: enabled only
// while the marked cell or range holds one.
inline constexpr std::array<int, 3> TAKE_SIDE_ITEM_IDS = {IDM_TAKE_OURS, IDM_TAKE_THEIRS,
                                                          IDM_TAKE_BASE};
