// kvdtool render: the map drawn from a tile sheet with the editor's own sheet
// reading and piece copies onto a picture in memory, no window and no display
// needed, then saved as a PNG or BMP picture.
#include "app/kvdtool_render.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/kvdtool_report.h"
#include "files/file_io.h"
#include "formats/sheet_file.h"
#include "picture/canvas.h"
#include "picture/picture_scaling.h"
#include "picture/tile_sheet.h"

namespace {

// A FileOutcome whose only set cause is NotEnoughMemory. A failure to draw or encode in memory
// then goes through the same reporting as a failed file operation.
FileOutcome LackOfMemory() {
    FileOutcome outcome;
    outcome.cause = FileCause::NotEnoughMemory;
    return outcome;
}

// kvdtool's exit status of making the picture file at outputPath, told as a
// write: a picture that could not be drawn or encoded for lack of memory is
// a file that could not be written for that cause.
int ReportPictureFile(const char* outputPath, const FileOutcome& file) {
    // failedStep and path are set only on failure; on success ReportOutcome returns EXIT_OK and
    // prints nothing. readKind is empty because no file is read in this step.
    OperationOutcome written;
    written.file = file;
    if (!file.Succeeded()) {
        written.failedStep = OperationOutcome::Step::Write;
        written.path = outputPath;
    }
    return ReportOutcome(written, "");
}

// Prints one line and returns an empty optional when the sheet cannot be used. The cause is picked
// in order: a file failure, then lack of memory, then a bad planes count, then any other BMP
// problem.
std::optional<PixelImage> LoadSheet(const char* path) {
    SheetReading reading = ReadTileSheet(ToolPath(path));
    if (!reading.sheet) {
        const std::string cause =
            !reading.file.Succeeded() ? DescribeFileOutcome(reading.file)
            : reading.OutOfMemory()   ? DescribeFileOutcome(LackOfMemory())
            : reading.problem == BmpProblem::Planes
                ? "not a picture the editor can draw from: its number of planes (biPlanes) must "
                  "be 1"
                : "not a picture the editor can draw from: it must be an uncompressed BMP file "
                  "of 1, 4, 8, 16, 24 or 32 bits per pixel";
        std::fprintf(stderr, "kvdtool: %s: cannot use the tile sheet: %s\n", path, cause.c_str());
    }
    // Moving out of a failed reading gives the empty optional, so both outcomes share this return.
    return std::move(reading.sheet);
}

// Each byte goes through unsigned char before std::tolower, since a negative char value, as in
// non-ASCII bytes of a name, is not a valid argument to it.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char byte) { return static_cast<char>(std::tolower(byte)); });
    return lower;
}

}  // namespace

// Matching is on the lower-cased name, so "Map.PNG" gives Png. "x.jpeg" gives nothing with the
// JPEG reason, and "map" gives nothing with the general reason. problem is only written on
// failure.
std::optional<PictureFormat> PictureFormatOfName(std::string_view path, std::string& problem) {
    const std::string lower = LowerCase(path);
    if (lower.ends_with(".png")) {
        return PictureFormat::Png;
    }
    if (lower.ends_with(".bmp")) {
        return PictureFormat::Bmp;
    }
    problem = Quoted(path) + ": " +
              (lower.ends_with(".jpg") || lower.ends_with(".jpeg")
                   ? "JPEG blurs the edges of pixel art; name the picture .png or .bmp"
                   : "cannot tell the picture's format from its name; name it .png or .bmp");
    return std::nullopt;
}

// There is no failure case: "thumb.BMP" gives Bmp, and any other name, even one with no ending,
// gives Png.
PictureFormat ThumbnailFormatOfName(std::string_view path) {
    return LowerCase(path).ends_with(".bmp") ? PictureFormat::Bmp : PictureFormat::Png;
}

std::optional<PixelImage> DrawMapFromSheet(const MapCodes& map, const char* sheetPath,
                                           MapPictureKind kind, const char* outputPath, int size) {
    // LoadSheet has already told why, so nothing more is reported here.
    const std::optional<PixelImage> sheet = LoadSheet(sheetPath);
    if (!sheet) {
        return std::nullopt;
    }
    const PictureSize whole = MapPictureSize(kind);
    std::optional<PixelImage> picture;
    // With a size, the scaler paints straight into a picture that fits the size-by-size square.
    // Without one, a black picture of the full size is made and the whole map is painted onto it
    // through a Canvas.
    if (size > 0) {
        picture = PaintScaledMap(sheet->Source(), map, kind, FitInSquare(whole, size));
    } else if ((picture = MakePixelImage(whole.width, whole.height, RgbColour(0, 0, 0)))) {
        Canvas canvas(picture->Plane());
        PaintWholeMap(canvas, sheet->Source(), map, kind);
    }
    // Either branch can fail to make a picture, and both are told as lack of memory for the output
    // file. The caller turns the empty result into EXIT_FAILED.
    if (!picture) {
        ReportPictureFile(outputPath, LackOfMemory());
    }
    return picture;
}

int WritePicture(const PixelImage& picture, PictureFormat format, const char* outputPath) {
    // An encoding that gives nothing is told as lack of memory; otherwise the outcome of writing
    // the whole byte string is reported.
    const std::optional<std::string> bytes = EncodePicture(picture, format);
    return ReportPictureFile(outputPath,
                             bytes ? WriteFileWhole(ToolPath(outputPath), *bytes) : LackOfMemory());
}

int RenderMapPicture(const RenderRequest& request) {
    const std::optional<MapCodes> map = ReadMapOrReport(request.mapPath);
    if (!map) {
        return EXIT_FAILED;
    }
    const char* sheetPath = request.sheetPath;
    // Declared outside the if so that sheetPath, which may point into chosen.path, stays valid
    // until the drawing is done.
    SheetFile chosen;
    if (sheetPath == nullptr) {
        chosen = SheetFileOfFolder(FolderOfFile(request.mapPath));
        sheetPath = chosen.path.c_str();
    }
    // A --sheet value cannot be empty because ParseArguments refuses empty file names. So an empty
    // path here can only come from SheetFileOfFolder finding no sheet.
    if (*sheetPath == '\0') {
        std::fprintf(stderr,
                     "kvdtool: %s: no tile sheet: none in the map's folder, and the installed "
                     "sample cannot be found; give one with --sheet FILE\n",
                     request.mapPath);
        return EXIT_FAILED;
    }
    const std::optional<PixelImage> picture =
        DrawMapFromSheet(*map, sheetPath, request.kind, request.outputPath, request.size);
    // Drawing failures are already reported, so only the status is given here; no picture file is
    // written.
    return picture ? WritePicture(*picture, request.format, request.outputPath) : EXIT_FAILED;
}
