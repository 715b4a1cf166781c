#include "formats/page_import.h"

#include <array>
#include <optional>
#include <string>

#include "formats/line_table.h"
#include "formats/page_export.h"

namespace {

struct PageKey {
    int stripe;
    int row;
    std::size_t length;  // 7 for rows 0 to 9, 8 for rows 10 to 29
};

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// The key that stands at position of line with a character after it, if any.
// Every key has the shape map<stripe>-<row>", so one look at each "map" in a
// line finds all the keys it holds.
std::optional<PageKey> KeyAt(std::string_view line, std::size_t position) {
    const std::string_view rest = line.substr(position);
    if (rest.size() < 8 || rest[3] < '0' || rest[3] >= '0' + STRIPE_COUNT || rest[4] != '-' ||
        !IsDigit(rest[5])) {
        return std::nullopt;
    }
    const int stripe = rest[3] - '0';
    if (rest[6] == '"') {
        return PageKey{stripe, rest[5] - '0', 7};
    }
    const int row = (rest[5] - '0') * 10 + (rest[6] - '0');
    if (rest.size() >= 9 && rest[5] != '0' && IsDigit(rest[6]) && row < MAP_ROWS &&
        rest[7] == '"') {
        return PageKey{stripe, row, 8};
    }
    return std::nullopt;
}

// Where the value of a line holding a key of keyLength starts, or nothing when
// fewer than two equals signs stand from keyLength + 1 on.
std::optional<std::size_t> ValueStart(std::string_view line, std::size_t keyLength) {
    const std::size_t first = line.find('=', keyLength + 1);
    const std::size_t second = first == std::string_view::npos ? first : line.find('=', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    return second + 2 < line.size() && line[second + 2] == '"' ? second + 3 : second + 2;
}

// What the page says about one key, for the map and for the notes.
struct KeyLines {
    int matches = 0;
    std::size_t lastMatch = 0;
    std::string matchList;
    bool hasValue = false;
    std::size_t decidingLine = 0;
    std::string_view decidingText;
    std::size_t keyPosition = 0;  // on the deciding line
    std::size_t valueStart = 0;
};

using Keys = std::array<std::array<KeyLines, MAP_ROWS>, STRIPE_COUNT>;

// The bytes of a value: 60 from its start, zero bytes past the line's end.
void CopyValue(std::string_view line, std::size_t start, char* cells) {
    for (std::size_t j = 0; j < STRIPE_COLUMNS; ++j) {
        cells[j] = start + j < line.size() ? line[start + j] : '\0';
    }
}

void TakeLine(std::size_t index, std::string_view line, Keys& keys,
              std::array<std::array<char, MAP_COLUMNS>, MAP_ROWS>& rows) {
    // By key length, where the value read from this line starts. A map row
    // may end in the spelling of a key, whose quote is then the one that
    // closes its value on the exported line: that key is the value's end and
    // no key, so the page imports as the map. Any other key counts.
    std::array<std::optional<std::size_t>, 2> valueStarts;
    const auto closesValueRead = [&](std::size_t position, std::size_t keyLength) {
        for (const std::optional<std::size_t>& start : valueStarts) {
            if (start && position >= *start && position - *start < STRIPE_COLUMNS &&
                line.find('"', *start) == position + keyLength - 1) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t at = line.find("map"); at != std::string_view::npos;
         at = line.find("map", at + 1)) {
        const std::optional<PageKey> key = KeyAt(line, at);
        if (!key || closesValueRead(at, key->length)) {
            continue;
        }
        KeyLines& found = keys[key->stripe][key->row];
        // A key twice in one line is one match.
        if (found.matches > 0 && found.lastMatch == index) {
            continue;
        }
        found.matchList += (found.matches++ > 0 ? ", " : "") + std::to_string(index + 1);
        found.lastMatch = index;
        std::optional<std::size_t>& start = valueStarts[key->length - 7];
        if (!start) {
            start = ValueStart(line, key->length);
        }
        // Past the line's end the value start stays; only its bytes read as zero.
        if (start) {
            found.hasValue = true;
            found.decidingLine = index;
            found.decidingText = line;
            found.keyPosition = at;
            found.valueStart = *start;
            CopyValue(line, *start, rows[key->row].data() + key->stripe * STRIPE_COLUMNS);
        }
    }
}

// 60 characters of the alphabet before the line's end or a quote: nothing to note.
bool ValueIsWhole(std::string_view line, std::size_t start) {
    if (start + STRIPE_COLUMNS > line.size()) {
        return false;
    }
    for (std::size_t j = 0; j < STRIPE_COLUMNS; ++j) {
        const char byte = line[start + j];
        if (byte == '"' || (CodeOfCharacter(byte) == 0 && byte != CodeAlphabet[0])) {
            return false;
        }
    }
    return true;
}

void NoteKey(int stripe, int row, const KeyLines& key, NoteTaker& notes) {
    const int firstColumn = stripe * STRIPE_COLUMNS;
    // Several elements on one line: every key after the first reads the value
    // found from the start of the line, an element's to its left.
    if (key.hasValue && key.valueStart < key.keyPosition) {
        notes.Add(key.decidingLine + 1, key.valueStart + 1,
                  FormatText("row %d of stripe %d reads the value of an element to its left: "
                             "map%d-%d stands at column %zu",
                             row, stripe, stripe, row, key.keyPosition + 1));
    }
    if (key.matches == 1 && key.hasValue && ValueIsWhole(key.decidingText, key.valueStart)) {
        return;
    }
    const std::string cells =
        FormatText("row %d, columns %d to %d", row, firstColumn, firstColumn + STRIPE_COLUMNS - 1);
    const std::string name = FormatText("map%d-%d", stripe, row);
    if (key.matches == 0) {
        notes.AddLostCells(0, 0, "no line holds " + name + ": " + cells + " load as code 0");
        return;
    }
    if (!key.hasValue) {
        notes.AddLostCells(key.lastMatch + 1, 0,
                           name + " has no value (fewer than two equals signs after it): " + cells +
                               " load as code 0");
        return;
    }
    if (key.matches > 1) {
        notes.Add(key.decidingLine + 1, 0,
                  name + " is on lines " + key.matchList + ": the value on line " +
                      std::to_string(key.decidingLine + 1) + " is used");
    }
    const std::string_view line = key.decidingText;
    std::size_t length = 0;
    while (length < STRIPE_COLUMNS && key.valueStart + length < line.size() &&
           line[key.valueStart + length] != '"') {
        const char byte = line[key.valueStart + length];
        if (CodeOfCharacter(byte) == 0 && byte != CodeAlphabet[0]) {
            notes.AddOutsideAlphabet(key.decidingLine + 1, key.valueStart + length + 1, byte,
                                     firstColumn + static_cast<int>(length), row);
        }
        ++length;
    }
    if (length < STRIPE_COLUMNS) {
        notes.AddLostCells(key.decidingLine + 1, key.valueStart + 1,
                           FormatText("the value of %s has %zu characters: the other %zu cells of ",
                                      name.c_str(), length, STRIPE_COLUMNS - length) +
                               cells + " take code 0 or what follows on the line");
    }
}

void NoteKeys(const Keys& keys, std::vector<ParseNote>& notes) {
    bool anyKey = false;
    for (const auto& stripe : keys) {
        for (const KeyLines& key : stripe) {
            anyKey = anyKey || key.matches > 0;
        }
    }
    NoteTaker taker(notes);
    if (!anyKey) {
        taker.AddLostCells(0, 0, "no line holds any map key: the whole map loads as code 0");
        return;
    }
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            NoteKey(stripe, row, keys[stripe][row], taker);
        }
    }
    taker.Finish();
}

}  // namespace

bool IsPageName(std::string_view name) {
    return !name.empty() && name.back() == 'l';
}

MapParse ParsePage(std::string_view text) {
    MapParse parse;
    if (!FindMarkerLine(text, PAGE_TAG)) {
        parse.problem = FormatProblem::NoPageTag;
        return parse;
    }
    Keys keys;
    std::array<std::array<char, MAP_COLUMNS>, MAP_ROWS> rows{};
    LineWalk lines(text);
    while (const std::optional<std::string_view> line = lines.Next()) {
        TakeLine(lines.Number() - 1, *line, keys, rows);
    }
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            parse.map[CellIndex(column, row)] = CodeOfCharacter(rows[row][column]);
        }
    }
    NoteKeys(keys, parse.notes);
    return parse;
}
