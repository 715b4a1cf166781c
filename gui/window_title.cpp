// The caption that names the document.
#include "gui/window_title.h"

#include <QWidget>

#include "gui/screen_text.h"
#include "res/texts.h"

// The prefix already opens the bracket before the path, so only the closing bracket is added here,
// with " *" after it while changes are unsaved.
std::string TitleText(std::string_view documentPath, bool unsavedChanges) {
    return std::string(TITLE_PREFIX) + std::string(documentPath) + (unsavedChanges ? "] *" : "]");
}

void UpdateTitleOf(QWidget* window, std::string_view documentPath, bool unsavedChanges) {
    if (window != nullptr) {
        // The title is built as a std::string and only passed through ScreenText when it is handed
        // to the window.
        window->setWindowTitle(ScreenText(TitleText(documentPath, unsavedChanges)));
    }
}
