#include "win/window_title.h"

#include <string_view>

#include "win/main_window.h"

std::string CurrentDocumentPath;
std::string TitleText;

namespace {

// "ぺりおツール Version2.1 [": no blank before "2.1", unlike the creation title.
constexpr std::string_view TITLE_PREFIX =
    "\x82\xd8\x82\xe8\x82\xa8\x83\x63\x81[\x83\x8b Version2.1 [";

}  // namespace

void UpdateTitle() {
    UpdateTitleOf(MainWindow);
}

void UpdateTitleOf(WindowHandle window) {
    TitleText = std::string(TITLE_PREFIX) + CurrentDocumentPath + "]";
    SetWindowCaption(window, TitleText);
}
