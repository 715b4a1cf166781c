// kvdtool: batch work on map documents and pages through the editor's own
// file code. File names are used as the system gives them.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/kvdtool_diff.h"
#include "app/kvdtool_merge.h"
#include "app/kvdtool_render.h"
#include "app/kvdtool_report.h"
#include "app/kvdtool_usage.h"
#include "files/file_presence.h"
#include "formats/line_table.h"
#include "formats/map_cells.h"
#include "formats/map_check.h"
#include "formats/map_document.h"
#include "formats/map_files.h"
#include "formats/page_export.h"
#include "formats/page_import.h"

namespace {

// The text printed for --help, -h and "kvdtool help", on standard output; with no command at all
// it goes to standard error and the status is EXIT_USAGE.
constexpr char TOOL_HELP[] =
    "Usage: kvdtool COMMAND [OPTIONS] FILE...\n"
    "Works on kvdedit's map documents (.kvd) and game pages.\n"
    "\n"
    "Commands:\n"
    "  export MAP.kvd [--template FILE] [--output FILE] [--strict]\n"
    "                      write the map into a page, as the editor's export does\n"
    "  import PAGE [--output FILE]\n"
    "                      read the map out of a page and save it as a map document\n"
    "  resave MAP.kvd [--output FILE]\n"
    "                      load and save a map document in the exact saved form\n"
    "  check FILE...       tell what opening each file would refuse, change or lose\n"
    "  render MAP --output FILE.png|FILE.bmp [--sheet FILE] [--overview] [--size N]\n"
    "                      draw the whole map from a tile sheet into a picture\n"
    "  diff A B [--cells] [--picture FILE.png --sheet FILE [--overview]]\n"
    "                      tell the cells that differ between two maps\n"
    "  cells FILE          one line per cell, for git's textconv\n"
    "  merge BASE OURS THEIRS [--output FILE | --list]\n"
    "                      merge two changes of a map document cell by cell\n"
    "  help [COMMAND]      show this help, or a command's help\n"
    "\n"
    "Options:\n"
    "  --help              show this help, or a command's help after the command\n"
    "  --version           show the version\n"
    "\n"
    "Exit status: 0 success, 1 failure or problems found, 2 wrong usage; diff and\n"
    "merge: 0 no difference or a clean merge, 1 a difference or conflicts, 2 trouble.\n";

// Gives --output when it was given, else the command's default name.
const char* OutputOr(const Arguments& arguments, const char* fallback) {
    return arguments.outputPath != nullptr ? arguments.outputPath : fallback;
}

// Without --output, a file already there under the default name is a level or
// a page made earlier: refused, with how to replace it. True when refused.
bool DefaultOutputTaken(const Arguments& arguments, const char* defaultName) {
    // This runs before anything is read, so a refusal does nothing; a name given with --output is
    // replaced without this check.
    if (arguments.outputPath != nullptr || !FileExists({defaultName, PathKind::NativeBytes})) {
        return false;
    }
    std::fprintf(stderr, "kvdtool: %s: already there; give --output %s to replace it\n",
                 defaultName, defaultName);
    return true;
}

// A template without a marker line gives the whole template followed by the
// map's lines, as the editor's export writes it: worth a word, or with
// --strict a refusal. A template that cannot be read is left to WritePage.
// The standard input can be read only once, by the export itself.
bool TemplateLacksMarker(const char* templatePath) {
    // A template that is the standard stream is not read ahead, since that would leave nothing for
    // the export to read.
    const FilePath path = ToolPath(templatePath);
    if (path.kind == PathKind::StandardStream) {
        return false;
    }
    // The read stops at MAX_TEXT_FILE_BYTES; a failed read or a template over the limit gives
    // false here, so the trouble is told by WritePage and not as a missing marker.
    const FileContent content = ReadFileBytes(path, MAX_TEXT_FILE_BYTES);
    return content.outcome.Succeeded() && !content.exceedsLimit &&
           !FindMarkerLine(content.bytes, INSERT_MARKER);
}

// The steps run in order: the default output is guarded, the map document is read, the template is
// checked, then the page is written, so a map that fails to load ends the run before the template
// is looked at.
int RunExport(const Arguments& arguments) {
    if (DefaultOutputTaken(arguments, PAGE_NAME)) {
        return EXIT_FAILED;
    }
    const MapFileRead document = ReadMapDocument(ToolPath(arguments.files[0]));
    if (!document.outcome.Succeeded()) {
        return ReportOutcome(document.outcome, "map document");
    }
    // The same name goes to the marker check and to WritePage, so both look at the same template.
    const char* templatePath =
        arguments.templatePath != nullptr ? arguments.templatePath : TEMPLATE_NAME;
    if (TemplateLacksMarker(templatePath)) {
        std::fprintf(stderr, "kvdtool: %s: no line starts with \"%s\": %s\n", templatePath,
                     INSERT_MARKER,
                     arguments.strict ? "no page written (--strict)"
                                      : "the map's lines follow the whole template, as the "
                                        "editor's export writes them");
        // Without --strict the message is only a warning, and the page is still written with the
        // map's lines after the whole template.
        if (arguments.strict) {
            return EXIT_FAILED;
        }
    }
    return ReportOutcome(WritePage(ToolPath(templatePath), ToolPath(OutputOr(arguments, PAGE_NAME)),
                                   document.parse.map),
                         "template");
}

// The default map document name is guarded before the page is read, as export guards its default
// page name.
int RunImport(const Arguments& arguments) {
    if (DefaultOutputTaken(arguments, DEFAULT_DOCUMENT)) {
        return EXIT_FAILED;
    }
    const MapFileRead page = ReadPage(ToolPath(arguments.files[0]));
    if (!page.outcome.Succeeded()) {
        return ReportOutcome(page.outcome, "page");
    }
    return ReportOutcome(
        WriteMapDocument(ToolPath(OutputOr(arguments, DEFAULT_DOCUMENT)), page.parse.map), "");
}

// Resave has no guard on a default output, since by default it writes over the document it was
// given; the whole document is read before the write begins.
int RunResave(const Arguments& arguments) {
    const MapFileRead document = ReadMapDocument(ToolPath(arguments.files[0]));
    if (!document.outcome.Succeeded()) {
        return ReportOutcome(document.outcome, "map document");
    }
    return ReportOutcome(
        WriteMapDocument(ToolPath(OutputOr(arguments, arguments.files[0])), document.parse.map),
        "");
}

// A line of 0 means no line is known, and a column of 0 means no column is known, so notes print
// as "map.kvd: text", "map.kvd:12: text" or "map.kvd:12:4: text".
void PrintNote(const char* path, std::size_t line, std::size_t column, const std::string& text) {
    if (line == 0) {
        std::printf("%s: %s\n", path, text.c_str());
    } else if (column == 0) {
        std::printf("%s:%zu: %s\n", path, line, text.c_str());
    } else {
        std::printf("%s:%zu:%zu: %s\n", path, line, column, text.c_str());
    }
}

// Prints what check tells of one file; true when its map opens as spelled.
bool CheckFile(const char* path) {
    const FileCheck check = CheckMapFile(ToolPath(path));
    // With no notes at all the file prints "ok" and passes.
    if (check.notes.empty()) {
        std::printf("%s: ok\n", path);
        return true;
    }
    for (const ParseNote& note : check.notes) {
        PrintNote(path, note.line, note.column, note.text);
    }
    // A file with notes can still pass: the notes are all printed, and OpensAsSpelled alone
    // decides the result.
    return check.OpensAsSpelled();
}

int RunCheck(const Arguments& arguments) {
    // Every file is checked even after one fails, and a single failure makes the whole status
    // EXIT_FAILED.
    int status = EXIT_OK;
    for (const char* path : arguments.files) {
        if (!CheckFile(path)) {
            status = EXIT_FAILED;
        }
    }
    return status;
}

int RunRender(const Arguments& arguments) {
    std::string problem;
    // With --size the format comes from ThumbnailFormatOfName; without it, PictureFormatOfName is
    // used, and it is the only one of the two given problem to fill when the name gives no format.
    const std::optional<PictureFormat> format =
        arguments.size > 0 ? ThumbnailFormatOfName(arguments.outputPath)
                           : PictureFormatOfName(arguments.outputPath, problem);
    // An output name whose format cannot be told is a usage error, given before the map or the
    // sheet is read.
    if (!format) {
        return UsageError("render", problem);
    }
    return RenderMapPicture({arguments.files[0], arguments.sheetPath, arguments.outputPath, *format,
                             arguments.overview ? MapPictureKind::Swatches : MapPictureKind::Tiles,
                             arguments.size});
}

// Only a file that cannot be read fails: git stops a whole log on a textconv
// that fails, so any file that was read is shown, as cells or as it is.
int RunCells(const Arguments& arguments) {
    const char* path = arguments.files[0];
    // The file is read the way the editor's Open reads it. Only a failure at the read step ends
    // the run; a file that was read but does not parse still goes on to FileCellsText.
    const MapFileRead read = ReadAsOpenDoes(path);
    if (read.outcome.failedStep == OperationOutcome::Step::Read) {
        return ReportOutcome(read.outcome, ReadKind(path));
    }
    // IsPageName tells FileCellsText whether the file was taken as a page or as a map document.
    const std::string text = FileCellsText(read, IsPageName(path));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return EXIT_OK;
}

// The file counts in each entry follow its usage line: export, import, resave, render and cells
// take one file, diff two, merge three, and check one or more, up to SIZE_MAX. Diff and merge also
// give EXIT_TROUBLE, which main uses when they fail without a status of their own, since for them
// 1 means a difference or conflicts.
constexpr Command COMMANDS[] = {
    {"export", OPTION_TEMPLATE | OPTION_OUTPUT | OPTION_STRICT, 0, 1, 1,
     "Usage: kvdtool export MAP.kvd [--template FILE] [--output FILE] [--strict]\n"
     "Loads the map document as the editor's Open does and writes the page as its\n"
     "export does: the template's lines with the map's PARAM lines in place of its\n"
     "\"insert_map_data\" line.\n"
     "  --template FILE     the template (default: pelio.kvt)\n"
     "  --output FILE       the page to write (default: game.html, which is never\n"
     "                      replaced: a game.html already there needs --output)\n"
     "  --strict            refuse a template without an \"insert_map_data\" line,\n"
     "                      which otherwise gets the map's lines at its end\n",
     RunExport},
    {"import", OPTION_OUTPUT, 0, 1, 1,
     "Usage: kvdtool import PAGE [--output FILE]\n"
     "Reads the map out of the PARAM lines of a page, as the editor's Open of a page\n"
     "does, and saves it as a map document.\n"
     "  --output FILE       the map document to write (default: map.kvd, which is\n"
     "                      never replaced: a map.kvd already there needs --output)\n",
     RunImport},
    {"resave", OPTION_OUTPUT, 0, 1, 1,
     "Usage: kvdtool resave MAP.kvd [--output FILE]\n"
     "Loads a map document as the editor does and saves it again, which turns any\n"
     "document the editor accepts into the exact saved form.\n"
     "  --output FILE       where to save (default: the document itself)\n",
     RunResave},
    {"check", 0, 0, 1, SIZE_MAX,
     "Usage: kvdtool check FILE...\n"
     "Tells, line by line, what opening each file in the editor would refuse, change\n"
     "or silently lose. A name ending in a lower-case \"l\" is checked as a page, as\n"
     "the editor's Open takes it; any other as a map document. Remarks on what does\n"
     "not change the map (codes a page cannot carry, a name the editor cannot open)\n"
     "are printed too. Exit status 0 when every file opens as it is spelled, 1 when\n"
     "a file does not open or its map would differ.\n",
     RunCheck},
    {"render", OPTION_SHEET | OPTION_OUTPUT | OPTION_OVERVIEW | OPTION_SIZE, OPTION_OUTPUT, 1, 1,
     "Usage: kvdtool render MAP --output FILE.png|FILE.bmp [--sheet FILE] [--overview]\n"
     "                      [--size N]\n"
     "Draws the whole map, 180 x 30 cells, from a tile sheet into a picture, with\n"
     "the editor's own reading of the sheet and its copies of tiles and swatches:\n"
     "5,760 x 960 pixels of 32 x 32 tiles, or with --overview 540 x 90 pixels of the\n"
     "overview's 3 x 3 swatches (without the frame of the view). MAP is read as a\n"
     "page when its name ends in a lower-case \"l\", as the editor's Open takes it;\n"
     "any other as a map document. Needs no display. A map that cannot be read, or\n"
     "a sheet that cannot be used, gives no picture and exit status 1.\n"
     "  --output FILE       the picture to write, PNG or BMP as its name ends (.png,\n"
     "                      .bmp); a file already there is replaced\n"
     "  --sheet FILE        the tile sheet, a BMP picture like pt_edit.bmp (default:\n"
     "                      the sheet the editor takes, the pt_edit.bmp in MAP's\n"
     "                      folder, else the sample installed with kvdedit)\n"
     "  --overview          draw the overview's swatches instead of the tiles\n"
     "  --size N            scale the picture to fit N x N pixels (1 to 16384), its\n"
     "                      proportions kept: a reduced picture smooths each\n"
     "                      pixel's share of the map, an enlarged one keeps every\n"
     "                      pixel a crisp block; written as PNG unless the name\n"
     "                      ends in .bmp, as file managers' thumbnailers name it\n",
     RunRender},
    {"diff", OPTION_CELLS | OPTION_PICTURE | OPTION_SHEET | OPTION_OVERVIEW, 0, 2, 2,
     "Usage: kvdtool diff A B [--cells] [--picture FILE.png --sheet FILE [--overview]]\n"
     "Tells the cells of map B that differ from map A, each read as the editor's Open\n"
     "reads it (a page when its name ends in a lower-case \"l\", else a map document),\n"
     "grouped into rectangles that do not touch:\n"
     "  columns 12-15, rows 3-4: 6 of 8 cells changed\n"
     "  --cells             one line per changed cell instead, column,row old -> new:\n"
     "                      12,3: k -> .\n"
     "  --picture FILE      also draw B as render does, unchanged cells at half\n"
     "                      brightness and each changed cell framed (PNG or BMP, as\n"
     "                      the name ends)\n"
     "  --sheet FILE        the tile sheet for the picture\n"
     "  --overview          the picture at 3 x 3 pixels a cell\n"
     "Exit status, as diff(1): 0 no difference, 1 different, 2 trouble (a file that\n"
     "cannot be read or written, or wrong usage).\n",
     RunDiff, EXIT_TROUBLE},
    {"cells", 0, 0, 1, 1,
     "Usage: kvdtool cells FILE\n"
     "Prints the map, read as the editor's Open reads it, as one line per cell,\n"
     "\"column,row character\", row by row from the top and each row from the left.\n"
     "As git's textconv for maps, git diff and git log -p show the changed cells:\n"
     "  git config diff.kvd.textconv 'kvdtool cells'\n"
     "A file that is not a whole map (a git LFS pointer, an empty file, a file over\n"
     "16 MiB, a document with rows missing or cells check says load as code 0) is\n"
     "printed as one line that tells why, starting \"kvdtool cells:\", then its own\n"
     "lines as they are (the first 16 MiB), so that git never stops on it. Exit\n"
     "status 0, or 1 for a file that cannot be read at all.\n",
     RunCells},
    {"merge", OPTION_OUTPUT | OPTION_LIST, 0, 3, 3,
     "Usage: kvdtool merge BASE OURS THEIRS [--output FILE | --list]\n"
     "Merges two changes of a map document cell by cell: a cell changed on one side\n"
     "takes that side, the same change on both sides is taken once, and different\n"
     "changes are conflicts that keep OURS and are printed:\n"
     "  conflict at 12,3: base k, ours m, theirs n\n"
     "The three are read as map documents whatever their names, and each must be a\n"
     "whole map: one with rows missing, or with cells check says load as code 0, is\n"
     "refused with the cause and nothing is written. An empty BASE, which git gives\n"
     "when both sides added the file, is the empty map. The merge is written\n"
     "as the editor saves a document, over OURS unless --output names another file,\n"
     "which makes it git's merge driver:\n"
     "  git config merge.kvd.driver 'kvdtool merge %O %A %B --output %A'\n"
     "  --output FILE       where to write the merge (default: OURS)\n"
     "  --list              print the conflicts alone and write nothing; after a git\n"
     "                      merge, from git's stages: git show :1:map.kvd >base.kvd,\n"
     "                      :2: for OURS, :3: for THEIRS\n"
     "Exit status: 0 clean, 1 conflicts (the merge is still written, unless --list),\n"
     "2 trouble (an input refused or not read, the merge not written).\n",
     RunMerge, EXIT_TROUBLE},
};

// A linear search over COMMANDS by exact name; nullptr for a name that is not there.
const Command* FindCommand(std::string_view name) {
    for (const Command& command : COMMANDS) {
        if (name == command.name) {
            return &command;
        }
    }
    return nullptr;
}

int UnknownCommand(const char* name) {
    std::fprintf(stderr, "kvdtool: unknown command '%s'\nTry 'kvdtool --help'.\n", name);
    return EXIT_USAGE;
}

// "kvdtool help" and "kvdtool help COMMAND", as --help.
int RunHelp(int argc, char** argv) {
    // An argc of 2 is "kvdtool help" alone. An unknown command is reported before extra arguments
    // are checked, so "help bogus x" reports the unknown command.
    if (argc == 2) {
        std::fputs(TOOL_HELP, stdout);
        return EXIT_OK;
    }
    const Command* command = FindCommand(argv[2]);
    if (command == nullptr) {
        return UnknownCommand(argv[2]);
    }
    if (argc > 3) {
        std::fprintf(stderr, "kvdtool: help: takes one command; unexpected '%s'\n", argv[3]);
        return EXIT_USAGE;
    }
    std::fputs(command->help, stdout);
    return EXIT_OK;
}

// --help, -h and --version are looked for only as the first argument here; after a command name,
// ParseArguments reads them.
int RunTool(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(TOOL_HELP, stderr);
        return EXIT_USAGE;
    }
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h") {
        std::fputs(TOOL_HELP, stdout);
        return EXIT_OK;
    }
    if (first == "--version") {
        std::printf("kvdtool %s\n", KVD_VERSION);
        return EXIT_OK;
    }
    if (first == "help") {
        return RunHelp(argc, argv);
    }
    const Command* command = FindCommand(first);
    if (command == nullptr) {
        return UnknownCommand(argv[1]);
    }
    Arguments arguments;
    // A status other than EXIT_OK from the parse is returned as it is, and the command does not
    // run.
    const int status = ParseArguments(*command, argc, argv, arguments);
    if (status != EXIT_OK) {
        return status;
    }
    // Once the arguments parse, --help after a command prints that command's help instead of
    // running it.
    if (arguments.help) {
        std::fputs(command->help, stdout);
        return EXIT_OK;
    }
    return command->run(arguments);
}

}  // namespace

int main(int argc, char** argv) {
    // The command is looked up before RunTool runs, so the failure status is known even when
    // RunTool ends by throwing; with no command, or an unknown one, it is EXIT_FAILED.
    const Command* command = argc >= 2 ? FindCommand(argv[1]) : nullptr;
    const int failed = command != nullptr ? command->failureStatus : EXIT_FAILED;
    int status = EXIT_OK;
    try {
        status = RunTool(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("kvdtool: Not enough memory\n", stderr);
        return failed;
    }
    // What could not be printed was not told: as much a failure as a file not
    // written, and no difference was told either.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "kvdtool: cannot write the standard output: %s\n",
                     std::strerror(errno));
        // A status other than EXIT_OK and EXIT_FAILED already reports trouble, so it is kept.
        // EXIT_OK or EXIT_FAILED becomes the command's failure status: a diff that found a
        // difference but could not print it gives EXIT_TROUBLE.
        return status != EXIT_OK && status != EXIT_FAILED ? status : failed;
    }
    return status;
}
