/*
 * Describes format problems and parse notes in plain words, and collects those notes. NoteTaker
 * appends to a parse's note list; it counts cell notes, writes only the first CELL_NOTES of each
 * kind, and Finish, called once after the parse, adds one summary note for each kind that
 * overflowed. MapParse reads the list back: FirstLoss finds the first note that loses cells, and
 * WhyNotWhole turns it into a sentence.
 */
#include "formats/map_parse.h"

#include <cstdarg>
#include <cstdio>

namespace {

// A byte as a reader sees it: 'x', "a blank", or "byte 0x8D".
std::string DescribeByte(char byte) {
    // Printable ASCII is quoted and a blank is named, since a quoted blank is hard to see; every
    // other byte is shown in hex, e.g. a tab as "byte 0x09".
    const auto value = static_cast<unsigned char>(byte);
    if (value == ' ') {
        return "a blank";
    }
    if (value > ' ' && value < 0x7f) {
        return FormatText("'%c'", byte);
    }
    return FormatText("byte 0x%02X", value);
}

}  // namespace

const char* DescribeFormatProblem(FormatProblem problem) {
    switch (problem) {
        case FormatProblem::None:
            return "no problem";
        case FormatProblem::TooLarge:
            return "larger than the 16 MiB the editor reads";
        case FormatProblem::NoMaptypeLine:
            return "not a map document: no line starts with \"maptype = pelio\"";
        case FormatProblem::NoMapdataLine:
            return "not a map document: no line starts with \"mapdata =\"";
        case FormatProblem::NoPageTag:
            return "not a page the editor reads: no line starts with \"<HTML>\"";
        case FormatProblem::PageTooLarge:
            return "the page would be larger than the 16 MiB the editor reads, so it is not "
                   "written";
    }
    return "unknown problem";
}

std::string DescribeNotAMap(FormatProblem problem, bool page) {
    // Only TooLarge is prefixed with the kind of file, because its text alone does not say which
    // reader refused it.
    if (problem != FormatProblem::TooLarge) {
        return DescribeFormatProblem(problem);
    }
    return std::string(page ? "not a page the editor reads: " : "not a map document: ") +
           DescribeFormatProblem(problem);
}

std::string MapParse::WhyNotWhole() const {
    const ParseNote* note = FirstLoss();
    if (note == nullptr) {
        return {};
    }
    const std::string where = note->line == 0 ? ""
                              : note->column == 0
                                  ? FormatText("line %zu: ", note->line)
                                  : FormatText("line %zu, column %zu: ", note->line, note->column);
    return "not a whole map: " + where + note->text;
}

const ParseNote* MapParse::FirstLoss() const {
    for (const ParseNote& note : notes) {
        if (note.effect == NoteEffect::LosesCells) {
            return &note;
        }
    }
    return nullptr;
}

void NoteTaker::Add(std::size_t line, std::size_t column, std::string text) {
    notes_.push_back({line, column, std::move(text)});
}

void NoteTaker::AddLostCells(std::size_t line, std::size_t column, std::string text,
                             CellLoss loss) {
    notes_.push_back({line, column, std::move(text), NoteEffect::LosesCells, loss});
}

void NoteTaker::AddRemark(std::size_t line, std::size_t column, std::string text) {
    notes_.push_back({line, column, std::move(text), NoteEffect::Remark});
}

void NoteTaker::AddOutsideAlphabet(std::size_t line, std::size_t column, char byte, int mapColumn,
                                   int mapRow) {
    // The count rises for every cell, even past CELL_NOTES, so that Finish can report how many
    // were left out.
    if (++outside_ <= CELL_NOTES) {
        AddLostCells(
            line, column,
            DescribeByte(byte) + FormatText(" is not a tile code: map column %d, row %d loads as "
                                            "code 0",
                                            mapColumn, mapRow),
            CellLoss::NotATileCode);
    }
}

void NoteTaker::AddNotOnPage(std::size_t line, std::size_t column, TileCode code, int mapColumn,
                             int mapRow) {
    if (++notOnPage_ <= CELL_NOTES) {
        AddRemark(line, column,
                  FormatText("'%c' (code %d) at map column %d, row %d cannot go into a page: the "
                             "export writes '.'",
                             CodeAlphabet[code], code, mapColumn, mapRow));
    }
}

void NoteTaker::Finish() {
    // E.g. if outside_ ends at CELL_NOTES + 3, the cell notes stopped at CELL_NOTES and this adds
    // "3 more characters outside the alphabet load as code 0".
    if (outside_ > CELL_NOTES) {
        AddLostCells(0, 0,
                     FormatText("%d more characters outside the alphabet load as code 0",
                                outside_ - CELL_NOTES),
                     CellLoss::NotATileCode);
    }
    if (notOnPage_ > CELL_NOTES) {
        AddRemark(0, 0,
                  FormatText("%d more cells hold codes 66 to 69, which a page cannot carry",
                             notOnPage_ - CELL_NOTES));
    }
}

std::string FormatText(const char* format, ...) {
    // vsnprintf cuts longer text and always ends the buffer with a zero, so the string returned
    // holds at most 511 characters.
    char text[512];
    va_list values;
    va_start(values, format);
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    return text;
}
