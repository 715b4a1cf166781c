// The editor's four file operations on a map, on code page 932 paths: each
// runs one operation of map_files.h and gives which of the editor's three
// warnings its failure calls for, with the outcome that tells which file
// failed and why. Nothing is shown here, and a failure leaves every file as
// it was. The outcome names the files by their code page 932 paths; the
// editor's converter gives the names the system takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/map_grid.h"
#include "formats/map_files.h"

// The longest path the editor takes, in code page 932 bytes.
inline constexpr std::size_t MAX_EDITOR_PATH_BYTES = 255;

enum class FileWarning {
    None,
    FileMissing,  // a file to read is missing or cannot be read
    WrongFormat,  // a file lacks a line the format needs, or is larger than the formats read
    WriteFailed,  // a file could not be written; the old one is kept
};

// What an operation reads, which a read that failed names.
enum class ReadKind { MapDocument, Page, Template };

struct EditorFileResult {
    FileWarning warning = FileWarning::None;
    OperationOutcome outcome;  // which file failed, at which step, and why
    ReadKind read = ReadKind::MapDocument;
    bool Done() const { return warning == FileWarning::None; }
};

// What a read gives: the warning, or the map when it was read, with the hash
// of the bytes it was read from (files/file_identity.h).
struct EditorMapRead : EditorFileResult {
    MapCodes map{};
    std::uint64_t contentHash = 0;
};

// How the editor's code page 932 paths become the system's names: the native
// name, or the empty name, which files/ refuses as unusable, for a path that
// cannot be converted exactly. The editor hands in its converter
// (gui/native_name.h); formats/ converts no text itself.
using NativeNameOf = std::string (*)(std::string_view path);

// The whole map written as a map document to path.
EditorFileResult SaveMapDocument(std::string_view path, const MapCodes& map, NativeNameOf native);

// The map of the map document, or of the page, at path.
EditorMapRead LoadMapDocument(std::string_view path, NativeNameOf native);
EditorMapRead ImportPage(std::string_view path, NativeNameOf native);

// Reads "pelio.kvt" and writes "game.html", both in folder (the current
// folder when empty).
EditorFileResult ExportPage(const MapCodes& map, std::string_view folder, NativeNameOf native);
