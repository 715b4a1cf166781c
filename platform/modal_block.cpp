// Which windows an open question, warning or file dialog blocks, and the
// tests' action while a scripted one is open.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/modal_script.h"
#include "platform/platform_internal.h"

namespace {

// The owners of the boxes and dialogs open now, innermost last.
std::vector<WindowHandle> ModalOwners;
std::function<void()> WhileOpenAction;

}  // namespace

ModalBlock::ModalBlock(WindowHandle owner) : owner_(owner) {
    ModalOwners.push_back(owner);
}

ModalBlock::~ModalBlock() {
    ModalOwners.erase(std::find(ModalOwners.begin(), ModalOwners.end(), owner_));
}

bool BlockedByModal(WindowHandle window) {
    return std::any_of(ModalOwners.begin(), ModalOwners.end(), [window](WindowHandle owner) {
        return owner == NO_WINDOW || owner == window;
    });
}

void RunWhileScriptedModalIsOpen() {
    std::function<void()> action = std::exchange(WhileOpenAction, nullptr);
    if (action) {
        action();
    }
}

void WhileNextModalIsOpen(std::function<void()> action) {
    WhileOpenAction = std::move(action);
}
