// The editor's ShowFileWarning: the file operations' warnings as a warning box
// owned by the main window.
#include "formats/file_warning.h"

#include "win/questions.h"

void ShowFileWarning(const char* text) {
    ShowWarning(text);
}
