// SPDX-License-Identifier: GPL-3.0-or-later
// The main function of every window test: offscreen by default, and no hang on a modal window.
#include "test_main.h"

#include <QByteArray>
#include <cstdio>

#include "support/modal_watchdog.h"

namespace {

// Long enough for any box a test answers itself, short against the CTest time limit.
constexpr int kModalPatienceMs = 3000;

} // namespace

void PrepareWindowTestProcess() {
    // A screen that holds every window at its designed size (the offscreen default, 800 x 600,
    // would have the larger ones fitted to it).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral(NM_TEST_PLATFORM));
}

int RunWindowTest(QObject* test, int argc, char** argv) {
    ModalWatchdog watchdog(kModalPatienceMs, [](const QString& finding) {
        // The timer runs on the stack of the test function that waits for the window, so the
        // failure is that function's.
        if (QTest::currentTestFunction())
            QTest::qFail(qPrintable(finding), __FILE__, __LINE__);
    });
    ModalWatchdog::SetProgram(&watchdog);
    const int status = QTest::qExec(test, argc, argv);
    ModalWatchdog::SetProgram(nullptr);
    const QStringList findings = watchdog.Findings();
    for (const QString& finding : findings)
        std::fprintf(stderr, "Modal window watchdog: %s\n", qPrintable(finding));
    if (status == 0 && !findings.isEmpty())
        return 1;
    return status;
}
