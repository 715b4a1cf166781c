/*
 * Reads a whole file into memory in 64 KiB chunks, its path decoded from code page 932. An
 * undecodable or empty name, a failed open or read, or more than maxBytes of content gives
 * nothing.
 */
#include "platform/file_bytes.h"

#include <QFile>
#include <array>

#include "platform/cp932.h"

std::optional<std::vector<std::uint8_t>> ReadFileBytes(std::string_view path,
                                                       std::size_t maxBytes) {
    const std::optional<QString> name = DecodeCp932(path);
    if (!name || name->isEmpty()) {
        return std::nullopt;
    }
    QFile file(*name);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::array<char, 65536> chunk{};
    for (;;) {
        const qint64 got = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        // The check comes before the append, so the vector never grows past maxBytes, and a file
        // of exactly maxBytes is accepted.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
}
