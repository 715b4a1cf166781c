// The editor's reading of the sheet at start-up: a sheet that cannot be used
// is told in one warning and the editor goes on with a blank one; then the map
// is cleared. Apart from the sheet itself, so that kvdtool draws from the
// sheet without the editor's questions and window requests.
#include <string_view>

#include "core/map_grid.h"
#include "win/questions.h"
#include "win/tile_sheet.h"

namespace {

// "pt_edit.bmp を読み込めません  "
constexpr std::string_view SHEET_WARNING =
    "pt_edit.bmp \x82\xf0\x93\xc7\x82\xdd\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1  ";

}  // namespace

void LoadTileSheet(std::string_view path) {
    if (!ReadTileSheet({path, PathKind::Cp932Text}).made) {
        ShowWarning(SHEET_WARNING);
        TileSheet.bitmap = CreateSolidBitmap(SHEET_WIDTH, SHEET_HEIGHT, BLANK_SHEET_COLOUR);
    }
    ClearMap();
}
