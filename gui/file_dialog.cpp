// File dialogs: Qt's own, or answered in the user's place when an answerer is set;
// a choice from either becomes a path the editor can use, or why not.
#include "gui/file_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <string>

#include "gui/cp932.h"
#include "gui/modal_answers.h"

namespace {

QString NativeName(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

// The full path of a chosen file, when code page 932 writes it exactly within the limit.
QString FileText(std::string_view text) {
    return DecodeCp932(text).value_or(QString());
}

// Qt's own dialog rather than the desktop's, so that it looks and behaves the
// same everywhere, under test and on a bare X server alike. An empty name
// stands for a cancel.
QString ResultFromUser(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The type list shows the descriptions alone; the patterns still filter.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.kind == FileDialogKind::Open ? QFileDialog::AcceptOpen
                                                              : QFileDialog::AcceptSave);
    // Also for opening: a name that does not exist is the caller's to report.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt matches without regard to case unless told otherwise; say so plainly.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    QStringList filters;
    for (const FileTypeFilter& filter : request.filters) {
        filters.append(FileText(filter.description) + " (" + FileText(filter.pattern) + ")");
    }
    dialog.setNameFilters(filters);
    dialog.setDirectory(FileText(request.startFolder));
    if (!request.fileName.empty()) {
        dialog.selectFile(FileText(request.fileName));
    }
    if (parent != nullptr) {
        dialog.setWindowModality(Qt::WindowModal);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().first();
}

// The name with each character that code page 932 cannot write shown as "?",
// and the first of them.
FileDialogResult NotCp932(const QString& name) {
    Cp932Shown shown = ShowCp932(name);
    return {FileDialogEnd::UnusableName, std::move(shown.text), shown.unwritable};
}

// A choice as the editor takes it, or why it cannot.
FileDialogResult ResultOfChoice(const QFileInfo& file, std::size_t maxPathBytes) {
    std::optional<std::string> path = EncodeCp932(file.absoluteFilePath());
    if (!path) {
        return NotCp932(file.absoluteFilePath());
    }
    if (path->size() > maxPathBytes) {
        return {FileDialogEnd::UnusableName, std::move(*path)};
    }
    return {FileDialogEnd::Chosen, std::move(*path)};
}

}  // namespace

FileDialogResult ShowFileDialog(QWidget* owner, const FileDialogRequest& request) {
    QString chosen;
    if (const FileDialogAnswerer answerer = FileDialogAnswererSet()) {
        if (const std::optional<std::string> answer = answerer(owner, request)) {
            chosen = NativeName(*answer);
        }
    } else {
        chosen = ResultFromUser(owner, request);
    }
    if (chosen.isEmpty()) {
        return {FileDialogEnd::Cancelled, {}};
    }
    const QFileInfo file(chosen);
    FileDialogResult result = ResultOfChoice(file, request.maxPathBytes);
    if (result.end == FileDialogEnd::Chosen) {
        QDir::setCurrent(file.absolutePath());
    }
    return result;
}

FileDialogResult TakeNamedFile(std::string_view nativePath, std::size_t maxPathBytes) {
    return ResultOfChoice(QFileInfo(NativeName(nativePath)), maxPathBytes);
}

std::optional<std::string> CurrentFolder() {
    return EncodeCp932(QDir::currentPath());
}
