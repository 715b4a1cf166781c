// Definitions of the core's window requests that record every call in order,
// and scroll bars that keep their position within range as the real ones do.
#pragma once

#include <string>
#include <vector>

// One text per request, e.g. "PaintMapView", "Gray 144", "OverviewCell 3 21",
// "SetBar H 5" (the position as asked, before the bar keeps it in range),
// "EraseFrame 0 20" (with ViewOrigin at the time of the call).
extern std::vector<std::string> RecordedRequests;

// False until a test creates the bars: setting then does nothing, reading gives 0.
extern bool RecordingBarsExist;

// Empties the record, creates the bars at 0 and 20, closes the overview.
void ResetRecording();
