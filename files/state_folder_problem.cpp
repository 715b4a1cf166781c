/*
 * Turns a StateFolderProblem into one English sentence that names the folder, for messages shown
 * to the user.
 */
#include "files/state_folder_problem.h"

std::string DescribeStateFolderProblem(std::string_view path, StateFolderProblem problem,
                                       std::string_view systemText) {
    // Every case except None and NoStateHome sets only the reason, and the shared prefix is added
    // once at the end. For example, OthersMayWrite for /x gives "the state folder /x cannot be
    // used: it may be written by other users".
    std::string why;
    switch (problem) {
        case StateFolderProblem::None:
            return {};
        case StateFolderProblem::NoStateHome:
            // This case names no folder, because there is no state home to build a path from.
            return "there is no state folder: neither XDG_STATE_HOME nor HOME names an absolute "
                   "folder";
        case StateFolderProblem::CannotMake:
            why = "it cannot be made: " + std::string(systemText);
            break;
        case StateFolderProblem::InOtherUsersFolder:
            why = "it would be made in a folder of another user";
            break;
        case StateFolderProblem::LinkOrNotFolder:
            why = "it is a symbolic link or not a folder";
            break;
        case StateFolderProblem::NotFolder:
            why = "it is not a folder";
            break;
        case StateFolderProblem::OtherUsersFolder:
            why = "it belongs to another user";
            break;
        case StateFolderProblem::OthersMayWrite:
            why = "it may be written by other users";
            break;
        case StateFolderProblem::CannotOpen:
            // CannotOpen uses the system's words alone as the reason, whereas CannotMake puts its
            // own phrase in front of them.
            why = systemText;
            break;
    }
    return "the state folder " + std::string(path) + " cannot be used: " + why;
}
