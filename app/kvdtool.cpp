// kvdtool: batch work on map documents and pages through the editor's own
// file code. File names are used as the system gives them.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/kvdtool_render.h"
#include "app/kvdtool_report.h"
#include "formats/map_check.h"
#include "formats/map_files.h"
#include "formats/page_export.h"

namespace {

constexpr char TOOL_HELP[] =
    "Usage: kvdtool COMMAND [OPTIONS] FILE...\n"
    "Works on kvdedit's map documents (.kvd) and game pages.\n"
    "\n"
    "Commands:\n"
    "  export MAP.kvd [--template FILE] [--output FILE]\n"
    "                      write the map into a page, as the editor's export does\n"
    "  import PAGE [--output FILE]\n"
    "                      read the map out of a page and save it as a map document\n"
    "  resave MAP.kvd [--output FILE]\n"
    "                      load and save a map document in the exact saved form\n"
    "  check FILE...       tell what opening each file would refuse, change or lose\n"
    "  render MAP --sheet FILE --output FILE.png [--overview]\n"
    "                      draw the whole map from a tile sheet into a PNG picture\n"
    "\n"
    "Options:\n"
    "  --help              show this help, or a command's help after the command\n"
    "  --version           show the version\n"
    "\n"
    "Exit status: 0 success, 1 failure or problems found, 2 wrong usage.\n";

struct Arguments {
    std::vector<const char*> files;
    const char* templatePath = TEMPLATE_NAME;
    const char* outputPath = nullptr;
    const char* sheetPath = nullptr;
    bool overview = false;
    bool help = false;
};

const char* OutputOr(const Arguments& arguments, const char* fallback) {
    return arguments.outputPath != nullptr ? arguments.outputPath : fallback;
}

int RunExport(const Arguments& arguments) {
    const MapFileRead document = ReadMapDocument(ToolPath(arguments.files[0]));
    if (!document.outcome.Succeeded()) {
        return ReportOutcome(document.outcome, "map document");
    }
    return ReportOutcome(WritePage(ToolPath(arguments.templatePath),
                                   ToolPath(OutputOr(arguments, PAGE_NAME)), document.parse.map),
                         "template");
}

int RunImport(const Arguments& arguments) {
    const MapFileRead page = ReadPage(ToolPath(arguments.files[0]));
    if (!page.outcome.Succeeded()) {
        return ReportOutcome(page.outcome, "page");
    }
    return ReportOutcome(WriteMapDocument(ToolPath(OutputOr(arguments, "map.kvd")), page.parse.map),
                         "");
}

int RunResave(const Arguments& arguments) {
    const MapFileRead document = ReadMapDocument(ToolPath(arguments.files[0]));
    if (!document.outcome.Succeeded()) {
        return ReportOutcome(document.outcome, "map document");
    }
    return ReportOutcome(
        WriteMapDocument(ToolPath(OutputOr(arguments, arguments.files[0])), document.parse.map),
        "");
}

void PrintNote(const char* path, std::size_t line, std::size_t column, const std::string& text) {
    if (line == 0) {
        std::printf("%s: %s\n", path, text.c_str());
    } else if (column == 0) {
        std::printf("%s:%zu: %s\n", path, line, text.c_str());
    } else {
        std::printf("%s:%zu:%zu: %s\n", path, line, column, text.c_str());
    }
}

// Prints what check tells of one file; true when it opens unchanged.
bool CheckFile(const char* path) {
    const FileCheck check = CheckMapFile(ToolPath(path));
    if (check.notes.empty()) {
        std::printf("%s: ok\n", path);
        return true;
    }
    for (const ParseNote& note : check.notes) {
        PrintNote(path, note.line, note.column, note.text);
    }
    return false;
}

int RunCheck(const Arguments& arguments) {
    int status = EXIT_OK;
    for (const char* path : arguments.files) {
        if (!CheckFile(path)) {
            status = EXIT_FAILED;
        }
    }
    return status;
}

int RunRender(const Arguments& arguments) {
    return RenderMapPicture(arguments.files[0], arguments.sheetPath, arguments.outputPath,
                            arguments.overview);
}

struct Command {
    const char* name;
    bool takesTemplate;
    bool takesOutput;
    bool takesSeveralFiles;
    // --sheet FILE and --overview; the sheet and the output are then required.
    bool draws;
    const char* help;
    int (*run)(const Arguments& arguments);
};

constexpr Command COMMANDS[] = {
    {"export", true, true, false, false,
     "Usage: kvdtool export MAP.kvd [--template FILE] [--output FILE]\n"
     "Loads the map document as the editor's Open does and writes the page as its\n"
     "export does: the template's lines with the map's PARAM lines in place of its\n"
     "\"insert_map_data\" line.\n"
     "  --template FILE     the template (default: pelio.kvt)\n"
     "  --output FILE       the page to write (default: game.html)\n",
     RunExport},
    {"import", false, true, false, false,
     "Usage: kvdtool import PAGE [--output FILE]\n"
     "Reads the map out of the PARAM lines of a page, as the editor's Open of a page\n"
     "does, and saves it as a map document.\n"
     "  --output FILE       the map document to write (default: map.kvd)\n",
     RunImport},
    {"resave", false, true, false, false,
     "Usage: kvdtool resave MAP.kvd [--output FILE]\n"
     "Loads a map document as the editor does and saves it again, which turns any\n"
     "document the editor accepts into the exact saved form.\n"
     "  --output FILE       where to save (default: the document itself)\n",
     RunResave},
    {"check", false, false, true, false,
     "Usage: kvdtool check FILE...\n"
     "Tells, line by line, what opening each file in the editor would refuse, change\n"
     "or silently lose. A name ending in a lower-case \"l\" is checked as a page, as\n"
     "the editor's Open takes it; any other as a map document. Exit status 0 when\n"
     "every file is clean, 1 when something was found.\n",
     RunCheck},
    {"render", false, true, false, true,
     "Usage: kvdtool render MAP --sheet FILE --output FILE.png [--overview]\n"
     "Draws the whole map, 180 x 30 cells, from a tile sheet into a PNG picture, with\n"
     "the editor's own reading of the sheet and its copies of tiles and swatches:\n"
     "5,760 x 960 pixels of 32 x 32 tiles, or with --overview 540 x 90 pixels of the\n"
     "overview's 3 x 3 swatches (without the frame of the view). MAP is read as a\n"
     "page when its name ends in a lower-case \"l\", as the editor's Open takes it;\n"
     "any other as a map document. Needs no display.\n"
     "  --sheet FILE        the tile sheet, a BMP picture like pt_edit.bmp\n"
     "  --output FILE.png   the picture to write; a file already there is replaced\n"
     "  --overview          draw the overview's swatches instead of the tiles\n",
     RunRender},
};

int UsageError(const Command& command, const std::string& message) {
    std::fprintf(stderr, "kvdtool: %s: %s\nTry 'kvdtool %s --help'.\n", command.name,
                 message.c_str(), command.name);
    return EXIT_USAGE;
}

// Takes "--name VALUE" or "--name=VALUE" at argv[index]; gives the value, or
// nothing when argv[index] is not that option.
const char* OptionValue(int argc, char** argv, int& index, const char* name) {
    const std::string_view argument = argv[index];
    const std::string_view option = name;
    if (argument == option && index + 1 < argc) {
        return argv[++index];
    }
    if (argument.size() > option.size() && argument.substr(0, option.size()) == option &&
        argument[option.size()] == '=') {
        return argv[index] + option.size() + 1;
    }
    return nullptr;
}

// Gives EXIT_OK when the arguments suit the command.
int ParseArguments(const Command& command, int argc, char** argv, Arguments& arguments) {
    bool optionsEnded = false;
    for (int index = 2; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            arguments.files.push_back(argv[index]);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            arguments.help = true;
        } else if (const char* value = command.takesTemplate
                                           ? OptionValue(argc, argv, index, "--template")
                                           : nullptr) {
            arguments.templatePath = value;
        } else if (const char* output =
                       command.takesOutput ? OptionValue(argc, argv, index, "--output") : nullptr) {
            arguments.outputPath = output;
        } else if (const char* sheet =
                       command.draws ? OptionValue(argc, argv, index, "--sheet") : nullptr) {
            arguments.sheetPath = sheet;
        } else if (command.draws && argument == "--overview") {
            arguments.overview = true;
        } else {
            return UsageError(command, "unknown option, or option without its value: '" +
                                           std::string(argument) + "'");
        }
    }
    if (arguments.help) {
        return EXIT_OK;
    }
    if (arguments.files.empty()) {
        return UsageError(command, "no file given");
    }
    if (command.draws && arguments.sheetPath == nullptr) {
        return UsageError(command, "no tile sheet given (--sheet FILE)");
    }
    if (command.draws && arguments.outputPath == nullptr) {
        return UsageError(command, "no picture to write given (--output FILE.png)");
    }
    if (!command.takesSeveralFiles && arguments.files.size() > 1) {
        return UsageError(command,
                          "takes one file; unexpected '" + std::string(arguments.files[1]) + "'");
    }
    return EXIT_OK;
}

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
    for (const Command& command : COMMANDS) {
        if (first == command.name) {
            Arguments arguments;
            const int status = ParseArguments(command, argc, argv, arguments);
            if (status != EXIT_OK) {
                return status;
            }
            if (arguments.help) {
                std::fputs(command.help, stdout);
                return EXIT_OK;
            }
            return command.run(arguments);
        }
    }
    std::fprintf(stderr, "kvdtool: unknown command '%s'\nTry 'kvdtool --help'.\n", argv[1]);
    return EXIT_USAGE;
}

}  // namespace

int main(int argc, char** argv) {
    int status = EXIT_OK;
    try {
        status = RunTool(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("kvdtool: not enough memory\n", stderr);
        return EXIT_FAILED;
    }
    // What could not be printed was not told: as much a failure as a file not written.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "kvdtool: cannot write the standard output: %s\n",
                     std::strerror(errno));
        return status != EXIT_OK ? status : EXIT_FAILED;
    }
    return status;
}
