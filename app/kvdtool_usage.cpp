// The one parse of a kvdtool command's arguments and its usage errors.
#include "app/kvdtool_usage.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/kvdtool_report.h"

namespace {

// One row per option that takes a file. The member pointer lets a single loop in TakeOption store
// any of them into Arguments, and what feeds the missing-required-option error in ParseArguments.
struct ValueOption {
    CommandOption bit;
    const char* name;
    const char* what;  // for the usage error of a missing option
    const char* Arguments::*value;
};

// most is the upper bound handed to NumberFrom, so each number option carries its own range.
struct NumberOption {
    CommandOption bit;
    const char* name;
    int most;
    int Arguments::*value;
};

struct FlagOption {
    CommandOption bit;
    const char* name;
    bool Arguments::*flag;
};

constexpr ValueOption VALUE_OPTIONS[] = {
    {OPTION_TEMPLATE, "--template", "no template given", &Arguments::templatePath},
    {OPTION_OUTPUT, "--output", "no file to write given", &Arguments::outputPath},
    {OPTION_SHEET, "--sheet", "no tile sheet given", &Arguments::sheetPath},
    {OPTION_PICTURE, "--picture", "no picture to write given", &Arguments::picturePath},
};

constexpr NumberOption NUMBER_OPTIONS[] = {
    {OPTION_SIZE, "--size", MAX_PICTURE_SIDE, &Arguments::size},
};

constexpr FlagOption FLAG_OPTIONS[] = {
    {OPTION_OVERVIEW, "--overview", &Arguments::overview},
    {OPTION_STRICT, "--strict", &Arguments::strict},
    {OPTION_CELLS, "--cells", &Arguments::cells},
    {OPTION_LIST, "--list", &Arguments::list},
};

// Whether argv[index] is the option, as "--name VALUE" or "--name=VALUE",
// and its value (nothing when none follows); index moves past a value taken.
struct OptionMatch {
    // A match with a null value means the option was the last argument, which is different from a
    // present but empty "--name=" value.
    bool matches = false;
    const char* value = nullptr;
};

// "--size 64" takes the next argument and advances index past it; "--size=64" points into the same
// argument and leaves index alone. "--sizes" does not match, because the character after the name
// must be '='.
OptionMatch MatchValueOption(int argc, char** argv, int& index, std::string_view name) {
    const std::string_view argument = argv[index];
    if (argument == name) {
        return {true, index + 1 < argc ? argv[++index] : nullptr};
    }
    if (argument.starts_with(name) && argument.size() > name.size() &&
        argument[name.size()] == '=') {
        return {true, argv[index] + name.size() + 1};
    }
    return {};
}

// The whole number that text spells in decimal digits alone, if it is from 1
// to most.
std::optional<int> NumberFrom(std::string_view text, int most) {
    // std::from_chars accepts a leading minus for int, so '-' is refused by hand. Examples: "64"
    // with most 16384 gives 64, "0" fails the lower bound, "12px" stops before the end, and "+5"
    // is a from_chars error.
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || text[0] == '-' || error != std::errc() || stop != end || number < 1 ||
        number > most) {
        return std::nullopt;
    }
    return number;
}

