// The whole map as tiles or swatches.
#include "win/map_picture.h"

#include "win/sheet_pieces.h"
#include "win/tile_sheet.h"

namespace {

int CellSize(MapPictureKind kind) {
    return kind == MapPictureKind::Tiles ? TILE_SIZE : SWATCH_SIZE;
}

}  // namespace

// The picture is MAP_COLUMNS by MAP_ROWS cells at the kind's cell size, so the tile picture is
// TILE_SIZE / SWATCH_SIZE times wider and taller than the swatch picture of the same map.
PictureSize MapPictureSize(MapPictureKind kind) {
    return {MAP_COLUMNS * CellSize(kind), MAP_ROWS * CellSize(kind)};
}

// Paints every map cell, row by row, with its top-left pixel at (size * column, size * row), so
// cell (2, 1) lands at (2 * size, size). The kind is the same for every cell and only chooses
// between a tile and a swatch.
void PaintMapPicture(Canvas& canvas, const PixelSource& sheet, const MapCodes& map,
                     MapPictureKind kind) {
    const int size = CellSize(kind);
    for (int n = 0; n < MAP_ROWS; ++n) {
        for (int m = 0; m < MAP_COLUMNS; ++m) {
            if (kind == MapPictureKind::Tiles) {
                PaintTile(canvas, sheet, size * m, size * n, MapCell(map, m, n));
            } else {
                PaintSwatch(canvas, sheet, size * m, size * n, MapCell(map, m, n));
            }
        }
    }
}
