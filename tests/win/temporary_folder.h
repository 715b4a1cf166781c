// A fresh folder under the system's temporary folder, removed with everything
// in it when the test program ends.
#pragma once

#include <string>

std::string TemporaryFolder();
