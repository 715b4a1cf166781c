// The tile sheet's file: the start folder's or the installed sample, then
// each folder that a file dialog enters.
#include "gui/sheet_source.h"

#include <optional>
#include <utility>

#include "core/edit_commands.h"
#include "formats/sheet_file.h"
#include "gui/file_dialog.h"
#include "gui/native_name.h"
#include "gui/questions.h"
#include "gui/window_view.h"
#include "picture/tile_sheet.h"
#include "res/texts.h"

namespace {

// The sheet, or nothing after its one warning.
std::optional<PixelImage> ReadSheetOrWarn(EditorSession& session, std::string_view path) {
    // A reading without a sheet is warned of once, naming the lack of memory when that was the
    // cause.
    SheetReading reading = ReadTileSheet({NativeNameOrEmpty(path)});
    if (!reading.sheet) {
        ShowWarning(session, reading.OutOfMemory() ? NOT_ENOUGH_MEMORY_WARNING : SHEET_WARNING);
    }
    // After a failed read this is empty, and the caller falls back as it chooses.
    return std::move(reading.sheet);
}

// A missing sheet becomes the blank one; should it still hold nothing, value_or stores an empty
// PixelImage.
void ClearMapWithSheet(EditorSession& session, std::optional<PixelImage> sheet) {
    if (!sheet) {
        sheet = BlankTileSheet();
    }
    session.sheet = std::move(sheet).value_or(PixelImage());
    // The map is cleared through a view of the session so that the windows show the cleared map.
    WindowView view(session);
    ClearMap(session.document.Editing(), view);
}

// Views that are gone or hidden are skipped; only visible ones repaint with the new sheet.
void RepaintAll(const EditorWindows& windows) {
    for (ClientArea* area :
         {windows.mainView.data(), windows.partsView.data(), windows.overviewView.data()}) {
        if (area != nullptr && area->isVisible()) {
            area->PaintAll();
        }
    }
}

}  // namespace

void LoadSheetAndClearMap(EditorSession& session, std::string_view path) {
    ClearMapWithSheet(session, ReadSheetOrWarn(session, path));
}

void LoadStartSheetAndClearMap(EditorSession& session) {
    // The start folder is recorded first, so that FollowSheetToCurrentFolder changes nothing until
    // a dialog enters another folder.
    session.sheetFolder = CurrentFolder().value_or("");
    const SheetFile file = SheetFileOfFolder("");
    // A sheet found outside the folder, the installed sample, is tried without a warning; when the
    // folder has its own, or the sample cannot be read, the folder's sheet is read with warnings.
    if (!file.inFolder && !file.path.empty()) {
        SheetReading reading = ReadTileSheet({file.path});
        if (reading.sheet) {
            ClearMapWithSheet(session, std::move(reading.sheet));
            return;
        }
    }
    LoadSheetAndClearMap(session, SHEET_NAME);
}

void FollowSheetToCurrentFolder(EditorSession& session) {
    std::string folder = CurrentFolder().value_or("");
    // The folder is recorded before looking for a sheet there, so a folder without one is not
    // looked at again until another is entered.
    if (folder == session.sheetFolder) {
        return;
    }
    session.sheetFolder = std::move(folder);
    if (!SheetFileOfFolder("").inFolder) {
        return;
    }
    // The map is kept: only the sheet changes and the views repaint; a failed read keeps the sheet
    // shown.
    if (std::optional<PixelImage> sheet = ReadSheetOrWarn(session, SHEET_NAME)) {
        session.sheet = std::move(*sheet);
        RepaintAll(session.windows);
    }
}
