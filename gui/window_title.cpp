// The caption that names the document.
#include "gui/window_title.h"
#include "res/texts.h"

std::string TitleText(std::string_view documentPath, bool unsavedChanges) {
    return std::string(TITLE_PREFIX) + std::string(documentPath) + (unsavedChanges ? "] *" : "]");
}

void UpdateTitleOf(WindowHandle window, std::string_view documentPath, bool unsavedChanges) {
    SetWindowCaption(window, TitleText(documentPath, unsavedChanges));
}
