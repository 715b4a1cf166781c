// The caption that names the document.
#include "win/window_title.h"
#include "res/texts.h"

// The path sits between TITLE_PREFIX and a closing bracket. An empty path gives the prefix
// followed by "]" alone.
std::string TitleText(std::string_view documentPath) {
    return std::string(TITLE_PREFIX) + std::string(documentPath) + "]";
}

void UpdateTitleOf(WindowHandle window, std::string_view documentPath) {
    SetWindowCaption(window, TitleText(documentPath));
}
