#include "gui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <optional>

#include "gui/platform_internal.h"

namespace {

std::optional<int> PostedQuitCode;
bool LoopRunning = false;

}  // namespace

void StartPlatform(const std::vector<std::string>& qtOptions) {
    // QApplication keeps its argc and argv for the life of the process.
    static std::vector<std::string> texts;
    static std::vector<char*> arguments;
    static int argumentCount;
    texts.assign({"kvdedit"});
    texts.insert(texts.end(), qtOptions.begin(), qtOptions.end());
    for (std::string& text : texts) {
        arguments.push_back(text.data());
    }
    arguments.push_back(nullptr);
    argumentCount = static_cast<int>(texts.size());
    new QApplication(argumentCount, arguments.data());  // lives as long as the process
    QApplication::setQuitOnLastWindowClosed(false);
    // The program speaks Japanese, so Qt's own words (the Yes and No of a
    // question, the labels of a file dialog) do too, where Qt's translations
    // are installed.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
    InstallMouseRouting();
}

int RunMessageLoop() {
    if (!PostedQuitCode) {
        LoopRunning = true;
        const int loopCode = QApplication::exec();
        LoopRunning = false;
        if (!PostedQuitCode) {
            PostedQuitCode = loopCode;
        }
    }
    const int exitCode = *PostedQuitCode;
    PostedQuitCode.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}

void QuitMessageLoop(int exitCode) {
    PostedQuitCode = exitCode;
    // Outside a running loop, Qt's exit would only make the next modal box return at once.
    if (LoopRunning) {
        QCoreApplication::exit(exitCode);
    }
}

void DispatchQueuedMessages() {
    QCoreApplication::processEvents();
    // What handling those events has posted, such as the paint of an exposure.
    QCoreApplication::sendPostedEvents();
}
