// kvdtool: batch work on map documents and pages through the editor's own
// file code. File names are used as the system gives them.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/kvdtool_render.h"
#include "app/kvdtool_warning.h"
#include "formats/map_check.h"
#include "formats/map_document.h"
#include "formats/page_export.h"
#include "formats/page_import.h"

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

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
    bool help = false;
};

FilePath Native(const char* path) {
    return {path, PathKind::NativeBytes};
}

bool LoadDocument(const char* path) {
    ToolReadPath = path;
    ToolReadKind = ToolFileKind::MapDocument;
    return LoadMapDocumentFrom(Native(path));
}

int RunExport(const Arguments& arguments) {
    if (!LoadDocument(arguments.files[0])) {
        return EXIT_FAILED;
    }
    ToolReadPath = arguments.templatePath;
    ToolReadKind = ToolFileKind::Template;
    ToolWritePath = arguments.outputPath != nullptr ? arguments.outputPath : PAGE_NAME;
    return ExportPageWith(Native(ToolReadPath), Native(ToolWritePath)) ? EXIT_OK : EXIT_FAILED;
}

int RunImport(const Arguments& arguments) {
    ToolReadPath = arguments.files[0];
    ToolReadKind = ToolFileKind::Page;
    if (!ImportPageFrom(Native(ToolReadPath))) {
        return EXIT_FAILED;
    }
    ToolWritePath = arguments.outputPath != nullptr ? arguments.outputPath : "map.kvd";
    return SaveMapDocumentTo(Native(ToolWritePath)) ? EXIT_OK : EXIT_FAILED;
}

int RunResave(const Arguments& arguments) {
    if (!LoadDocument(arguments.files[0])) {
        return EXIT_FAILED;
    }
    ToolWritePath = arguments.outputPath != nullptr ? arguments.outputPath : arguments.files[0];
    return SaveMapDocumentTo(Native(ToolWritePath)) ? EXIT_OK : EXIT_FAILED;
}

int RunCheck(const Arguments& arguments) {
    int status = EXIT_OK;
    for (const char* path : arguments.files) {
        const std::vector<CheckFinding> findings =
            IsPageName(path) ? CheckPage(Native(path)) : CheckMapDocument(Native(path));
        if (findings.empty()) {
            std::printf("%s: ok\n", path);
        }
        for (const CheckFinding& finding : findings) {
            if (finding.line == 0) {
                std::printf("%s: %s\n", path, finding.text.c_str());
            } else if (finding.column == 0) {
                std::printf("%s:%d: %s\n", path, finding.line, finding.text.c_str());
            } else {
                std::printf("%s:%d:%d: %s\n", path, finding.line, finding.column,
                            finding.text.c_str());
            }
            status = EXIT_FAILED;
        }
    }
    return status;
}

struct Command {
    const char* name;
    bool takesTemplate;
    bool takesOutput;
    bool takesSeveralFiles;
    const char* help;
    int (*run)(const Arguments& arguments);
};

constexpr Command COMMANDS[] = {
    {"export", true, true, false,
     "Usage: kvdtool export MAP.kvd [--template FILE] [--output FILE]\n"
     "Loads the map document as the editor's Open does and writes the page as its\n"
     "export does: the template's lines with the map's PARAM lines in place of its\n"
     "\"insert_map_data\" line.\n"
     "  --template FILE     the template (default: pelio.kvt)\n"
     "  --output FILE       the page to write (default: game.html)\n",
     RunExport},
    {"import", false, true, false,
     "Usage: kvdtool import PAGE [--output FILE]\n"
     "Reads the map out of the PARAM lines of a page, as the editor's Open of a page\n"
     "does, and saves it as a map document.\n"
     "  --output FILE       the map document to write (default: map.kvd)\n",
     RunImport},
    {"resave", false, true, false,
     "Usage: kvdtool resave MAP.kvd [--output FILE]\n"
     "Loads a map document as the editor does and saves it again, which turns any\n"
     "document the editor accepts into the exact saved form.\n"
     "  --output FILE       where to save (default: the document itself)\n",
     RunResave},
    {"check", false, false, true,
     "Usage: kvdtool check FILE...\n"
     "Tells, line by line, what opening each file in the editor would refuse, change\n"
     "or silently lose. A name ending in a lower-case \"l\" is checked as a page, as\n"
     "the editor's Open takes it; any other as a map document. Exit status 0 when\n"
     "every file is clean, 1 when something was found.\n",
     RunCheck},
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
    if (!command.takesSeveralFiles && arguments.files.size() > 1) {
        return UsageError(command,
                          "takes one file; unexpected '" + std::string(arguments.files[1]) + "'");
    }
    return EXIT_OK;
}

}  // namespace

int main(int argc, char** argv) {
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
    // render takes options of its own, and parses them itself.
    if (first == "render") {
        return RunRenderCommand(argc, argv);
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
