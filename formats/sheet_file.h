// Which tile sheet a map is drawn with, one rule for the editor and for
// kvdtool: a pt_edit.bmp in the map's folder, else the sample installed with
// the programs.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view SHEET_NAME = "pt_edit.bmp";

struct SheetFile {
    // The folder has a pt_edit.bmp of its own: anything of that name, so that
    // a sheet there that cannot be read is told, never passed over.
    bool inFolder = false;
    // That file, or the installed sample, in the system's bytes; empty when
    // the folder has none and the programs' own folder cannot be found.
    std::string path;
};

// The sheet for the maps in folder: "" for the current folder, any other
// folder with its final "/".
SheetFile SheetFileOfFolder(std::string_view folder);

// The folder of a map's file name as SheetFileOfFolder takes it: all up to
// its last "/", or "" for a name without one (the standard input's "-" too).
std::string_view FolderOfFile(std::string_view file);
