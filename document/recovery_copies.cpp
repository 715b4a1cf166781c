// Recovery copies, their names and the notes of open documents in the
// recovery folder of the state home.
#include "document/recovery_copies.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "formats/editor_files.h"
#include "formats/map_document.h"

namespace {

// One run's four files are RUN plus one of these suffixes; OtherCopies finds the run by taking the
// suffix away.
constexpr std::string_view MAP_SUFFIX = ".kvd";
constexpr std::string_view NAME_SUFFIX = ".name";
constexpr std::string_view LOCK_SUFFIX = ".lock";
constexpr std::string_view OPEN_SUFFIX = ".open";
// The first line of a .name file. ParseName refuses a copy whose first line is neither of these.
constexpr std::string_view CHOSEN_MARK = "opened";
constexpr std::string_view DEFAULT_MARK = "new";
// The mark, then lines of the name, its folder, its file on disk and its
// file's name.
constexpr std::size_t NAME_FILE_BYTES = 8192;
// The longest system name of a file that a copy gives back.
constexpr std::size_t MAX_FILE_NAME_BYTES = 4096;

std::string NameOf(const std::string& run, std::string_view suffix) {
    return run + std::string(suffix);
}

// An empty result means file lacks the suffix; OpenElsewhere and RunningEditors skip it. A file
// named just the suffix also gives the empty run.
std::string RunOf(const std::string& file, std::string_view suffix) {
    return file.ends_with(suffix) ? file.substr(0, file.size() - suffix.size()) : std::string();
}

// "DEVICE INODE": which file, whatever name it was opened by.
std::string FileText(const DiskIdentity& identity) {
    // Only device and inode, unlike IdentityText, so two editors' notes agree however the file's
    // size or time changed since each opened it.
    return std::to_string(identity.device) + " " + std::to_string(identity.inode);
}

// The lines of text, the last one without its line end.
std::vector<std::string_view> LinesOf(std::string_view text) {
    // For "a\nb\n" this gives "a", "b" and a final "". Empty text gives one empty line.
    std::vector<std::string_view> lines;
    for (std::size_t end = text.find('\n');; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end + 1);
    }
}

// The name a copy's .name file gives; nothing when it gives none the editor
// can use.
std::optional<RecoveredName> ParseName(std::string_view text) {
    // Write gives the mark, shown, an empty folder, the identity and the file, then a final empty
    // line. Older copies may end after the second or third line, and lines that are missing read
    // as empty.
    const std::vector<std::string_view> lines = LinesOf(text);
    if (lines.size() < 2 || (lines[0] != CHOSEN_MARK && lines[0] != DEFAULT_MARK)) {
        return std::nullopt;
    }
    RecoveredName name;
    name.name.chosen = lines[0] == CHOSEN_MARK;
    name.name.shown = lines[1];
    name.folder = lines.size() > 2 ? lines[2] : std::string_view();
    if (lines.size() > 3 && !lines[3].empty()) {
        // An identity line that does not parse leaves onDisk empty rather than refusing the name.
        name.onDisk = IdentityOfText(lines[3]);
    }
    name.name.file = lines.size() > 4 ? lines[4] : std::string_view();
    // An empty file name is kept; only an empty or overlong shown name, an overlong file name or a
    // NUL byte refuses the copy.
    if (name.name.shown.empty() || name.name.shown.size() > MAX_EDITOR_PATH_BYTES ||
        name.name.file.size() > MAX_FILE_NAME_BYTES ||
        name.name.file.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return name;
}

}  // namespace

// When the lock cannot be had, copies stays null and the folder stays in opening.folder. On
// success the folder moves into the RecoveryCopies.
RecoveryOpening RecoveryCopies::Open(const std::string& stateHome) {
    RecoveryOpening opening;
    opening.folder = OpenStateFolder(stateHome, "recovery");
    if (!opening.folder.folder) {
        return opening;
    }
    std::string run = UniqueRunName();
    std::unique_ptr<FolderLock> lock = opening.folder.folder->TryLock(NameOf(run, LOCK_SUFFIX));
    if (lock) {
        opening.copies = std::make_unique<RecoveryCopies>(std::move(opening.folder.folder),
                                                          std::move(run), std::move(lock));
    }
    return opening;
}

// Members are destroyed after this body, so lock_ is still held while the copy and note go. No
// starting editor can take them for left files meanwhile.
RecoveryCopies::~RecoveryCopies() {
    Drop();
    folder_->RemoveOwnFile(NameOf(run_, OPEN_SUFFIX));
}

std::vector<LeftCopy> RecoveryCopies::OtherCopies() const {
    // Each run with the time its map was last written.
    std::map<std::string, std::time_t> times;
    // Any file with one of the suffixes enters its run, even a lone .lock or .open. A run without
    // RUN.kvd keeps the default time 0 and so sorts last.
    for (const auto& [file, modified] : folder_->OwnFiles()) {
        for (const std::string_view suffix : {MAP_SUFFIX, NAME_SUFFIX, LOCK_SUFFIX, OPEN_SUFFIX}) {
            if (file.ends_with(suffix)) {
                std::time_t& time = times[RunOf(file, suffix)];
                if (suffix == MAP_SUFFIX) {
                    time = modified;
                }
            }
        }
    }
    times.erase(run_);
    std::vector<LeftCopy> copies;
    for (const auto& [run, left] : times) {
        copies.push_back({run, left});
    }
    // The map yields runs in name order, and the stable sort keeps that order among equal times.
    // Two runs without maps therefore stay in name order at the end.
    std::stable_sort(copies.begin(), copies.end(),
                     [](const LeftCopy& a, const LeftCopy& b) { return a.left > b.left; });
    return copies;
}

