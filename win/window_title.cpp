// The caption that names the document.
#include "win/window_title.h"

namespace {

// "ぺりおツール Version2.1 [": no blank before "2.1", unlike the creation title.
constexpr std::string_view TITLE_PREFIX =
    "\x82\xd8\x82\xe8\x82\xa8\x83\x63\x81[\x83\x8b Version2.1 [";

}  // namespace

std::string TitleText(std::string_view documentPath, bool unsavedChanges) {
    return std::string(TITLE_PREFIX) + std::string(documentPath) + (unsavedChanges ? "] *" : "]");
}

void UpdateTitleOf(WindowHandle window, std::string_view documentPath, bool unsavedChanges) {
    SetWindowCaption(window, TitleText(documentPath, unsavedChanges));
}
