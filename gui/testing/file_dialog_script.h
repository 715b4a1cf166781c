// File dialogs answered by a script: once it runs, every dialog is recorded
// instead of shown, and takes its result from the queue, in order (a cancel
// when it is empty). A queued choice goes through everything a choice in the
// real dialog goes through.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gui/file_dialog.h"

class QWidget;

struct AskedFileFilter {
    std::string description;
    std::string pattern;
    bool operator==(const AskedFileFilter&) const = default;
};

struct AskedFileDialog {
    const QWidget* owner;
    FileDialogKind kind;
    std::string startFolder;
    std::string fileName;
    std::vector<AskedFileFilter> filters;
    bool operator==(const AskedFileDialog&) const = default;
};

// Starts the script afresh: nothing queued, nothing asked, no action waiting
// for the next dialog.
void StartFileDialogScript();

// A file as the user would pick it, named as the system names it (UTF-8 on
// Linux), absolute or relative to the current directory.
void QueueFileDialogChoice(std::string_view path);
void QueueFileDialogCancel();

// The dialogs asked since the last call, oldest first.
std::vector<AskedFileDialog> TakeAskedFileDialogs();
