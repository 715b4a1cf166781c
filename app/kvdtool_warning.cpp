// kvdtool's ShowFileWarning: one English line on standard error.
#include "app/kvdtool_warning.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "formats/file_warning.h"
#include "formats/line_table.h"
#include "platform/file_io.h"

// The caller sets these before a file operation so that ShowFileWarning, which receives only a
// message text, can name the file and its kind.
const char* ToolReadPath = "";
ToolFileKind ToolReadKind = ToolFileKind::MapDocument;
const char* ToolWritePath = "";

namespace {

const char* KindName(ToolFileKind kind) {
    switch (kind) {
        case ToolFileKind::MapDocument:
            return "map document";
        case ToolFileKind::Template:
            return "template";
        case ToolFileKind::Page:
            return "page";
    }
    // The fallback covers a value outside the three enumerators.
    return "file";
}

constexpr char UNCONVERTIBLE_NAME[] = "its name is not valid in the system's encoding (UTF-8)";

bool NameConvertible(const char* path) {
    return IsConvertiblePath({path, PathKind::NativeBytes});
}

const char* ReadFailure(const char* path) {
    if (!NameConvertible(path)) {
        return UNCONVERTIBLE_NAME;
    }
    std::error_code error;
    // The error_code overload never throws. A status error leaves exists false, so that case reads
    // as "no such file" too.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        return "no such file";
    }
    if (std::filesystem::is_directory(status)) {
        return "it is a folder";
    }
    return "it cannot be opened for reading";
}

const char* WrongFormat(ToolFileKind kind) {
    // Checked before the kind, so a page that exceeds the line table gets this message rather than
    // the missing-HTML one.
    if (InputBeyondLimits) {
        return "does not fit the editor's line table (lines of at most 299 bytes, at most 2000 "
               "lines, 590,000 bytes); see 'kvdtool check'";
    }
    if (kind == ToolFileKind::Page) {
        return "not a page the editor reads: no line starts with \"<HTML>\"";
    }
    return "not a map document: it needs lines starting with \"maptype = pelio\" and "
           "\"mapdata =\"; see 'kvdtool check'";
}

const char* WriteFailure(const char* path) {
    namespace fs = std::filesystem;
    if (!NameConvertible(path)) {
        return UNCONVERTIBLE_NAME;
    }
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
        return "it is a folder";
    }
    // A file counts as read-only only when none of the owner, group or others write bits is set.
    if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none &&
        (status.permissions() & fs::perms::group_write) == fs::perms::none &&
        (status.permissions() & fs::perms::others_write) == fs::perms::none) {
        return "it is read-only";
    }
    const fs::path folder = fs::path(path).parent_path();
    // A bare file name has an empty parent path, meaning the current folder, so it gets no folder
    // check.
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        return "its folder does not exist";
    }
    return "writing failed";
}

}  // namespace

// Messages are compared by content. Any text other than the write-failed and missing-file messages
// is taken as a wrong format of the file being read.
void ShowFileWarning(const char* text) {
    if (std::strcmp(text, MSG_WRITE_FAILED) == 0) {
        std::fprintf(stderr, "kvdtool: %s: cannot write it: %s; the old file, if any, is kept\n",
                     ToolWritePath, WriteFailure(ToolWritePath));
    } else if (std::strcmp(text, MSG_FILE_MISSING) == 0) {
        std::fprintf(stderr, "kvdtool: %s: cannot read the %s: %s\n", ToolReadPath,
                     KindName(ToolReadKind), ReadFailure(ToolReadPath));
    } else {
        std::fprintf(stderr, "kvdtool: %s: %s\n", ToolReadPath, WrongFormat(ToolReadKind));
    }
}
