// SPDX-License-Identifier: GPL-3.0-or-later
// The test main's guards: an unanswered modal window fails the test instead of hanging it, a
// declared one is left alone, and a test program started by hand runs offscreen.
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QtTest>

#include "common/message_box.h"
#include "support/modal_watchdog.h"
#include "support/test_main.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// Set in the environment of this program started again by itself; only then do the functions
// that must fail, or that need a pristine environment, really run.
constexpr char kChildVariable[] = "NM_WATCHDOG_CHILD";

constexpr int kShortPatienceMs = 300;

// Shows a modal window of the kind and waits until it is gone, the way the program does.
void ShowModal(const QString& kind) {
    if (kind == QLatin1String("message box")) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Σφάλμα"),
                        QStringLiteral("Κανείς δεν απαντά"), QMessageBox::Ok);
        box.exec();
    } else if (kind == QLatin1String("progress box")) {
        QProgressDialog progress(QStringLiteral("Η μέθοδος εκτελείται..."),
                                 QStringLiteral("Διακοπή"), 0, 0);
        progress.setObjectName(QStringLiteral("RunProgress"));
        progress.setWindowTitle(QStringLiteral("Μέθοδος διχοτόμησης"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        progress.show();
        // A run that lasts until it is cancelled.
        while (!progress.wasCanceled())
            QTest::qWait(20);
    } else {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Επιλογές"));
        dialog.exec();
    }
}

struct ChildRun {
    int exitCode = -1;
    QString output;
    qint64 elapsedMs = 0;
};

// Runs the named functions of this program in a program of their own.
ChildRun RunChild(const QStringList& functions, bool withPlatform) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    if (withPlatform)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), functions);
    ChildRun run;
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        run.output = QStringLiteral("(no end within two minutes)");
        return run;
    }
    run.elapsedMs = clock.elapsed();
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.output = QString::fromUtf8(child.readAll());
    return run;
}

bool InChild() {
    return qEnvironmentVariableIsSet(kChildVariable);
}

} // namespace

class ModalWatchdogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void unexpectedModalIsReportedAndClosed_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("named"); // what the finding must say
        QTest::newRow("message box")
            << "message box" << QStringList{"QMessageBox", "Σφάλμα", "Κανείς δεν απαντά"};
        QTest::newRow("progress box is cancelled")
            << "progress box"
            << QStringList{"QProgressDialog", "Μέθοδος διχοτόμησης", "RunProgress",
                           "Η μέθοδος εκτελείται..."};
        QTest::newRow("plain dialog") << "dialog" << QStringList{"QDialog", "Επιλογές"};
    }
    void unexpectedModalIsReportedAndClosed() {
        QFETCH(QString, kind);
        QFETCH(QStringList, named);
        QStringList reported;
        ModalWatchdog watchdog(kShortPatienceMs,
                               [&](const QString& finding) { reported << finding; });
        QElapsedTimer clock;
        clock.start();
        ShowModal(kind); // returns only because the watchdog closed the window
        QCOMPARE(reported.size(), 1);
        QCOMPARE(watchdog.Findings(), reported);
        for (const QString& piece : named)
            QVERIFY2(reported[0].contains(piece), qPrintable(reported[0]));
        QVERIFY(clock.elapsed() >= kShortPatienceMs);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void expectedModalIsLeftAlone() {
        QStringList reported;
        ModalWatchdog watchdog(kShortPatienceMs,
                               [&](const QString& finding) { reported << finding; });
        ExpectModal expected;
        QMessageBox box(QMessageBox::Information, QStringLiteral("Αποτελέσματα μεθόδου"),
                        QStringLiteral("Η μέθοδος συγκλίνει!"), QMessageBox::Ok);
        // The test answers the box itself, long after the watchdog's patience.
        QTimer::singleShot(4 * kShortPatienceMs, &box, [&box] { box.accept(); });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        QVERIFY(reported.isEmpty());
    }

    void expectationEndsWithItsScope() {
        QStringList reported;
        ModalWatchdog watchdog(kShortPatienceMs,
                               [&](const QString& finding) { reported << finding; });
        { ExpectModal expected; }
        QVERIFY(!ExpectModal::Active());
        ShowModal(QStringLiteral("message box"));
        QCOMPARE(reported.size(), 1);
    }

    void messageBoxNobodyRecordsFailsTheTest() {
        const ChildRun run = RunChild({QStringLiteral("unrecordedMessageInAChild")}, true);
        QVERIFY2(run.exitCode > 0, qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("FAIL!  : ModalWatchdogTest::"
                                                    "unrecordedMessageInAChild()")),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("QMessageBox")), qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("Δεν υπάρχει συνάρτηση!")),
                 qPrintable(run.output));
        // The function went on to its end once the box was closed.
        QVERIFY2(run.output.contains(QStringLiteral("after the box")), qPrintable(run.output));
    }

    void programWithoutAPlatformRunsOffscreen() {
        const ChildRun run = RunChild({QStringLiteral("platformInAChild")}, false);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY2(
            run.output.contains(QStringLiteral("PASS   : ModalWatchdogTest::platformInAChild")),
            qPrintable(run.output));
    }

    // --- run only in a child program started by the functions above ------------------------
    void unrecordedMessageInAChild() {
        if (!InChild())
            QSKIP("run in a program of its own by messageBoxNobodyRecordsFailsTheTest");
        nm::ShowMessage(QStringLiteral("Δεν υπάρχει συνάρτηση!"), QStringLiteral("Προσοχή!"),
                        nm::MessageIcon::Error);
        qInfo("after the box");
    }

    void platformInAChild() {
        if (!InChild())
            QSKIP("run in a program of its own by programWithoutAPlatformRunsOffscreen");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    }
};

NM_WINDOW_TEST_MAIN(ModalWatchdogTest)
#include "modal_watchdog_test.moc"
