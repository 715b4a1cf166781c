// A picture of the whole map with its changes picked out, worked on the
// picture's pixels alone: every unchanged cell dimmed to half its brightness,
// every changed cell as drawn inside a frame of the selection colour.
#pragma once

#include <vector>

#include "core/map_diff.h"
#include "picture/pixel_image.h"

// The frame's width in pixels inside a cell of cellSize pixels: 2 for the
// 32-pixel tiles, 1 for the overview's 3-pixel swatches.
int ChangeFrameWidth(int cellSize);

// The picture holds the map's cell (c, r) at pixels cellSize * c and
// cellSize * r on; pixels beyond the map's cells count as unchanged.
void MarkChangedCells(PixelImage& picture, const std::vector<CellChange>& changes, int cellSize);
