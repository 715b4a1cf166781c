#include "gui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "gui/mouse_routing.h"

EditorApplication::EditorApplication(const std::vector<std::string>& qtOptions)
    : texts_({"kvdedit"}) {
    texts_.insert(texts_.end(), qtOptions.begin(), qtOptions.end());
    for (std::string& text : texts_) {
        arguments_.push_back(text.data());
    }
    arguments_.push_back(nullptr);
    argumentCount_ = static_cast<int>(texts_.size());
    app_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
    QApplication::setQuitOnLastWindowClosed(false);
    // The program speaks Japanese, so Qt's own words (the Yes and No of a
    // question, the labels of a file dialog) do too, where Qt's translations
    // are installed.
    auto* translator = new QTranslator(app_.get());
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
    InstallMouseRouting(*app_);
}

EditorApplication::~EditorApplication() {
    // What the windows' ends left to the loop goes before the application.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
