// The one application of the process and its message loop.
#pragma once

#include <string>
#include <vector>

// Once per process, before any window is made. QApplication gets the program's
// name and qtOptions, Qt's own command-line options with their values; it
// reads no other argument.
void StartPlatform(const std::vector<std::string>& qtOptions = {});

// Runs until QuitMessageLoop and returns its exit code. A quit asked for
// while no loop runs ends the next loop at once, as a posted quit would.
int RunMessageLoop();

// Handles what is queued now, as the loop would, and returns.
void DispatchQueuedMessages();
void QuitMessageLoop(int exitCode);
