// SPDX-License-Identifier: GPL-3.0-or-later
// The shared method-window pieces: plain-letter return key, closing rule, guarded handlers.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/method_window.h"
#include "common/numeric_field.h"
#include "support/modal_watchdog.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// A minimal method window: one input field, one result field, and a single menu with a return
// command on the plain letter M, a run command on F5 and an exit command. The tests reach these
// through the stored pointers or by object name.
class SampleWindow : public nm::MethodWindow {
  public:
    explicit SampleWindow(QWidget* target)
        : MethodWindow("Sample", QStringLiteral("Δοκιμή"), QSize(300, 200)) {
        field = nm::MakeEdit(Client(), "Edit1", QRect(10, 10, 100, 24));
        result = nm::MakeEdit(Client(), "Edit2", QRect(10, 40, 100, 24), true);
        QMenu* menu = AddMenu("Method", QStringLiteral("&Μέθοδος"));
        // The callback hands back the window to return to. The tests pass their own target widget,
        // so they can check that this widget is the one shown after the key.
        back = AddReturnCommand(menu, "N8", QStringLiteral("  Επιστροφή στο μενού επιλογών"),
                                QKeySequence(Qt::Key_M), [target] { return target; });
        run = AddCommand(menu, "N1", QStringLiteral("Εκτέλεση"), QKeySequence(Qt::Key_F5), [this] {
            // The marker text is written before the conversion. If the field cannot be read, the
            // result still shows "πριν", which is exactly what failedConversionKeepsWhatWasWritten
            // checks.
            result->setText(QStringLiteral("πριν"));
            // Example: "1,25" is read with a decimal comma as 1.25, doubled to 2.5, and written
            // back as "2,5".
            nm::SetFieldNumber(result, nm::FieldFloat(field) * 2);
        });
        AddExitCommand(menu, "N4", QStringLiteral("  Έξοδος"));
    }
    QLineEdit* field;
    QLineEdit* result;
    QAction* back;
    QAction* run;
};

} // namespace

class MethodWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void plainKeyInsideAFieldReturns() {
        QWidget target;
        SampleWindow window(&target);
        window.show();
        // Shortcuts are matched only for an active window, so the window is exposed and activated
        // before the key is sent.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        window.field->setFocus();
        // The M goes to the focused line edit, yet the return command takes it: the window hides,
        // the target shows, and no letter is typed into the field.
        QTest::keyClick(window.field, Qt::Key_M);
        QVERIFY(window.isHidden());
        QVERIFY(target.isVisible());
        QCOMPARE(window.field->text(), QString());
    }

    // A point is not this program's decimal separator, so "1.5" is refused with exactly one error
    // box carrying the application title. A later "1,25" is accepted.
    void failedConversionKeepsWhatWasWritten() {
        MessageRecorder messages;
        QWidget target;
        SampleWindow window(&target);
        window.field->setText(QStringLiteral("1.5"));
        window.run->trigger();
        QCOMPARE(window.result->text(), QStringLiteral("πριν"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.Last(), QStringLiteral("'1.5' is not a valid floating point value."));
        QCOMPARE(messages.messages.back().title, nm::ApplicationTitle());
        QCOMPARE(messages.messages.back().icon, nm::MessageIcon::Error);

        window.field->setText(QStringLiteral("1,25"));
        window.run->trigger();
        QCOMPARE(window.result->text(), QStringLiteral("2,5"));
    }

    void closeBoxAndExitTerminate() {
        // The recorder counts terminations, so both ways out can be counted in one test without
        // ending the test program.
        TerminateRecorder terminate;
        QWidget target;
        SampleWindow window(&target);
        window.show();
        // The close box counts as the first termination. The exit command, found by its object
        // name, counts as the second.
        window.close();
        QCOMPARE(terminate.count, 1);
        window.findChild<QAction*>(QStringLiteral("N4"))->trigger();
        QCOMPARE(terminate.count, 2);
    }

    // A box with a short text is still wide enough for its title beside the title bar's
    // buttons: "L (2 , 1)" over "0,5" was cut.
    void messageBoxIsAsWideAsItsTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("cell of L") << "L (2 , 1)"
                                   << "0,5";
        QTest::newRow("long title") << "Αποτελέσματα μεθόδου Cholesky"
                                    << "1";
    }
    void messageBoxIsAsWideAsItsTitle() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Declaring the box as expected keeps the modal watchdog from reporting and closing it.
        const ExpectModal boxAnsweredHere;
        int width = 0;
        // A zero-delay timer fires once ShowMessage's modal loop is running. It reads the box's
        // width and accepts it, which lets ShowMessage return.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                width = box->width();
                box->accept();
            }
        });
        nm::ShowMessage(text, title, nm::MessageIcon::None);
        QFont bold = QApplication::font();
        bold.setBold(true);
        // A zero width means the timer never found a modal message box.
        QVERIFY(width > 0);
        // Beside the title, a title bar draws the window's icon and its buttons: Qt's own
        // allowance (fifty pixels) left "L (2 , 1)" cut under the program's window manager.
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 90,
                 qPrintable(QString::number(width)));
    }
};

NM_WINDOW_TEST_MAIN(MethodWindowTest)
#include "method_window_test.moc"
