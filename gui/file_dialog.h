// Modal dialogs that choose a file to open or to save, and the folder they
// start in. Texts and paths are code page 932.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QWidget;

enum class FileDialogKind { Open, Save };

// The description is what the type list shows; the pattern is matched
// against file names without regard to case.
struct FileTypeFilter {
    std::string_view description;
    std::string_view pattern;
};

struct FileDialogRequest {
    FileDialogKind kind;
    std::string_view startFolder;
    std::string_view fileName;                // filled in at the start; may be empty
    std::span<const FileTypeFilter> filters;  // the first is selected at the start
    std::size_t maxPathBytes;                 // a longer path is an unusable name
};

enum class FileDialogEnd {
    Chosen,
    Cancelled,
    UnusableName,  // code page 932 cannot write the path exactly, or it is too long
};

struct FileDialogResult {
    FileDialogEnd end;
    // The chosen file's full path; for UnusableName with each character that
    // code page 932 cannot write shown as "?".
    std::string path;
    // For UnusableName: the first character that code page 932 cannot
    // write, or 0 for a path over the limit.
    char32_t unwritable = 0;
};

// The open dialog also takes the name of a file that does not exist; the save
// dialog replaces an existing file without asking. Neither adds an extension.
// After a choice the process's current directory is the chosen file's folder,
// as the window system's own dialogs leave it; otherwise it stays as it was.
// Modal to owner's window.
FileDialogResult ShowFileDialog(QWidget* owner, const FileDialogRequest& request);

// A file named outside the dialogs, such as on a command line, as the system
// names it: Chosen with its full path, or an UnusableName, by the same rules
// as a dialog's choice. The current directory stays as it is.
FileDialogResult TakeNamedFile(std::string_view nativePath, std::size_t maxPathBytes);

// The process's current directory; nothing when code page 932 cannot write it.
std::optional<std::string> CurrentFolder();
