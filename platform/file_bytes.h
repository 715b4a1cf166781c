// Reading a whole file at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// path: code page 932, relative names resolve against the current directory.
// Nothing for a file that is missing, unreadable or larger than maxBytes.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(std::string_view path, std::size_t maxBytes);
