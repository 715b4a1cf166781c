// Why the private state folder cannot be used, on its own so that a file
// outcome can tell it: a write in place keeps the old content there first.
#pragma once

#include <string>
#include <string_view>

enum class StateFolderProblem {
    None,
    // Neither XDG_STATE_HOME nor HOME names an absolute folder.
    NoStateHome,
    // A missing folder cannot be made, or made to last: the system's cause says why.
    CannotMake,
    // A missing folder would be made in a folder of another user (root run
    // with a user's HOME), where that user could not change it.
    InOtherUsersFolder,
    LinkOrNotFolder,
    NotFolder,
    OtherUsersFolder,
    OthersMayWrite,
    // A folder cannot be opened or examined: the system's cause says why.
    CannotOpen,
};

// Why the folder at path cannot be used, in plain English naming it, with the
// system's words for CannotMake and CannotOpen; empty for None.
std::string DescribeStateFolderProblem(std::string_view path, StateFolderProblem problem,
                                       std::string_view systemText);
