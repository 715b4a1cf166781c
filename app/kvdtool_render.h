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

// The map drawn from the sheet with the editor's own sheet reading and piece
// copies, for the picture file at outputPath; nothing, after telling why,
// when the sheet cannot be used or the picture cannot be made.
std::optional<PixelImage> DrawMapFromSheet(const MapCodes& map, const char* sheetPath,
                                           MapPictureKind kind, const char* outputPath);

// Encodes and writes the picture; gives kvdtool's exit status and tells a failure.
int WritePicture(const PixelImage& picture, PictureFormat format, const char* outputPath);

// Draws the map at mapPath, read as Open reads it, from the sheet into a
// picture at outputPath in the given format, tiles or the overview's
// swatches; gives kvdtool's exit status and tells a failure.
int RenderMapPicture(const char* mapPath, const char* sheetPath, const char* outputPath,
                     PictureFormat format, bool overview);
