// SPDX-License-Identifier: GPL-3.0-or-later
// A hidden developer option: with NM_SMOKE_TEST=1 the program proves it starts and finds its help.
//
// The package check starts the installed program with no one to click, so the program itself
// reports what a student would see: the main menu after the splash, then a help page from the
// help folder it found, each as one line on standard output; then it ends. The lines are
//   smoke: main menu shown
//   smoke: help page shown: <file of the page>
// or "smoke: FAILED ..." when either does not come within a generous time. Without the variable
// nothing here runs. The file is compiled into the program alone (not into the library the tests
// link), and registers itself as a start-up function of the application object, so that the
// entry point stays as it is.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>

#include "app/help_viewer.h"
#include "app/main_menu.h"
#include "app/window_set.h"

namespace nm {

namespace {

void Report(const QString& line) {
    std::printf("smoke: %s\n", qPrintable(line));
    std::fflush(stdout);
}

// The page the check opens: the contents, which every help folder has.
QString ShownPage() {
    if (!Form26 || !Form26->isVisible())
        return {};
    const QString file = Form26->WebBrowser1->source().toLocalFile();
    if (file.isEmpty() || !QFileInfo(file).isFile() ||
        Form26->WebBrowser1->toPlainText().trimmed().isEmpty())
        return {};
    return file;
}

void ArmSmokeCheck() {
    if (qEnvironmentVariable("NM_SMOKE_TEST") != QLatin1String("1"))
        return;
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(100);
    // The splash alone takes 3 s; a slow machine under a trace may take several times that.
    constexpr int kGiveUpAfterPolls = 300;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, polls = 0, menuShown = false]() mutable {
        if (++polls > kGiveUpAfterPolls) {
            poll->stop();
            Report(menuShown ? QStringLiteral("FAILED: no help page shown")
                             : QStringLiteral("FAILED: the main menu never appeared"));
            QCoreApplication::exit(1);
            return;
        }
        if (!menuShown) {
            if (!ASKHSEIS || !ASKHSEIS->isVisible())
                return;
            menuShown = true;
            Report(QStringLiteral("main menu shown"));
            OpenHelpPage(QStringLiteral("index.htm"));
        }
        const QString page = ShownPage();
        if (page.isEmpty())
            return;
        poll->stop();
        Report(QStringLiteral("help page shown: %1").arg(page));
        // exit, not quit: quit would first ask the windows to close, and some refuse to.
        QCoreApplication::exit(0);
    });
    poll->start();
}

Q_COREAPP_STARTUP_FUNCTION(ArmSmokeCheck)

} // namespace

} // namespace nm
