// The one application of the process and its message loop.
#pragma once

// Once per process, before any window is made. Reads no command line.
void StartPlatform();

// Runs until QuitMessageLoop and returns its exit code. A quit asked for
// while no loop runs ends the next loop at once, as a posted quit would.
int RunMessageLoop();

// Handles what is queued now, as the loop would, and returns.
void DispatchQueuedMessages();
void QuitMessageLoop(int exitCode);
