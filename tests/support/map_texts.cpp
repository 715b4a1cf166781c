// Documents and pages built from cell codes for tests.
#include "tests/support/map_texts.h"

#include "formats/page_export.h"

std::string RowCharacters(const CellCode& code, int row, int first, int count) {
    std::string text;
    for (int column = first; column < first + count; ++column) {
        // The TileCode that code gives for the cell is used as the index into CodeAlphabet.
        text += CodeAlphabet[code(column, row)];
    }
    return text;
}

std::string DocumentWithRows(const std::vector<std::string>& rows) {
    std::string text = DOCUMENT_HEADER;
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}

std::string DocumentOf(const CellCode& code) {
    std::vector<std::string> rows;
    // Every row from 0 to MAP_ROWS - 1 is written in order, each at full width.
    for (int row = 0; row < MAP_ROWS; ++row) {
        rows.push_back(RowCharacters(code, row));
    }
    return DocumentWithRows(rows);
}

std::string ParamElement(int stripe, int row, std::string_view value) {
    // Two spaces after a one-digit row and one space after a two-digit row keep VALUE at the same
    // column for every row.
    return "<PARAM NAME=\"map" + std::to_string(stripe) + "-" + std::to_string(row) + "\"" +
           (row < 10 ? "  " : " ") + "VALUE=\"" + std::string(value) + "\">";
}

std::string PageOf(const CellCode& code, std::string_view tagLine) {
    std::string text = std::string(tagLine) + "\n";
    // All rows of stripe 0 come before stripe 1. Stripe s holds columns STRIPE_COLUMNS * s through
    // STRIPE_COLUMNS * s + STRIPE_COLUMNS - 1 of each row.
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            text +=
                ParamElement(stripe, row,
                             RowCharacters(code, row, STRIPE_COLUMNS * stripe, STRIPE_COLUMNS)) +
                "\n";
        }
    }
    return text + "</HTML>\n";
}
