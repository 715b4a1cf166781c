// The page import on any bytes: it reads what the plain scan of 90 keys at
// every position reads, and whatever map a page gives, exporting it and
// importing the exported page gives it back, codes 66 to 69 as code 0.
#include "formats/page_export.h"
#include "formats/page_import.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/page_plain_scan.h"

namespace {

constexpr std::string_view TEMPLATE =
    "<HTML>\n<BODY>\n<APPLET CODE=\"pelio.class\" WIDTH=576 HEIGHT=320>\ninsert_map_data\n"
    "</APPLET>\n</BODY>\n</HTML>\n";

MapCodes AsOnPage(MapCodes map) {
    for (TileCode& code : map) {
        if (code >= FIRST_CODE_NOT_ON_PAGE) {
            code = 0;
        }
    }
    return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MapParse imported = ParsePage(InputText(data, size));
    if (imported.problem != FormatProblem::None) {
        return 0;
    }
    Require(HoldsOnlyTileCodes(imported.map), "an imported map holds only the 70 codes");
    Require(imported.map == PlainScanPage(InputText(data, size)),
            "the import reads what the plain scan reads");
    const MapParse reimported = ParsePage(PageText(TEMPLATE, imported.map));
    Require(reimported.problem == FormatProblem::None, "an exported page imports");
    Require(reimported.notes.empty(), "an exported page imports without a note");
    Require(reimported.map == AsOnPage(imported.map),
            "an exported page imports as the map, codes 66 to 69 as code 0");
    return 0;
}
