// The main window's caption, which names the map document.
#pragma once

#include <string>
#include <string_view>

class QWidget;

// "ぺりおツール Version2.1 [", the document path, "]", and " *" after it
// while the map has unsaved changes.
std::string TitleText(std::string_view documentPath, bool unsavedChanges);

// Shows the title of documentPath as window's caption; nothing for no window.
void UpdateTitleOf(QWidget* window, std::string_view documentPath, bool unsavedChanges);
