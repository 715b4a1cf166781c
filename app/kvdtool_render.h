// kvdtool render: a PNG picture of the whole map, drawn from a tile sheet.
#pragma once

// Draws the map at mapPath (a page when its name ends in a lower-case "l",
// else a map document) from the sheet into a PNG at outputPath, tiles or the
// overview's swatches; gives kvdtool's exit status and tells a failure.
int RenderMapPicture(const char* mapPath, const char* sheetPath, const char* outputPath,
                     bool overview);
