// The whole map as tiles or swatches.
#include "picture/map_picture.h"

#include <cstdint>

#include "picture/sheet_pieces.h"
#include "picture/tile_sheet.h"

namespace {

int CellSize(MapPictureKind kind) {
    return kind == MapPictureKind::Tiles ? TILE_SIZE : SWATCH_SIZE;
}

}  // namespace

PictureSize MapPictureSize(MapPictureKind kind) {
    return {MAP_COLUMNS * CellSize(kind), MAP_ROWS * CellSize(kind)};
}

void PaintWholeMap(Canvas& canvas, const PixelSource& sheet, const MapCodes& map,
                   MapPictureKind kind) {
    const int size = CellSize(kind);
    for (int n = 0; n < MAP_ROWS; ++n) {
        const auto codeOf = [&map, n](std::int64_t m) {
            return MapCell(map, static_cast<int>(m), n);
        };
        if (kind == MapPictureKind::Tiles) {
            PaintTileRow(canvas, sheet, 0, size * n, MAP_COLUMNS, codeOf);
        } else {
            PaintSwatchRow(canvas, sheet, 0, size * n, MAP_COLUMNS, codeOf);
        }
    }
}
