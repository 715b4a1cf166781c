// kvdtool render: a picture of the whole map, drawn from a tile sheet, and
// the steps of it that other commands share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/map_grid.h"
#include "picture/map_picture.h"
#include "picture/picture_file.h"

// The format a picture's file name asks for by its ending (.png or .bmp, in
// any case); nothing, with the reason in problem, for any other name.
std::optional<PictureFormat> PictureFormatOfName(std::string_view path, std::string& problem);

// The format of a thumbnail's file: BMP for a name ending in .bmp (in any
// case), else PNG, the format of thumbnails, whatever temporary name a file
// manager gives it.
PictureFormat ThumbnailFormatOfName(std::string_view path);

// The map drawn from the sheet with the editor's own sheet reading and piece
// copies, for the picture file at outputPath: at its own size, or with size
// scaled to fit size x size (FitInSquare, PictureScaler); nothing, after
// telling why, when the sheet cannot be used or the picture cannot be made.
std::optional<PixelImage> DrawMapFromSheet(const MapCodes& map, const char* sheetPath,
                                           MapPictureKind kind, const char* outputPath,
                                           int size = 0);

// Encodes and writes the picture; gives kvdtool's exit status and tells a failure.
int WritePicture(const PixelImage& picture, PictureFormat format, const char* outputPath);

struct RenderRequest {
    const char* mapPath;
    // nullptr: the sheet the editor draws the map with (SheetFileOfFolder).
    const char* sheetPath;
    const char* outputPath;
    PictureFormat format;
    MapPictureKind kind;
    int size;  // 0: the picture at its own size
};

// Draws the map at mapPath, read as Open reads it, from the sheet into a
// picture at outputPath, tiles or the overview's swatches; gives kvdtool's
// exit status and tells a failure, after which no picture is written.
int RenderMapPicture(const RenderRequest& request);