std::unique_ptr<FolderLock> RecoveryCopies::Hold(const std::string& run) const {
    return folder_->TryLock(NameOf(run, LOCK_SUFFIX));
}

std::optional<RecoveredMap> RecoveryCopies::ReadLeft(const std::string& run) const {
    const FileContent document =
        folder_->ReadOwnFile(NameOf(run, MAP_SUFFIX), static_cast<std::size_t>(MAP_DOCUMENT_BYTES));
    // The map must be readable within MAP_DOCUMENT_BYTES and parse without a problem. The name
    // file, by contrast, may be missing.
    if (!document.outcome.Succeeded() || document.exceedsLimit) {
        return std::nullopt;
    }
    const MapParse map = ParseMapDocument(document.bytes);
    if (map.problem != FormatProblem::None) {
        return std::nullopt;
    }
    const FileContent name = folder_->ReadOwnFile(NameOf(run, NAME_SUFFIX), NAME_FILE_BYTES);
    std::optional<RecoveredName> named;
    if (name.outcome.Succeeded() && !name.exceedsLimit) {
        named = ParseName(name.bytes);
    }
    // A map whose name was lost is the user's work all the same: it comes
    // back as a new map.
    return RecoveredMap{map.map, named.value_or(RecoveredName{{DEFAULT_DOCUMENT, "", false}})};
}

void RecoveryCopies::RemoveLeft(const std::string& run) const {
    // If the map cannot be removed after its name has gone, ReadLeft still brings it back later,
    // as a new map.
    folder_->RemoveOwnFile(NameOf(run, NAME_SUFFIX));
    folder_->RemoveOwnFile(NameOf(run, MAP_SUFFIX));
    ForgetOpenNote(run);
}

void RecoveryCopies::ForgetOpenNote(const std::string& run) const {
    folder_->RemoveOwnFile(NameOf(run, OPEN_SUFFIX));
}

FileOutcome RecoveryCopies::Write(const MapCodes& map, const DocumentName& name,
                                  const std::optional<DiskIdentity>& onDisk) const {
    // For a chosen "/maps/a.kvd" this is "opened\n/maps/a.kvd\n\nIDENTITY\n/maps/a.kvd\n"; the
    // empty third line is the folder that only older copies fill.
    const std::string text = std::string(name.chosen ? CHOSEN_MARK : DEFAULT_MARK) + "\n" +
                             name.shown + "\n\n" + (onDisk ? IdentityText(*onDisk) : "") + "\n" +
                             name.file + "\n";
    // The name goes first. When it fails, the map file is left as it was.
    const FileOutcome written = folder_->WriteOwnFile(NameOf(run_, NAME_SUFFIX), text);
    if (!written.Succeeded()) {
        return written;
    }
    return folder_->WriteOwnFile(NameOf(run_, MAP_SUFFIX), MapDocumentText(map));
}

// Only the copy goes; the lock and the open note stay while the run keeps its document.
void RecoveryCopies::Drop() const {
    folder_->RemoveOwnFile(NameOf(run_, NAME_SUFFIX));
    folder_->RemoveOwnFile(NameOf(run_, MAP_SUFFIX));
}

void RecoveryCopies::NoteOpen(const std::optional<DiskIdentity>& onDisk) const {
    const std::string note = NameOf(run_, OPEN_SUFFIX);
    if (onDisk) {
        // OpenElsewhere compares this text byte for byte with FileText of the file it is asked
        // about.
        folder_->WriteOwnFile(note, FileText(*onDisk));
    } else {
        folder_->RemoveOwnFile(note);
    }
}

bool RecoveryCopies::OpenElsewhere(const DiskIdentity& onDisk) const {
    const std::string mine = FileText(onDisk);
    for (const auto& [file, modified] : folder_->OwnFiles()) {
        const std::string run = RunOf(file, OPEN_SUFFIX);
        if (run.empty() || run == run_) {
            continue;
        }
        const FileContent note = folder_->ReadOwnFile(file, 64);
        // A note counts only while its run's lock cannot be taken, that is, while its editor runs.
        // A lock that Hold does get is released again at once, when the temporary goes at the end
        // of the condition.
        if (note.outcome.Succeeded() && note.bytes == mine && !Hold(run)) {
            return true;
        }
    }
    return false;
}

int RunningEditors(const std::string& stateHome) {
    // 0 when the recovery folder cannot be opened.
    const PrivateFolderOpening opening = OpenStateFolder(stateHome, "recovery");
    int running = 0;
    if (opening.folder) {
        for (const auto& [file, modified] : opening.folder->OwnFiles()) {
            const std::string run = RunOf(file, LOCK_SUFFIX);
            // A lock that TryLock does take here is dropped again at once. Only the locks it
            // cannot take are counted.
            running += !run.empty() && !opening.folder->TryLock(NameOf(run, LOCK_SUFFIX)) ? 1 : 0;
        }
    }
    return running;
}
