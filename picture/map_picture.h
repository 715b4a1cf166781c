// The whole map drawn from the sheet with the views' own piece
// copies: every cell as its tile, as in the main view, or as its swatch, as in
// the overview (without the view frame).
#pragma once

#include <optional>

#include "core/map_grid.h"
#include "picture/canvas.h"
#include "picture/pixel_image.h"

enum class MapPictureKind { Tiles, Swatches };

// 5,760 x 960 pixels of tiles, or 540 x 90 of swatches.
PictureSize MapPictureSize(MapPictureKind kind);

// Every cell of map, row by row, with the map's top-left cell at (0, 0).
void PaintWholeMap(Canvas& canvas, const PixelSource& sheet, const MapCodes& map,
                   MapPictureKind kind);

// The same picture scaled to size as PictureScaler scales it, drawn a row of
// cells at a time, so that the picture at its own size (22 MB of tiles) is
// never made; nothing without memory.
std::optional<PixelImage> PaintScaledMap(const PixelSource& sheet, const MapCodes& map,
                                         MapPictureKind kind, PictureSize size);
