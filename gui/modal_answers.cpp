// The one place of the program that outlives a call: where a program that
// works the windows without a user puts its answerers. The programs leave it empty.
#include "gui/modal_answers.h"

namespace {

struct Answerers {
    MessageBoxAnswerer messageBox = nullptr;
    FileDialogAnswerer fileDialog = nullptr;
};
Answerers Set;

}  // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
    Set.messageBox = answerer;
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer) {
    Set.fileDialog = answerer;
}

MessageBoxAnswerer MessageBoxAnswererSet() {
    return Set.messageBox;
}

FileDialogAnswerer FileDialogAnswererSet() {
    return Set.fileDialog;
}
