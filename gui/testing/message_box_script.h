// Message boxes answered by a script: once it runs, every box is recorded
// instead of shown, warnings are answered OK, and questions take their
// answers from the queue, in order (No when it is empty).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "gui/message_box.h"

struct AskedMessageBox {
    std::string text;
    std::string caption;
    MessageBoxKind kind;
    std::string details = {};
    // The box as the user first sees it; its details are compared on their own.
    bool operator==(const AskedMessageBox& other) const {
        return text == other.text && caption == other.caption && kind == other.kind;
    }
};

// For a test's failure message: text and caption with every byte outside
// printable ASCII as \xNN, and the kind.
void PrintTo(const AskedMessageBox& box, std::ostream* out);

// Starts the script afresh: nothing queued, nothing asked, no action waiting
// for the next box.
void StartMessageBoxScript();
void QueueMessageBoxAnswer(MessageBoxAnswer answer);

// The boxes asked since the last call, oldest first.
std::vector<AskedMessageBox> TakeAskedMessageBoxes();
