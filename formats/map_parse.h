// What reading a map out of a document or a page gives: the map, or why the
// editor refuses the text; and notes, made as the text is read, on every cell
// that reading turns into code 0 and on whatever else it changes or ignores.
// kvdtool's check prints the notes; the editor only takes the map.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/map_grid.h"

enum class FormatProblem {
    None,
    TooLarge,
    NoMaptypeLine,
    NoMapdataLine,
    NoPageTag,
    // An export that would write a page larger than any reader takes.
    PageTooLarge,
};

// The problem in plain English, for kvdtool.
const char* DescribeFormatProblem(FormatProblem problem);

// What the text says the file is not, and why it is refused: problem's own
// words, which name the kind except for a file too large to be read at all.
std::string DescribeNotAMap(FormatProblem problem, bool page);

// What a note tells of the map that the parse gives.
enum class NoteEffect {
    // The map keeps the text as spelled; worth knowing all the same, such as
    // codes that only an exported page loses.
    Remark,
    // The map differs from the text: bytes ignored, a value read from elsewhere.
    ChangesMap,
    // Cells that the text does not spell with a tile code, which load as code
    // 0: the text is not a whole map.
    LosesCells,
};

// How a text loses cells, so that a reader can say it in its own words.
enum class CellLoss {
    None,
    // Lines that git writes into a file whose merge it left unfinished.
    ConflictMarkers,
    MissingRows,
    ShortRow,
    NotATileCode,
    Other,
};

struct ParseNote {
    std::size_t line;    // from 1; 0 when the note concerns the whole file
    std::size_t column;  // from 1; 0 when it concerns the whole line
    std::string text;
    NoteEffect effect = NoteEffect::ChangesMap;
    CellLoss loss = CellLoss::None;  // for LosesCells
};

struct MapParse {
    FormatProblem problem = FormatProblem::None;
    // Every cell, when problem is None.
    MapCodes map{};
    std::vector<ParseNote> notes;

    // Why a map that was read is not whole: its first note on cells that the
    // text does not spell, with the line and column it concerns. Empty for a whole map,
    // which a merge may take and git may be shown cell by cell.
    std::string WhyNotWhole() const;
    // That first note; null for a whole map.
    const ParseNote* FirstLoss() const;
};

// Collects the notes of one parse. Cells of one kind are noted one by one up
// to a limit, then counted, so that a damaged file still gives a short list.
class NoteTaker {
  public:
    static constexpr int CELL_NOTES = 20;

    explicit NoteTaker(std::vector<ParseNote>& notes) : notes_(notes) {}

    void Add(std::size_t line, std::size_t column, std::string text);

    // A note on cells that the text does not spell.
    void AddLostCells(std::size_t line, std::size_t column, std::string text,
                      CellLoss loss = CellLoss::Other);

    // A note on something the map keeps as spelled.
    void AddRemark(std::size_t line, std::size_t column, std::string text);

    // A byte that decodes to code 0 without being the character of code 0.
    void AddOutsideAlphabet(std::size_t line, std::size_t column, char byte, int mapColumn,
                            int mapRow);

    // A code that a page cannot carry, which an export writes as code 0: a
    // remark, since the document itself keeps it.
    void AddNotOnPage(std::size_t line, std::size_t column, TileCode code, int mapColumn,
                      int mapRow);

    // Adds the counts of the cells that were not noted one by one.
    void Finish();

  private:
    std::vector<ParseNote>& notes_;
    int outside_ = 0;
    int notOnPage_ = 0;
};

// snprintf into a std::string.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
