// Map documents and game pages as the tests write them by hand, apart from
// the code that writes them: the saved header with its rows, and the export's
// PARAM lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/map_grid.h"

// The five lines before the rows of a saved document.
inline const std::string DOCUMENT_HEADER = "systemtype = vokkel\n\nmaptype = pelio\n\nmapdata =\n";

using CellCode = std::function<TileCode(int column, int row)>;

// The alphabet characters of count cells of a row, from column first on.
std::string RowCharacters(const CellCode& code, int row, int first = 0, int count = MAP_COLUMNS);

// The header, then each row and a line feed.
std::string DocumentWithRows(const std::vector<std::string>& rows);

// The saved document of the map whose cells code gives.
std::string DocumentOf(const CellCode& code);

// One PARAM element as the export writes it: every value starts at position 29.
std::string ParamElement(int stripe, int row, std::string_view value);

// tagLine, the 90 PARAM lines of the map whose cells code gives, then "</HTML>".
std::string PageOf(const CellCode& code, std::string_view tagLine = "<HTML>");
