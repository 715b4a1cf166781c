// The texts that tell a map cell and a part by their numbers: "列 12 行 3",
// "コード 37  文字 B", and the tooltip of a main view's cell, which for a
// merge's conflict adds its three parts. Code page 932.
#pragma once

#include <string>

#include "core/editor.h"
#include "core/map_grid.h"

// "列 12 行 3"
std::string CellPlaceText(CellPosition cell);

// "コード 37  文字 B": the code, and the character a map document writes for it.
std::string PartCodeText(TileCode code);

// "列 12 行 3  コード 37  文字 B", and for a conflict a line for each of its
// base, ours and theirs: "共通の元  コード 5  文字 e".
std::string CellToolTipText(const Editor& editor, CellPosition cell);
