// How tests act while a scripted question, warning or file dialog is open:
// the scripts answer at once, so what the user would do in the meantime is
// handed over beforehand.
#pragma once

#include <functional>

// Runs action while the next message box or file dialog that is asked stands
// open, before its answer is taken; it then blocks the windows a real one would.
void WhileNextModalIsOpen(std::function<void()> action);
