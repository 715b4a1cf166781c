/*
 * The picture options are checked before either map is read; then both maps are read, ChangedCells
 * compares them, and the changes are printed one per cell or grouped into rectangles. When
 * --picture is given, the second map is also drawn with its changes marked. The status is EXIT_OK
 * with no changes, EXIT_FAILED with some, and EXIT_TROUBLE when a map cannot be read or the
 * picture cannot be drawn or written.
 */
#include "app/kvdtool_diff.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/kvdtool_render.h"
#include "app/kvdtool_report.h"
#include "core/map_diff.h"
#include "picture/change_picture.h"

namespace {

// With --cells each change is printed alone; otherwise GroupChanges joins the changes into
// rectangles first.
void PrintChanges(const std::vector<CellChange>& changes, bool eachCell) {
    if (eachCell) {
        for (const CellChange& change : changes) {
            std::printf("%s\n", DescribeChange(change).c_str());
        }
        return;
    }
    for (const ChangeArea& area : GroupChanges(changes)) {
        std::printf("%s\n", DescribeArea(area).c_str());
    }
}

// The second map as render draws it, unchanged cells dimmed and changed ones
// framed; kvdtool's exit status of writing it.
int WriteChangePicture(const MapCodes& after, const std::vector<CellChange>& changes,
                       const Arguments& arguments, PictureFormat format) {
    const MapPictureKind kind =
        arguments.overview ? MapPictureKind::Swatches : MapPictureKind::Tiles;
    std::optional<PixelImage> picture =
        DrawMapFromSheet(after, arguments.sheetPath, kind, arguments.picturePath);
    if (!picture) {
        return EXIT_TROUBLE;
    }
    // The pixels per cell are the picture's width over MAP_COLUMNS. With 180 columns, that is
    // 5,760 / 180 = 32 for tiles and 540 / 180 = 3 for swatches.
    MarkChangedCells(*picture, changes, MapPictureSize(kind).width / MAP_COLUMNS);
    // A failed write becomes EXIT_TROUBLE, since EXIT_FAILED would read as "the maps differ".
    return WritePicture(*picture, format, arguments.picturePath) == EXIT_OK ? EXIT_OK
                                                                            : EXIT_TROUBLE;
}

}  // namespace

int RunDiff(const Arguments& arguments) {
    std::optional<PictureFormat> format;
    if (arguments.picturePath != nullptr) {
        std::string problem;
        format = PictureFormatOfName(arguments.picturePath, problem);
        if (!format) {
            return UsageError("diff", problem);
        }
        if (arguments.sheetPath == nullptr) {
            return UsageError("diff", "--picture needs a tile sheet (--sheet FILE)");
        }
    } else if (arguments.sheetPath != nullptr || arguments.overview) {
        return UsageError("diff", "--sheet and --overview go with --picture FILE");
    }
    const std::optional<MapCodes> before = ReadMapOrReport(arguments.files[0]);
    if (!before) {
        return EXIT_TROUBLE;
    }
    const std::optional<MapCodes> after = ReadMapOrReport(arguments.files[1]);
    if (!after) {
        return EXIT_TROUBLE;
    }
    const std::vector<CellChange> changes = ChangedCells(*before, *after);
    PrintChanges(changes, arguments.cells);
    // The changes are already printed when the picture is drawn, so a failed picture still leaves
    // them on standard output, but the status becomes EXIT_TROUBLE and no longer tells whether the
    // maps differ.
    if (format) {
        if (const int status = WriteChangePicture(*after, changes, arguments, *format);
            status != EXIT_OK) {
            return status;
        }
    }
    return changes.empty() ? EXIT_OK : EXIT_FAILED;
}
