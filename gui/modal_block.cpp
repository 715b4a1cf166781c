// Which windows an open question, warning or file dialog blocks.
#include <algorithm>
#include <vector>

#include "gui/platform_internal.h"

namespace {

// The owners of the boxes and dialogs open now, innermost last.
std::vector<WindowHandle> ModalOwners;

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

bool AnyModalOpen() {
    return !ModalOwners.empty();
}
