#include "formats/page_export.h"

#include <cstdio>

#include "formats/line_table.h"

namespace {

// The title words, left, centre and right, in code page 932.
constexpr const char* STRIPE_TITLES[STRIPE_COUNT] = {"\x8d\xb6\x91\xa4", "\x92\x86\x89\x9b",
                                                     "\x89\x45\x91\xa4"};

constexpr char UNITS_RULER[] =
    "<!--                         "
    "012345678901234567890123456789012345678901234567890123456789-->\n";

// The value of a map row within a stripe starts at byte 29 of its line, under
// the rulers' scales; one-digit rows take a second blank to keep it there.
void AppendParamLine(int stripe, int row, const MapCodes& map, std::string& page) {
    char start[40];
    const int length = std::snprintf(
        start, sizeof start,
        row < 10 ? "<PARAM NAME=\"map%d-%d\"  VALUE=\"" : "<PARAM NAME=\"map%d-%d\" VALUE=\"",
        stripe, row);
    page.append(start, static_cast<std::size_t>(length));
    for (int i = 0; i < STRIPE_COLUMNS; ++i) {
        const TileCode code = map[CellIndex(stripe * STRIPE_COLUMNS + i, row)];
        page += CodeAlphabet[code >= FIRST_CODE_NOT_ON_PAGE ? 0 : code];
    }
    page += "\">\n";
}

void AppendStripeHeader(int stripe, std::string& page) {
    char line[100];
    int length =
        std::snprintf(line, sizeof line, "<!--  %s                   -->\n", STRIPE_TITLES[stripe]);
    page.append(line, static_cast<std::size_t>(length));
    length = std::snprintf(line, sizeof line, "<!--                         ");
    for (int field = 0; field < 6; ++field) {
        length += std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length),
                                "%-10d", stripe * STRIPE_COLUMNS + field * 10);
    }
    page.append(line, static_cast<std::size_t>(length));
    page += "-->\n";
    page += UNITS_RULER;
}

void AppendPageBody(const MapCodes& map, std::string& page) {
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        if (stripe > 0) {
            page += '\n';
        }
        AppendStripeHeader(stripe, page);
        for (int row = 0; row < MAP_ROWS; ++row) {
            AppendParamLine(stripe, row, map, page);
        }
    }
}

}  // namespace

std::string PageText(std::string_view templateText, const MapCodes& map) {
    // Each template line is written with one line feed after it, the last too.
    const std::string_view text = TextBeforeZero(templateText);
    const std::optional<MarkerLine> marker = FindMarkerLine(text, INSERT_MARKER);
    std::string page;
    page.reserve(text.size() + PAGE_BODY_BYTES + 1);
    if (!marker) {
        page.append(text);
        page += '\n';
        AppendPageBody(map, page);
        return page;
    }
    page.append(text.substr(0, marker->start));
    AppendPageBody(map, page);
    if (marker->end < text.size()) {
        page.append(text.substr(marker->end + 1));
        page += '\n';
    }
    return page;
}
