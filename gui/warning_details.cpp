// The Japanese details of the editor's warnings, put together from the
// structured outcomes of files/ and formats/ and the texts of res/texts.h.
#include "gui/warning_details.h"

#include <cstdio>

#include "gui/native_name.h"
#include "res/texts.h"

namespace {

// Turns the structured outcomes of file, format, state folder and parse operations into the
// details text. Each enum goes through a switch to one text constant, and the values it doesn't
// return for fall through to a default after it. CauseSentence adds the system's words in
// brackets, and Named puts the name on its own line before what is wrong. FileOperationDetails
// picks a text by the failed step. A failed write goes through WriteFailedText, which for
// BackupNotKept goes on to BackupFolderDetails and from there to UnusableFolderDetails,
// LockFileDetails or FolderWriteDetails.
std::string_view CauseText(FileCause cause) {
    switch (cause) {
        case FileCause::None:
        case FileCause::Other:
            break;
        case FileCause::NoSuchFile:
            return CAUSE_NO_SUCH_FILE;
        case FileCause::IsFolder:
            return CAUSE_IS_FOLDER;
        case FileCause::NotRegularFile:
            return CAUSE_NOT_REGULAR_FILE;
        case FileCause::PermissionDenied:
            return CAUSE_PERMISSION_DENIED;
        case FileCause::ForeignLink:
            return CAUSE_FOREIGN_LINK;
        case FileCause::ForeignFileInSharedFolder:
            return CAUSE_FOREIGN_FILE_IN_SHARED_FOLDER;
        case FileCause::TooManyLinks:
            return CAUSE_TOO_MANY_LINKS;
        case FileCause::ReadOnlyFileSystem:
            return CAUSE_READ_ONLY_FILE_SYSTEM;
        case FileCause::NoSpace:
            return CAUSE_NO_SPACE;
        case FileCause::QuotaExceeded:
            return CAUSE_QUOTA_EXCEEDED;
        case FileCause::FileTooLarge:
            return CAUSE_FILE_TOO_LARGE;
        case FileCause::NoReader:
            return CAUSE_NO_READER;
        case FileCause::Busy:
            return CAUSE_BUSY;
        case FileCause::ReplacedDuringSave:
            return CAUSE_REPLACED_DURING_SAVE;
        case FileCause::NotEnoughMemory:
            return CAUSE_NOT_ENOUGH_MEMORY;
        case FileCause::UnusableName:
            return CAUSE_UNUSABLE_NAME;
        case FileCause::BackupNotKept:
            return CAUSE_BACKUP_NOT_KEPT;
    }
    // None and Other break out of the switch and end here, as does any value outside the listed
    // enumerators.
    return CAUSE_OTHER;
}

// The cause as one sentence, the system's own words in brackets; those of a
// backup not kept go with the state folder's details.
std::string CauseSentence(const FileOutcome& outcome) {
    std::string sentence(CauseText(outcome.cause));
    // The system text of a BackupNotKept outcome is held back here because BackupFolderDetails
    // copies it into the cause it reports for the backup folder, so it appears only once, on that
    // folder's line.
    if (!outcome.systemText.empty() && outcome.cause != FileCause::BackupNotKept) {
        sentence +=
            std::string(SYSTEM_TEXT_OPEN) + outcome.systemText + std::string(SYSTEM_TEXT_CLOSE);
    }
    // The sentence end is added even when no system text was appended.
    return sentence + std::string(SENTENCE_END);
}

std::string_view FormatProblemText(FormatProblem problem) {
    switch (problem) {
        case FormatProblem::None:
        case FormatProblem::TooLarge:
            break;
        case FormatProblem::NoMaptypeLine:
            return FORMAT_NO_MAPTYPE_LINE;
        case FormatProblem::NoMapdataLine:
            return FORMAT_NO_MAPDATA_LINE;
        case FormatProblem::NoPageTag:
            return FORMAT_NO_PAGE_TAG;
        case FormatProblem::PageTooLarge:
            return FORMAT_PAGE_TOO_LARGE;
    }
    // None and TooLarge, and any unlisted value, share FORMAT_TOO_LARGE.
    return FORMAT_TOO_LARGE;
}

std::string_view CellLossText(CellLoss loss) {
    switch (loss) {
        case CellLoss::ConflictMarkers:
            return CELL_LOSS_CONFLICT_MARKERS;
        case CellLoss::MissingRows:
            return CELL_LOSS_MISSING_ROWS;
        case CellLoss::ShortRow:
            return CELL_LOSS_SHORT_ROW;
        case CellLoss::NotATileCode:
            return CELL_LOSS_NOT_A_TILE_CODE;
        case CellLoss::None:
        case CellLoss::Other:
            break;
    }
    return CELL_LOSS_OTHER;
}

std::string_view ReadFailedText(ReadKind read) {
    switch (read) {
        case ReadKind::MapDocument:
            break;
        case ReadKind::Page:
            return READ_FAILED_PAGE;
        case ReadKind::Template:
            return READ_FAILED_TEMPLATE;
    }
    // MapDocument and any unlisted kind share the map document text.
    return READ_FAILED_MAP_DOCUMENT;
}

// The name on its line, then what is wrong with it.
std::string Named(std::string_view name, std::string_view what) {
    return std::string(name) + "\n" + std::string(what);
}

// The state folder at path that cannot be used, and why; cause is the
// system's for a folder that cannot be made or opened.
std::string UnusableFolderDetails(std::string_view path, StateFolderProblem problem,
                                  const FileOutcome& cause) {
    std::string why;
    switch (problem) {
        case StateFolderProblem::None:
            // A folder with no problem gives an empty string, not even the name line.
            return {};
        case StateFolderProblem::NoStateHome:
            // Returned bare, without Named, so there is no path line above it.
            return std::string(NO_STATE_HOME);
        case StateFolderProblem::CannotMake:
            // Only the cases that come from a system call (CannotMake and CannotOpen) carry the
            // cause sentence.
            why = std::string(STATE_FOLDER_CANNOT_MAKE) + CauseSentence(cause);
            break;
        case StateFolderProblem::LinkOrNotFolder:
            why = STATE_FOLDER_LINK_OR_NOT_FOLDER;
            break;
        case StateFolderProblem::NotFolder:
            why = STATE_FOLDER_NOT_FOLDER;
            break;
        case StateFolderProblem::OtherUsersFolder:
            why = STATE_FOLDER_OTHER_USERS;
            break;
        case StateFolderProblem::InOtherUsersFolder:
            why = STATE_FOLDER_IN_OTHER_USERS;
            break;
        case StateFolderProblem::OthersMayWrite:
            why = STATE_FOLDER_OTHERS_MAY_WRITE;
            break;
        case StateFolderProblem::CannotOpen:
            why = CauseSentence(cause);
            break;
    }
    // Every case that breaks out gets the shown folder name on its own line and the
    // unusable-folder text in front of its reason.
    return Named(ShownNativeName(path), std::string(STATE_FOLDER_UNUSABLE) + why);
}

// Where the copy of the old content of a file written in place could not
// be kept, and why.
std::string BackupFolderDetails(const FileOutcome& outcome) {
    // A fresh outcome that pairs the backup's own cause with the system text that CauseSentence
    // withheld from the write's sentence.
    FileOutcome cause;
    cause.cause = outcome.backupCause;
    cause.systemText = outcome.systemText;
    // A folder problem takes precedence over the backup cause.
    if (outcome.backupFolderProblem != StateFolderProblem::None) {
        return UnusableFolderDetails(outcome.backupFolder, outcome.backupFolderProblem, cause);
    }
    // With no folder problem and no backup cause, the folder is reported as one where the lock
    // file could not be made.
    if (outcome.backupCause == FileCause::None) {
        return LockFileDetails(outcome.backupFolder);
    }
    return FolderWriteDetails(outcome.backupFolder, cause);
}

// A write that failed, and where the old content is: in the old file as it
// was, in a backup when it could not be put back, or replaced without the
// folder's sync; or a write in place whose backup stayed, named on a line
// of its own.
std::string WriteFailedText(const FileOutcome& outcome) {
    // Checked in this order: an unsynced replacement first, then a backup left behind, then the
    // plain failure.
    if (outcome.replacedUnsynced) {
        return std::string(WRITTEN_UNSYNCED) + CauseSentence(outcome);
    }
    if (!outcome.backupLeft.empty()) {
        // The backup's name is on a line of its own, after the cause sentence.
        return std::string(WRITTEN_BACKUP_LEFT) + CauseSentence(outcome) + "\n" +
               ShownNativeName(outcome.backupLeft);
    }
    const std::string failed = std::string(WRITE_FAILED_DETAIL) + CauseSentence(outcome);
    if (outcome.cause == FileCause::BackupNotKept) {
        // The old file stays as it was, and the backup folder's details follow on the next line.
        return failed + std::string(OLD_FILE_KEPT) + "\n" + BackupFolderDetails(outcome);
    }
    if (outcome.keptIn.empty()) {
        return failed + std::string(OLD_FILE_KEPT);
    }
    // The path is placed between the two texts, which lets the translation put words on both sides
    // of it.
    return failed + std::string(OLD_CONTENT_KEPT_BEFORE_PATH) + ShownNativeName(outcome.keptIn) +
           std::string(OLD_CONTENT_KEPT_AFTER_PATH);
}

}  // namespace

