// The file operations on maps: read a file and parse it, or render a map and
// write it. Each gives an outcome that tells which file failed, at which step,
// and why: the system's cause for a read or a write, the format problem for a
// file that was read but cannot be used.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_io.h"
#include "formats/map_parse.h"

struct OperationOutcome {
    enum class Step { Done, Read, Format, Write };

    Step failedStep = Step::Done;
    std::string path;  // the shown name of the file that failed
    FileOutcome file;  // for Read and Write; for a write done, the file written
    FormatProblem format = FormatProblem::None;  // for Format

    bool Succeeded() const { return failedStep == Step::Done; }
};

// A file of a map operation: the name the system takes, and the name that
// the outcome gives it. They differ only for the editor's files, whose names
// it shows in code page 932; a name given in the system's bytes is shown as
// it stands.
struct MapFile {
    MapFile(FilePath file) : path(file), shownName(file.text) {}
    MapFile(FilePath file, std::string_view name) : path(file), shownName(name) {}

    FilePath path;
    std::string_view shownName;
};

// What reading a map file gives: the outcome, and when it succeeded the parse
// with the map and its notes.
struct MapFileRead {
    OperationOutcome outcome;
    MapParse parse;
    // The file's bytes, at most MAX_TEXT_FILE_BYTES of them, whenever it could
    // be read: what is left to show of a file that is no map.
    std::string text;
    // The file as it stood when its bytes were read; nothing for a stream.
    std::optional<FileStamp> stamp;
};

MapFileRead ReadMapDocument(MapFile file);
MapFileRead ReadPage(MapFile file);

OperationOutcome WriteMapDocument(MapFile file, const MapCodes& map);

// The failure in plain words, naming the file, what was being done and why,
// e.g. "map.kvd: cannot write it: Permission denied; the old file, if any, is
// kept"; readKind ("map document", "template", ...) names a file that was
// read. Empty for an outcome that succeeded.
std::string DescribeOutcome(const OperationOutcome& outcome, std::string_view readKind);

// Reads the template, then writes the page; the template may be the page itself.
OperationOutcome WritePage(MapFile templateFile, MapFile page, const MapCodes& map);