// EXIT_OK when argv[index] is one of the command's options, taken into
// arguments; otherwise tells why not and gives EXIT_USAGE.
int TakeOption(const Command& command, int argc, char** argv, int& index, Arguments& arguments,
               unsigned& given) {
    // Number options are tried first, then file options, then flags, each only if its bit is in
    // command.options. An option the command does not take falls through to "unknown option".
    const std::string_view argument = argv[index];
    for (const NumberOption& option : NUMBER_OPTIONS) {
        if ((command.options & option.bit) == 0) {
            continue;
        }
        const OptionMatch match = MatchValueOption(argc, argv, index, option.name);
        if (!match.matches) {
            continue;
        }
        // An option with no value at the end gives the message without the ", not '...'" part.
        const std::optional<int> number =
            match.value != nullptr ? NumberFrom(match.value, option.most) : std::nullopt;
        if (!number) {
            return UsageError(
                command.name,
                Quoted(option.name) + " needs a whole number from 1 to " +
                    std::to_string(option.most) + " after it" +
                    (match.value != nullptr ? ", not " + Quoted(match.value) : std::string()));
        }
        // The value is checked before the repeat, so in "--size 5 --size x" the bad number is
        // reported, not the repeat.
        if ((given & option.bit) != 0) {
            return UsageError(command.name, Quoted(option.name) + " is given twice");
        }
        given |= option.bit;
        arguments.*option.value = *number;
        return EXIT_OK;
    }
    for (const ValueOption& option : VALUE_OPTIONS) {
        if ((command.options & option.bit) == 0) {
            continue;
        }
        const OptionMatch match = MatchValueOption(argc, argv, index, option.name);
        if (!match.matches) {
            continue;
        }
        if (match.value == nullptr) {
            return UsageError(command.name, Quoted(option.name) + " needs a file after it");
        }
        // "--output=" matches with an empty value and lands here.
        if (*match.value == '\0') {
            return UsageError(command.name,
                              Quoted(option.name) + " needs a file name, not an empty one");
        }
        if ((given & option.bit) != 0) {
            return UsageError(command.name, Quoted(option.name) + " is given twice");
        }
        given |= option.bit;
        arguments.*option.value = match.value;
        return EXIT_OK;
    }
    // Flags match only their exact spelling, so "--list=yes" is an unknown option.
    for (const FlagOption& option : FLAG_OPTIONS) {
        if ((command.options & option.bit) != 0 && argument == option.name) {
            if ((given & option.bit) != 0) {
                return UsageError(command.name, Quoted(option.name) + " is given twice");
            }
            given |= option.bit;
            arguments.*option.flag = true;
            return EXIT_OK;
        }
    }
    return UsageError(command.name, "unknown option " + Quoted(argument));
}

// Counts zero to three are given in words; anything larger is "more".
const char* CountText(std::size_t count) {
    static const char* const NUMBERS[] = {"no", "one", "two", "three"};
    return count < std::size(NUMBERS) ? NUMBERS[count] : "more";
}

int CheckFileCount(const Command& command, const Arguments& arguments) {
    const std::size_t count = arguments.files.size();
    // No files at all is reported first, whatever minFiles is.
    if (count == 0) {
        return UsageError(command.name, "no file given");
    }
    if (count < command.minFiles) {
        // With minFiles 3 and two files, this reads "takes three files; only two given".
        return UsageError(command.name, std::string("takes ") + CountText(command.minFiles) +
                                            " files; only " + CountText(count) + " given");
    }
    if (count > command.maxFiles) {
        const bool options =
            (command.options & (OPTION_SHEET | OPTION_OUTPUT | OPTION_PICTURE)) != 0;
        // Names the first surplus file, files[maxFiles], and adds a hint only when the command
        // takes a file through an option.
        return UsageError(command.name,
                          std::string("takes ") + CountText(command.maxFiles) +
                              (command.maxFiles == 1 ? " file" : " files") + "; unexpected " +
                              Quoted(arguments.files[command.maxFiles]) +
                              (options ? " (other files are given with their options)" : ""));
    }
    return EXIT_OK;
}

}  // namespace

// Prints the fault and a help hint as two lines, and always returns EXIT_USAGE so callers can
// return it directly.
int UsageError(const char* commandName, const std::string& message) {
    std::fprintf(stderr, "kvdtool: %s: %s\nTry 'kvdtool %s --help'.\n", commandName,
                 message.c_str(), commandName);
    return EXIT_USAGE;
}

int ParseArguments(const Command& command, int argc, char** argv, Arguments& arguments) {
    bool optionsEnded = false;
    unsigned given = 0;
    // Starts at 2 because argv[0] is the program and argv[1] is the command's name. TakeOption may
    // advance index past a value it consumed.
    for (int index = 2; index < argc; ++index) {
        const std::string_view argument = argv[index];
        // A lone "-" is shorter than two characters, so it is a file; ToolPath later reads it as
        // the standard stream. After "--", everything is a file.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            arguments.files.push_back(argv[index]);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            arguments.help = true;
        } else if (const int status = TakeOption(command, argc, argv, index, arguments, given);
                   status != EXIT_OK) {
            return status;
        }
    }
    // --help skips the file-count and required-option checks. A bad option still stops the loop
    // before this point, wherever it sits relative to --help.
    if (arguments.help) {
        return EXIT_OK;
    }
    if (const int status = CheckFileCount(command, arguments); status != EXIT_OK) {
        return status;
    }
    // Only file options can be required, and they are checked after the file count, so a count
    // error is reported first.
    for (const ValueOption& option : VALUE_OPTIONS) {
        if ((command.requiredOptions & option.bit) != 0 && (given & option.bit) == 0) {
            return UsageError(command.name,
                              std::string(option.what) + " (" + option.name + " FILE)");
        }
    }
    return EXIT_OK;
}
