// The whole map as tiles or swatches.
#include "picture/map_picture.h"

#include <cstdint>
#include <utility>

#include "picture/picture_scaling.h"

#include "picture/sheet_pieces.h"
#include "picture/tile_sheet.h"

namespace {

int CellSize(MapPictureKind kind) {
    return kind == MapPictureKind::Tiles ? TILE_SIZE : SWATCH_SIZE;
}

// Row n of the map's cells with its top edge at top.
void PaintMapRow(Canvas& canvas, const PixelSource& sheet, const MapCodes& map, MapPictureKind kind,
                 int n, int top) {
    const auto codeOf = [&map, n](std::int64_t m) { return MapCell(map, static_cast<int>(m), n); };
    if (kind == MapPictureKind::Tiles) {
        PaintTileRow(canvas, sheet, 0, top, MAP_COLUMNS, codeOf);
    } else {
        PaintSwatchRow(canvas, sheet, 0, top, MAP_COLUMNS, codeOf);
    }
}

}  // namespace

PictureSize MapPictureSize(MapPictureKind kind) {
    return {MAP_COLUMNS * CellSize(kind), MAP_ROWS * CellSize(kind)};
}

void PaintWholeMap(Canvas& canvas, const PixelSource& sheet, const MapCodes& map,
                   MapPictureKind kind) {
    for (int n = 0; n < MAP_ROWS; ++n) {
        PaintMapRow(canvas, sheet, map, kind, n, CellSize(kind) * n);
    }
}

std::optional<PixelImage> PaintScaledMap(const PixelSource& sheet, const MapCodes& map,
                                         MapPictureKind kind, PictureSize size) {
    const PictureSize whole = MapPictureSize(kind);
    std::optional<PictureScaler> scaler = PictureScaler::Make(whole, size);
    std::optional<PixelImage> strip = MakePixelImage(whole.width, CellSize(kind), 0);
    if (!scaler || !strip) {
        return std::nullopt;
    }
    // Every piece lies inside the sheet, which is at least the blank sheet's
    // size, so each row of cells covers the whole strip.
    for (int n = 0; n < MAP_ROWS; ++n) {
        Canvas canvas(strip->Plane());
        PaintMapRow(canvas, sheet, map, kind, n, 0);
        for (int y = 0; y < strip->Height(); ++y) {
            scaler->TakeRow(strip->Row(y));
        }
    }
    return std::move(scaler->Picture());
}
