// A bare Qt window as large as the editor's, with the editor's Japanese menu
// bar built as the editor builds it: the baseline of the editor's figures, so
// it uses Qt directly and nothing of the editor's but its menu texts. Prints
// its peak resident size in kilobytes once its first frame is shown, on Qt's
// headless platform unless QT_QPA_PLATFORM names another (the start-up figure
// runs it on an X server).
#include <QApplication>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringDecoder>
#include <QTranslator>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "bench/peak_resident.h"
#include "res/resources.h"

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argumentCount = 1;
    char programName[] = "kvdedit";
    char* arguments[] = {programName, nullptr};
    QApplication application(argumentCount, arguments);
    QTranslator translator;
    if (translator.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }

    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    QStringDecoder decode("windows-31j");
    for (const MenuPopupTemplate& popup : MainMenu.popups) {
        QMenu* items = bar->addMenu(decode(popup.text));
        for (const MenuItemTemplate& item : popup.items) {
            if (item.text == nullptr) {
                items->addSeparator();
            } else {
                items->addAction(decode(item.text))->setEnabled(!item.grayed);
            }
        }
    }
    auto* client = new QWidget;
    client->setFixedSize(592, 336);  // the editor's client area
    window.setCentralWidget(client);
    window.show();
    // A window system exposes the window a little later; offscreen, at once.
    while (!window.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    std::printf("%ld\n", PeakResidentKilobytes());
    return 0;
}
