#include "formats/page_export.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/map_grid.h"
#include "formats/file_warning.h"
#include "formats/line_table.h"
#include "formats/text_file.h"

// A template that fits the table joins to at most the split limit plus one
// full line, so the whole page always fits in OutputText.
static_assert(SPLIT_LIMIT + LINE_SLOT_BYTES + PAGE_BODY_BYTES < TEXT_BUFFER_BYTES);

namespace {

// The title words, left, centre and right, in code page 932.
constexpr const char* STRIPE_TITLES[STRIPE_COUNT] = {"\x8d\xb6\x91\xa4", "\x92\x86\x89\x9b",
                                                     "\x89\x45\x91\xa4"};

constexpr char UNITS_RULER[] =
    "<!--                         "
    "012345678901234567890123456789012345678901234567890123456789-->";

// The value of a map row within a stripe starts at byte 29 of its line, under
// the rulers' scales; one-digit rows take a second blank to keep it there.
void AppendParamLine(int stripe, int row) {
    char line[LINE_SLOT_BYTES] = {};
    const int start = std::snprintf(
        line, sizeof line,
        row < 10 ? "<PARAM NAME=\"map%d-%d\"  VALUE=\"" : "<PARAM NAME=\"map%d-%d\" VALUE=\"",
        stripe, row);
    char* value = line + start;
    for (int i = 0; i < STRIPE_COLUMNS; ++i) {
        const TileCode code = MapCell(stripe * STRIPE_COLUMNS + i, row);
        value[i] = CodeAlphabet[code >= FIRST_CODE_NOT_ON_PAGE ? 0 : code];
    }
    std::memcpy(value + STRIPE_COLUMNS, "\">", 2);
    AppendLine(line);
}

void AppendStripeHeader(int stripe) {
    char line[LINE_SLOT_BYTES] = {};
    std::snprintf(line, sizeof line, "<!--  %s                   -->", STRIPE_TITLES[stripe]);
    AppendLine(line);
    int length = std::snprintf(line, sizeof line, "<!--                         ");
    for (int field = 0; field < 6; ++field) {
        length += std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length),
                                "%-10d", stripe * STRIPE_COLUMNS + field * 10);
    }
    std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length), "-->");
    AppendLine(line);
    AppendLine(UNITS_RULER);
}

void BuildPageBody() {
    ResetLineTable();
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        if (stripe > 0) {
            AppendLine("");
        }
        AppendStripeHeader(stripe);
        for (int row = 0; row < MAP_ROWS; ++row) {
            AppendParamLine(stripe, row);
        }
    }
}

}  // namespace

bool ExportPage() {
    return ExportPageWith({TEMPLATE_NAME, PathKind::Cp932Text}, {PAGE_NAME, PathKind::Cp932Text});
}

bool ExportPageWith(FilePath templatePath, FilePath pagePath) {
    if (!ReadWholeFileLines(templatePath)) {
        return false;
    }
    const int tailStart = FindMarkerLine(INSERT_MARKER);
    const int headEnd = tailStart == 0 ? LineTable.count : tailStart - 1;
    [[maybe_unused]] bool fits = JoinLineRange(0, headEnd);
    BuildPageBody();
    fits = AppendLineRange(0, LineTable.count) && fits;
    // The template's bytes are still in InputText: its lines are split again
    // for the tail rather than read from the file a second time.
    SplitLines();
    if (tailStart > 0) {
        fits = AppendLineRange(tailStart, LineTable.count) && fits;
    }
    assert(fits);
    if (!WriteOutputText(pagePath)) {
        ShowFileWarning(MSG_WRITE_FAILED);
        return false;
    }
    return true;
}
