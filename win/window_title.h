// The main window's caption and the document path it shows.
#pragma once

#include <string>

#include "platform/window.h"

// The map document that the caption shows and Save writes: code page 932, at
// most 255 bytes, which whoever sets it keeps to.
extern std::string CurrentDocumentPath;

// "ぺりおツール Version2.1 [", CurrentDocumentPath, "]".
extern std::string TitleText;

// Builds TitleText and shows it as the main window's caption.
void UpdateTitle();

// The same for a window not yet stored as MainWindow, during its creation.
void UpdateTitleOf(WindowHandle window);
