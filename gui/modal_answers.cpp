// The one place of the program that outlives a call: where a program that
// works the windows without a user puts its answerers. The programs leave it empty.
#include "gui/modal_answers.h"

namespace {

struct ModalAnswerers {
    MessageBoxAnswerer messageBox = nullptr;
    FileDialogAnswerer fileDialog = nullptr;
};
ModalAnswerers Answerers;

}  // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
    Answerers.messageBox = answerer;
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer) {
    Answerers.fileDialog = answerer;
}

MessageBoxAnswerer MessageBoxAnswererSet() {
    return Answerers.messageBox;
}

FileDialogAnswerer FileDialogAnswererSet() {
    return Answerers.fileDialog;
}
