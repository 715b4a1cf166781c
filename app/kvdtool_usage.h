// kvdtool's command line: the commands, the options each takes, and the one
// parse of a command's arguments with its usage errors.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/kvdtool_report.h"

// The options a command may take, as bits.
enum CommandOption : unsigned {
    OPTION_TEMPLATE = 1u << 0,  // --template FILE
    OPTION_OUTPUT = 1u << 1,    // --output FILE
    OPTION_SHEET = 1u << 2,     // --sheet FILE
    OPTION_OVERVIEW = 1u << 3,  // --overview
    OPTION_STRICT = 1u << 4,    // --strict
    OPTION_PICTURE = 1u << 5,   // --picture FILE
    OPTION_CELLS = 1u << 6,     // --cells
    OPTION_SIZE = 1u << 7,      // --size N
    OPTION_LIST = 1u << 8,      // --list
};

// The largest --size: the longest side a picture may have, as a sheet's.
inline constexpr int MAX_PICTURE_SIDE = 16384;

struct Arguments {
    std::vector<const char*> files;
    const char* templatePath = nullptr;
    const char* outputPath = nullptr;
    const char* sheetPath = nullptr;
    const char* picturePath = nullptr;
    int size = 0;  // --size, 0 when not given
    bool overview = false;
    bool strict = false;
    bool cells = false;
    bool list = false;
    bool help = false;
};

struct Command {
    const char* name;
    unsigned options;          // the options it takes
    unsigned requiredOptions;  // those it cannot do without
    std::size_t minFiles;
    std::size_t maxFiles;
    const char* help;
    int (*run)(const Arguments& arguments);
    // The status of a failure, out of memory or an output that cannot be
    // written included: diff and merge give 1 for a difference or a conflict.
    int failureStatus = EXIT_FAILED;
};

// Prints "kvdtool: COMMAND: message" and where help is found; gives the exit
// status of wrong usage.
int UsageError(const char* commandName, const std::string& message);

// Reads the arguments after the command's name: files, the command's options
// given once each with a value that is not empty (a whole number from 1 to
// MAX_PICTURE_SIDE for --size), and --help. Gives EXIT_OK
// when they suit the command, or tells the first fault and gives EXIT_USAGE.
int ParseArguments(const Command& command, int argc, char** argv, Arguments& arguments);
