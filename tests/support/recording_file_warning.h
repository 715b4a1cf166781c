// A ShowFileWarning that records each warning text in order.
#pragma once

#include <string>
#include <vector>

extern std::vector<std::string> RecordedFileWarnings;
