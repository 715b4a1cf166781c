// The test's action while the next scripted box or dialog stands open.
#include <functional>
#include <utility>

#include "gui/testing/modal_script.h"
#include "gui/testing/scripted_answers.h"

namespace {

std::function<void()> WhileOpenAction;

}  // namespace

void WhileNextModalIsOpen(std::function<void()> action) {
    WhileOpenAction = std::move(action);
}

void RunWhileScriptedModalIsOpen() {
    const std::function<void()> action = std::exchange(WhileOpenAction, nullptr);
    if (action) {
        action();
    }
}
