// Cells and parts told by their numbers.
#include "gui/cell_texts.h"

#include "res/texts.h"

namespace {

// Between the pieces of one line, as between a part's code and its character.
constexpr std::string_view GAP = "  ";

// Appended piece by piece: GCC 12 at -O3 warns falsely of an overlap in
// "\n" + std::string (its bug 105329).
std::string SideLine(std::string_view side, TileCode code) {
    std::string line("\n");
    line += side;
    line += GAP;
    line += PartCodeText(code);
    return line;
}

}  // namespace

std::string CellPlaceText(CellPosition cell) {
    return std::string(COLUMN_WORD) + std::to_string(cell.column) + std::string(ROW_WORD) +
           std::to_string(cell.row);
}

std::string PartCodeText(TileCode code) {
    std::string text(PART_CODE_WORD);
    text += std::to_string(code);
    text += PART_LETTER_WORD;
    text += CodeAlphabet[code];
    return text;
}

std::string CellToolTipText(const Editor& editor, CellPosition cell) {
    std::string text = CellPlaceText(cell) + std::string(GAP) +
                       PartCodeText(MapCell(editor.map, cell.column, cell.row));
    if (const CellConflict* conflict = editor.conflicts.At(cell)) {
        text += SideLine(CONFLICT_BASE_WORD, conflict->base);
        text += SideLine(CONFLICT_OURS_WORD, conflict->ours);
        text += SideLine(CONFLICT_THEIRS_WORD, conflict->theirs);
    }
    return text;
}
