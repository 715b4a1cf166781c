// The map document reader on any bytes: whatever map a document loads as,
// saving that map and loading the saved document gives the same map back.
#include "formats/map_document.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MapParse loaded = ParseMapDocument(InputText(data, size));
    if (loaded.problem != FormatProblem::None) {
        return 0;
    }
    Require(HoldsOnlyTileCodes(loaded.map), "a loaded map holds only the 70 codes");
    const std::string saved = MapDocumentText(loaded.map);
    Require(saved.size() == MAP_DOCUMENT_BYTES, "a saved document has its one size");
    const MapParse reloaded = ParseMapDocument(saved);
    Require(reloaded.problem == FormatProblem::None, "a saved document loads");
    Require(reloaded.map == loaded.map, "a saved document loads as the map that was saved");
    return 0;
}
