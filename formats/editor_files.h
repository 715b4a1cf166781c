// The editor's four file operations on a map, on code page 932 paths: each
// runs one operation of map_files.h and gives the one warning the editor
// shows when it failed, with the details kvdtool would tell. Nothing is
// shown here, and a failure leaves every file as it was.
#pragma once

#include <string>
#include <string_view>

#include "core/map_grid.h"

struct EditorFileResult {
    const char* warning = nullptr;  // one of the texts of file_warning.h; none when done
    std::string details;            // the file's name and the cause, as kvdtool tells them
    bool Done() const { return warning == nullptr; }
};

// What a read gives: the warning, or the map when it was read.
struct EditorMapRead : EditorFileResult {
    MapCodes map{};
};

// The whole map written as a map document to path.
EditorFileResult SaveMapDocument(std::string_view path, const MapCodes& map);

// The map of the map document, or of the page, at path.
EditorMapRead LoadMapDocument(std::string_view path);
EditorMapRead ImportPage(std::string_view path);

// Reads "pelio.kvt" and writes "game.html", both in folder (the current
// folder when empty).
EditorFileResult ExportPage(const MapCodes& map, std::string_view folder);
