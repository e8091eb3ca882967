// Program entry: the application object, the window set, the event loop.
#include <QApplication>
#include <exception>

#include "app/window_set.h"
#include "common/message_box.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The hidden splash is the main window: closing any other window must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        CreateWindowSet();
        QApplication::exec();
    } catch (const std::exception& error) {
        nm::ShowErrorReport(error);
    } catch (...) {
        nm::ShowErrorReport(QString());
    }
    return 0;
}