std::string FileOperationDetails(const EditorFileResult& result) {
    const OperationOutcome& outcome = result.outcome;
    // Done, and any unlisted step, end at the empty string below.
    switch (outcome.failedStep) {
        case OperationOutcome::Step::Done:
            break;
        case OperationOutcome::Step::Read:
            return Named(outcome.path,
                         std::string(ReadFailedText(result.read)) + CauseSentence(outcome.file));
        case OperationOutcome::Step::Format:
            // A format failure has no system cause, so only the sentence end follows the problem
            // text.
            return Named(outcome.path, std::string(FormatProblemText(outcome.format)) +
                                           std::string(SENTENCE_END));
        case OperationOutcome::Step::Write:
            return Named(outcome.path, WriteFailedText(outcome.file));
    }
    return {};
}

std::string UnusableNameDetails(std::string_view shownPath, char32_t unwritable) {
    // 0 stands for a path that is too long. The size counted is the shown string's byte length, so
    // a 300-byte path gives "300" before the limit.
    if (unwritable == 0) {
        return Named(shownPath, std::string(PATH_TOO_LONG_BEFORE_BYTES) +
                                    std::to_string(shownPath.size()) +
                                    std::string(PATH_TOO_LONG_AFTER_BYTES) +
                                    std::to_string(MAX_EDITOR_PATH_BYTES) +
                                    std::string(PATH_TOO_LONG_AFTER_LIMIT));
    }
    char number[16];
    // At least four hex digits, zero-padded: 0x2603 gives "U+2603" and 0x1F600 gives "U+1F600".
    // Even 0xFFFFFFFF needs only 11 bytes with the terminator.
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(unwritable));
    return Named(shownPath, std::string(UNWRITABLE_CHARACTER_BEFORE) + number +
                                std::string(UNWRITABLE_CHARACTER_AFTER));
}

