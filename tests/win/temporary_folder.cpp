/*
 * Makes fresh folders with mkdtemp under the system temporary folder and records each one, so that
 * a single atexit handler removes them all, with their contents, when the program ends.
 */
#include "tests/win/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

std::vector<std::filesystem::path>& MadeFolders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

void RemoveMadeFolders() {
    for (const std::filesystem::path& folder : MadeFolders()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

}  // namespace

std::string TemporaryFolder() {
    if (MadeFolders().empty()) {
        // Only the first call registers the handler, while the list is still empty.
        std::atexit(RemoveMadeFolders);
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "kvd_test_XXXXXX").string();
    MadeFolders().emplace_back(mkdtemp(pattern.data()));
    return MadeFolders().back().string();
}
