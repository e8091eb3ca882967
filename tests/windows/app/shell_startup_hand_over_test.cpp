// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up when the splash goes before the last window exists: the main menu waits for that window.
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "app/main_menu.h"
#include "app/splash_window.h"
#include "app/window_set.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// Fires the splash's timer once the main menu exists but later windows do not yet, as a slow
// start would, and notes which windows are on screen right after.
class EarlyTimer : public QObject {
  public:
    bool fired = false;
    QStringList visibleAfter;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!fired && event->type() == QEvent::Create && ASKHSEIS && !WindowSetComplete()) {
            fired = true;
            QMetaObject::invokeMethod(Form1->Timer1, "timeout");
            visibleAfter = VisibleWindowNames();
        }
        return false;
    }
};

} // namespace

class ShellStartupHandOverTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void mainMenuWaitsForTheLastWindow() {
        QApplication::setQuitOnLastWindowClosed(false);
        EarlyTimer early;
        qApp->installEventFilter(&early);
        StartWindowSet();
        qApp->removeEventFilter(&early);
        Form1->Timer1->stop();

        QVERIFY(early.fired);
        // The splash is gone and nothing has taken its place while windows are missing ...
        QCOMPARE(early.visibleAfter, QStringList());
        // ... and the main menu appears once they all exist.
        QVERIFY(WindowSetComplete());
        QCOMPARE(VisibleWindowNames(), QStringList{"ASKHSEIS"});
    }
};

NM_WINDOW_TEST_MAIN(ShellStartupHandOverTest)
#include "shell_startup_hand_over_test.moc"
