// The page export with any bytes as its template: the page is the template's
// text with the map's lines in place of the first marker line, each line
// ending in one line feed, and nothing else changed. A template without a
// marker line is followed by the map's lines.
#include <string>

#include "formats/page_export.h"
#include "fuzz/fuzz_support.h"

namespace {

// Worked out on the bytes directly rather than on lines, so that a fault in
// splitting or joining lines shows as a difference.
std::string ExpectedPage(std::string_view templateText, const std::string& body) {
    const std::string_view text = templateText.substr(0, templateText.find('\0'));
    const std::string_view marker = INSERT_MARKER;
    std::size_t lineStart = 0;
    while (true) {
        if (text.substr(lineStart).starts_with(marker)) {
            const std::size_t lineEnd = text.find('\n', lineStart);
            std::string page(text.substr(0, lineStart));
            page += body;
            if (lineEnd != std::string_view::npos) {
                page += text.substr(lineEnd + 1);
                page += '\n';
            }
            return page;
        }
        const std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) {
            return std::string(text) + '\n' + body;
        }
        lineStart = lineEnd + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const MapCodes map = MapOfEveryCode();
    // The marker as the whole template leaves the map's lines alone.
    static const std::string body = PageText(INSERT_MARKER, map);
    Require(body.size() == PAGE_BODY_BYTES, "the map's lines have their one size");
    const std::string_view templateText = InputText(data, size);
    Require(PageText(templateText, map) == ExpectedPage(templateText, body),
            "the page is the template with the map's lines in place of the marker line");
    return 0;
}
