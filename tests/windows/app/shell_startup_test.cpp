// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the program runs it: the splash painted first, the creation order, the lone splash,
// and the splash timer's hand-over.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "app/chapter_menus.h"
#include "app/main_menu.h"
#include "app/splash_window.h"
#include "app/window_set.h"
#include "common/picture_label.h"
#include "common/window_lookup.h"
#include "linear/linear_windows.h"
#include "roots/roots_windows.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// The program's windows in the order they must be created.
const QStringList kCreationOrder = {
    "Form1",     "Form18", "Form19",         "Form20",   "Form2",  "Form3",  "Form4",
    "Form6",     "Form7",  "EfficiencyForm", "ASKHSEIS", "Form17", "Form16", "Form11",
    "Form12",    "Form13", "Form25",         "Form21",   "Form22", "Form23", "Form24",
    "Form28",    "Form32", "Form29",         "Form30",   "Form31", "Form26", "Form27",
    "EXISOSEIS", "Form5",  "Form14",         "Form15",   "Form33", "Form34", "Form35",
    "Form36",    "Form37", "Form38",         "Form39",   "Form40", "Form41"};

// Records every widget as it is constructed (each one sends itself a Create event), and how many
// had been constructed when the splash was first painted.
class CreationRecorder : public QObject {
  public:
    QList<QPointer<QWidget>> widgets;
    qsizetype createdBeforePaint = -1;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Create && widget)
            widgets << QPointer<QWidget>(widget);
        if (event->type() == QEvent::Paint && widget && createdBeforePaint < 0 &&
            widget->window() == TopLevelWindow("Form1"))
            createdBeforePaint = widgets.size();
        return false;
    }
};

void FireSplashTimer() {
    QVERIFY(QMetaObject::invokeMethod(Form1->Timer1, "timeout"));
}

} // namespace

class ShellStartupTest : public QObject {
    Q_OBJECT
    CreationRecorder recorder_;
    bool paintReported_ = false;
    bool splashTimerRan_ = false;

  private Q_SLOTS:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        qApp->installEventFilter(&recorder_);
        StartWindowSet([this] { paintReported_ = recorder_.createdBeforePaint >= 0; });
        qApp->removeEventFilter(&recorder_);
        // The splash's time runs from its first paint; the hand-over is tested on its own below.
        splashTimerRan_ = Form1->Timer1->isActive();
        Form1->Timer1->stop();
    }

    void firstPaintIsReportedAndStartsTheSplashTime() {
        QVERIFY(paintReported_);
        QVERIFY(splashTimerRan_);
        QVERIFY(WindowSetComplete());
    }

    void windowsAreCreatedOnceInTheirOrder() {
        QStringList created;
        for (qsizetype i = 0; i < recorder_.widgets.size(); ++i) {
            if (i == recorder_.createdBeforePaint)
                created << QStringLiteral("(splash painted)");
            const QPointer<QWidget>& widget = recorder_.widgets[i];
            if (widget && widget->isWindow() && kCreationOrder.contains(widget->objectName()))
                created << widget->objectName();
        }
        QStringList expected;
        for (const QString& name : kCreationOrder)
            if (TopLevelWindow(name))
                expected << name;
        expected.insert(1, QStringLiteral("(splash painted)"));
        QCOMPARE(created, expected);
        // The shell's own windows are always among them.
        for (const char* name : {"Form1", "ASKHSEIS", "Form2", "Form11", "Form17", "Form21",
                                 "Form24", "Form28", "Form26", "Form27"})
            QVERIFY2(expected.contains(QLatin1String(name)), name);
        QCOMPARE(qobject_cast<QWidget*>(Form1), TopLevelWindow("Form1"));
        QCOMPARE(qobject_cast<QWidget*>(ASKHSEIS), TopLevelWindow("ASKHSEIS"));
    }

    void onlyTheSplashIsVisibleAfterCreation() {
        QCOMPARE(VisibleWindowNames(), QStringList{"Form1"});
        // The main menu's method list starts hidden; its chapter titles do not.
        QVERIFY(Widget<QLabel>(ASKHSEIS, "Label12")->isHidden());
        QVERIFY(!Widget<QLabel>(ASKHSEIS, "Label1")->isHidden());
        for (QLabel* label : ASKHSEIS->findChildren<QLabel*>())
            if (label->y() == 544)
                QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
    }

    void splashIsABorderlessPictureWithARepeatingTimer() {
        QCOMPARE(Form1->size(), QSize(561, 361));
        QVERIFY(Form1->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(Widget<nm::PictureLabel>(Form1, "Image1")->geometry(), QRect(0, 0, 561, 361));
        QVERIFY(!Widget<nm::PictureLabel>(Form1, "Image1")->pixmap().isNull());
        QCOMPARE(Form1->Timer1->interval(), 3000);
        QVERIFY(!Form1->Timer1->isSingleShot());
    }

    void timerHandsOverToTheMainMenuOnlyOnce() {
        StartSplashTimer();
        QVERIFY(Form1->Timer1->isActive());
        FireSplashTimer();
        QVERIFY(Form1->isHidden());
        QCOMPARE(VisibleWindowNames(), QStringList{"ASKHSEIS"});
        QVERIFY(Form1->Timer1->isActive());

        // Later firings find the splash hidden already: nothing is shown or hidden again,
        // whatever the user has opened in between.
        ASKHSEIS->hide();
        Form2->show();
        FireSplashTimer();
        FireSplashTimer();
        QCOMPARE(VisibleWindowNames(), QStringList{"Form2"});
        QVERIFY(Form1->Timer1->isActive());
        Form2->hide();
        Form1->Timer1->stop();
    }
};

NM_WINDOW_TEST_MAIN(ShellStartupTest)
#include "shell_startup_test.moc"