std::string StateFolderDetails(const PrivateFolderOpening& opening) {
    return UnusableFolderDetails(opening.path, opening.problem, opening.cause);
}

std::string LockFileDetails(std::string_view folder) {
    return Named(ShownNativeName(folder), LOCK_FILE_NOT_MADE);
}

std::string FolderWriteDetails(std::string_view folder, const FileOutcome& written) {
    return Named(ShownNativeName(folder), std::string(FOLDER_NOT_WRITTEN) + CauseSentence(written));
}

std::string LeftBackupDetails(const std::vector<std::string>& paths) {
    // An empty list gives only the intro; each path adds a newline and its shown name.
    std::string details(LEFT_BACKUPS_INTRO);
    for (const std::string& path : paths) {
        details += '\n';
        details += ShownNativeName(path);
    }
    return details;
}

namespace {

// The file shown, then on the next line the line's number, where there is one, and the reason.
std::string LineDetails(std::string_view shown, std::size_t line, std::string_view reason) {
    const std::string number =
        line == 0 ? "" : std::to_string(line) + std::string(LINE_NUMBER_AFTER);
    return std::string(shown) + "\n" + number + std::string(reason);
}

std::string_view MarkerProblemText(MarkerProblem problem) {
    switch (problem) {
        case MarkerProblem::NestedHunk:
            return MARKER_PROBLEM_NESTED;
        case MarkerProblem::StrayMarker:
            return MARKER_PROBLEM_STRAY;
        case MarkerProblem::UnclosedHunk:
            return MARKER_PROBLEM_UNCLOSED;
        case MarkerProblem::BaseInSomeHunks:
            return MARKER_PROBLEM_BASE_IN_SOME;
        case MarkerProblem::SideNotAMap:
            return MARKER_PROBLEM_SIDE_NOT_A_MAP;
        case MarkerProblem::None:
        case MarkerProblem::NoMarkers:
        case MarkerProblem::NotEnoughMemory:
            break;
    }
    // None, NoMarkers and NotEnoughMemory have no text of their own and share the generic
    // cell-loss text.
    return CELL_LOSS_OTHER;
}

}  // namespace

std::string CellLossDetails(std::string_view shown, const ParseNote& loss) {
    // The first loss's line, 0 if it has none, goes through LineDetails like the marker problems.
    return LineDetails(shown, loss.line, CellLossText(loss.loss));
}

std::string MarkerProblemDetails(std::string_view shown, MarkerProblem problem, std::size_t line) {
    return LineDetails(shown, line, MarkerProblemText(problem));
}
