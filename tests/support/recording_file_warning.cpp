/*
 * Defines ShowFileWarning for the tests, appending each warning text to RecordedFileWarnings in
 * call order.
 */
#include "tests/support/recording_file_warning.h"

#include "formats/file_warning.h"

std::vector<std::string> RecordedFileWarnings;

void ShowFileWarning(const char* text) {
    RecordedFileWarnings.emplace_back(text);
}
