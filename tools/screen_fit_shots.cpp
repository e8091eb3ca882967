// SPDX-License-Identifier: GPL-3.0-or-later
// Grabs the whole screen with windows of the program on it, to see how they fit a given screen.
//
// Run under a window system with a window manager, at the screen size to look at:
//   xvfb-run -a -s "-screen 0 1024x768x24" sh -c 'openbox & sleep 1;
//     build/screen_fit_shots docs/screenshots 1024x768 ASKHSEIS Form20 Form22 +Form22'
// Each name is a window of the window table, shown as the program shows it, then grabbed to
// <folder>/fit_<suffix>_<name>.png; a name after "+" is shown maximised (…_<name>_maximised.png).
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/app_style.h"
#include "app/splash_window.h"
#include "app/window_set.h"
#include "app/window_table.h"
#include "common/message_box.h"

namespace {

void Settle(int ms) {
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(ms);
    while (wait.isActive())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QWidget* Instance(const QString& name) {
    for (const nm::WindowRow& row : nm::WindowTable())
        if (QString::fromLatin1(row.name) == name && row.instance)
            return row.instance();
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 3) {
        std::fprintf(stderr, "usage: screen_fit_shots <folder> <suffix> [+]<window>...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString suffix = QString::fromLocal8Bit(argv[2]);
    nm::SetMessageHandler([](const QString&, const QString&, nm::MessageIcon) {});
    nm::ApplyApplicationStyle();
    nm::CreateWindowSet();
    nm::Form1->hide();
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        QString name = QString::fromLocal8Bit(argv[i]);
        const bool maximised = name.startsWith(QLatin1Char('+'));
        if (maximised)
            name.remove(0, 1);
        QWidget* window = Instance(name);
        if (!window) {
            std::fprintf(stderr, "no window %s\n", qPrintable(name));
            ++failures;
            continue;
        }
        if (maximised)
            window->showMaximized();
        else
            window->show();
        window->raise();
        window->activateWindow();
        Settle(1200);
        const QRect frame = window->frameGeometry();
        const QRect area = window->screen()->availableGeometry();
        std::printf("%s: frame %d,%d %dx%d in %dx%d%s\n", qPrintable(name), frame.x(), frame.y(),
                    frame.width(), frame.height(), area.width(), area.height(),
                    area.contains(frame) ? "" : " OUTSIDE");
        const QString file =
            QStringLiteral("fit_%1_%2%3.png")
                .arg(suffix, name, maximised ? QStringLiteral("_maximised") : QString());
        if (!window->screen()->grabWindow(0).save(folder.filePath(file)))
            ++failures;
        window->hide();
        Settle(200);
    }
    return failures == 0 ? 0 : 1;
}
