// The editor's four file operations on a map: each runs one operation of
// map_files.h and gives which of the editor's three warnings its failure
// calls for, with the outcome that tells which file failed and why. Nothing
// is shown here, and a failure leaves every file as it was. Each file comes
// as the system names it and as the editor shows it (code page 932), both
// given by the caller, so that nothing here converts a name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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
// of the bytes it was read from (files/file_identity.h), the file as it stood
// when they were read, and the first note on cells that the text does not
// spell (which load as code 0), if any.
struct EditorMapRead : EditorFileResult {
    MapCodes map{};
    std::uint64_t contentHash = 0;
    std::optional<FileStamp> stamp{};
    std::optional<ParseNote> loss{};
};

// The whole map written as a map document.
EditorFileResult SaveMapDocument(MapFile file, const MapCodes& map);

// What the editor takes of a map file that map_files.h read: the warning of
// its failure, or the map with its hash, stamp and first loss.
EditorMapRead EditorReadOf(const MapFileRead& read, ReadKind kind);

// The map of the map document, or of the page.
EditorMapRead LoadMapDocument(MapFile file);
EditorMapRead ImportPage(MapFile file);

// Reads the template and writes the page from it.
EditorFileResult ExportPage(const MapCodes& map, MapFile templateFile, MapFile page);
