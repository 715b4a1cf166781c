// Document names from the editor's code page 932 paths.
#include "gui/document_names.h"

#include <optional>
#include <string>

#include "formats/map_document.h"
#include "gui/file_dialog.h"
#include "gui/native_name.h"

DocumentName NameOfDocument(std::string_view path, bool chosen) {
    return {std::string(path), NativeNameOrEmpty(path), chosen};
}

DocumentName NameInFolder(std::string_view path, std::string_view folder, bool chosen) {
    if (path.find('/') != std::string_view::npos) {
        return NameOfDocument(path, chosen);
    }
    const std::optional<std::string> where =
        folder.empty() ? CurrentFolder() : std::optional<std::string>(folder);
    // A folder that code page 932 cannot name holds no file the editor can write.
    const std::string file = where ? NativeNameOrEmpty(*where + "/" + std::string(path)) : "";
    return {std::string(path), file, chosen};
}

DocumentName DefaultDocumentName() {
    return NameInFolder(DEFAULT_DOCUMENT, {}, false);
}
