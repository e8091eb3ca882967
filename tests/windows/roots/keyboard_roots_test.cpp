// SPDX-License-Identifier: GPL-3.0-or-later
// The root-finding chapter by keyboard alone: the equation entry, a run of each method, a graph
// and the efficiency window.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/window_lookup.h"
#include "roots/efficiency_window.h"
#include "roots/equation_model.h"
#include "roots/equation_window.h"
#include "roots/root_graph_window.h"
#include "roots/root_window.h"
#include "roots/roots_windows.h"
#include "support/keyboard_driver.h"
#include "support/root_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

namespace {

// The mnemonic of the menu "&Μέθοδος": Alt with the Greek capital Mu.
constexpr int kMethodMenuKey = 0x039C;

// The menu the keyboard opened, once it is on screen.
QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// A key for the open menu: a menu takes the keys while it is open, whatever has the focus
// under it.
void MenuKey(int key) {
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QTest::keyClick(popup, static_cast<Qt::Key>(key));
    QCoreApplication::processEvents();
}

// Opens "&Μέθοδος" with Alt+Μ, walks down to the named command and runs it with Enter.
void MethodCommand(KeyboardDriver& keys, const char* command) {
    // KeyboardDriver::Key goes through QTest::keyClick, which takes Latin keys only; the Greek
    // mnemonic is sent as the same real key event with its text.
    QWidget* focus = KeyboardDriver::Focus() ? KeyboardDriver::Focus() : keys.Window();
    QTest::sendKeyEvent(QTest::Click, focus, static_cast<Qt::Key>(kMethodMenuKey),
                        QString(QChar(kMethodMenuKey)), Qt::AltModifier);
    QCoreApplication::processEvents();
    QMenu* menu = OpenMenu();
    QVERIFY2(menu, "Alt+Μ opened no menu");
    for (int i = 0; i < menu->actions().size() && menu->activeAction() &&
                    menu->activeAction()->objectName() != QLatin1String(command);
         ++i)
        MenuKey(Qt::Key_Down);
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->objectName(), QString::fromLatin1(command));
    MenuKey(Qt::Key_Return);
    QVERIFY(!OpenMenu());
}

// The polynomial with the coefficients α0, α1, … typed into the entry window, opened from the
// root window's menu; back in the root window afterwards.
void EnterPolynomialByKeys(QWidget* window, const QStringList& coefficients) {
    {
        KeyboardDriver keys(window);
        MethodCommand(keys, "N2");
    }
    QVERIFY(nm::EXISOSEIS->isVisible());
    {
        KeyboardDriver entry(nm::EXISOSEIS);
        // The list of types is the first control; the window opens on it or on OK, where it
        // was left.
        QVERIFY(entry.TabTo("ListBox1"));
        // Each move of the selection chooses a type, and Enter chooses the one under the
        // focus, the selected one too.
        entry.Key(Qt::Key_Home);
        entry.Key(Qt::Key_Return);
        QVERIFY(Child<QPushButton>(nm::EXISOSEIS, "Button1")->isEnabled());
        QVERIFY(entry.Next("Button1"));
        entry.Press();
        // The button goes off once pressed and hands the focus on to the order.
        QVERIFY(entry.At("Edit7"));
        entry.Type(QString::number(coefficients.size() - 1));
        QVERIFY(entry.Next("Button2"));
        entry.Press();
        QVERIFY(entry.Next("Edit1"));
        for (int i = 0; i < coefficients.size(); ++i) {
            if (i > 0)
                QVERIFY(entry.Next(qPrintable(CoefficientField(i)->objectName())));
            entry.Type(coefficients[i]);
        }
        QVERIFY(entry.Next("BitBtn2"));
        QVERIFY(entry.Next("BitBtn1"));
        entry.Press();
    }
    QVERIFY(!nm::EXISOSEIS->isVisible());
    QVERIFY(nm::EquationReady());
}

// Types the settings of a root window, confirms them and runs: at once without presses,
// else by steps, pressing "Επόμενη επανάληψη" that many times.
void RunByKeys(const RootWindowDriver& names, KeyboardDriver& keys, const QString& first,
               const QString& second, int presses) {
    QVERIFY(keys.TabTo("Edit6"));
    keys.Type(first);
    if (!second.isEmpty()) {
        QVERIFY(keys.Next("Edit7"));
        keys.Type(second);
    }
    // Checking a stopping condition takes the focus into its field.
    QVERIFY(keys.TabTo("CheckBox1"));
    keys.Press();
    QVERIFY(keys.At("Edit10"));
    keys.Type(QStringLiteral("100"));
    QVERIFY(keys.Next("CheckBox2"));
    keys.Press();
    QVERIFY(keys.At("Edit11"));
    keys.Type(QStringLiteral("0,001"));
    // The mode before the confirmation: choosing a mode asks for it again. Tab stops at the
    // mode that had the focus last (none is chosen in a window just activated); the arrows
    // move between the two.
    QVERIFY(keys.Next("Button1"));
    keys.Key(Qt::Key_Tab);
    const QString mode = KeyboardDriver::FocusName();
    QVERIFY2(mode == QLatin1String(names.StepRadioName()) ||
                 mode == QLatin1String(names.DirectRadioName()),
             qPrintable(mode));
    keys.Key(presses == 0 ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY(keys.At(presses == 0 ? names.DirectRadioName() : names.StepRadioName()));
    keys.Press();
    QVERIFY(
        names.Radio(presses == 0 ? names.DirectRadioName() : names.StepRadioName())->isChecked());
    QVERIFY(keys.Previous("Button1"));
    keys.Press();
    QVERIFY(names.Button("Button3")->isEnabled());
    QVERIFY(keys.TabTo("Button3"));
    keys.Press();
    if (presses == 0)
        return;
    QCOMPARE(names.Text("Edit2"), QStringLiteral("1"));
    QVERIFY(keys.TabTo("Button6"));
    for (int i = 0; i < presses; ++i) {
        QVERIFY(keys.At("Button6"));
        keys.Press();
    }
    QVERIFY(!names.Button("Button6")->isEnabled());
    QVERIFY(!names.Button("Button7")->isEnabled());
}

} // namespace

class KeyboardRootsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }
    void init() { HideAllWindows(); }
    void cleanup() {
        HideAllWindows();
        DestroyClosedWindows();
    }

    // Enter on the type already selected chooses it again, as a click on it does: a student
    // who comes back to the list need not move away and back to reopen its fields.
    void enterChoosesTheSelectedType() {
        MessageRecorder messages;
        auto* choose = Child<QPushButton>(nm::EXISOSEIS, "Button1");
        KeyboardDriver entry(nm::EXISOSEIS);
        QVERIFY(entry.TabTo("ListBox1"));
        entry.Key(Qt::Key_End);
        entry.Key(Qt::Key_Home);
        QVERIFY(entry.Next("Button1"));
        entry.Press();
        QVERIFY(!choose->isEnabled());
        QVERIFY(entry.TabTo("ListBox1"));
        entry.Key(Qt::Key_Home);
        QVERIFY(!choose->isEnabled());
        entry.Key(Qt::Key_Return);
        QVERIFY(choose->isEnabled());
    }

    // One run of each method on x^2 - 2 = 0, typed through the entry window. A row with
    // presses runs by steps ("Βηματική εκτέλεση", then "Επόμενη επανάληψη" that many times up
    // to the verdict), the others at once ("Άμεση εκτέλεση").
    void runOfEachMethod_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first");  // A or X0
        QTest::addColumn<QString>("second"); // B or X1; none for Newton-Raphson
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("root");
        QTest::newRow("bisection") << "Form3"
                                   << "0"
                                   << "2" << 0 << "11"
                                   << "1,4150390625";
        // The chord points 1, 4/3, 7/5, 24/17, 41/29, 140/99.
        QTest::newRow("regula falsi by steps") << "Form4"
                                               << "0"
                                               << "2" << 5 << "6"
                                               << "1,41414141414141";
        // 816/577.
        QTest::newRow("secant") << "Form6"
                                << "1"
                                << "2" << 0 << "4"
                                << "1,41421143847487";
        QTest::newRow("Newton-Raphson by steps") << "Form7"
                                                 << "1" << QString() << 3 << "4"
                                                 << "1,41421356237469";
    }
    void runOfEachMethod() {
        QFETCH(QString, window);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, presses);
        QFETCH(QString, count);
        QFETCH(QString, root);
        // The driver keeps the name it is given.
        const QByteArray name = window.toLatin1();
        const RootWindowDriver names(name.constData());
        nm::RootWindow* w = names.Window();
        EnterPolynomialByKeys(w, {"-2", "0", "1"});
        if (QTest::currentTestFailed())
            return;
        MessageRecorder messages;
        KeyboardDriver keys(w);
        RunByKeys(names, keys, first, second, presses);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(messages.Texts(), QStringList{kConverges});
        QCOMPARE(names.Text("Edit2"), count);
        QCOMPARE(names.Text("Edit1"), root);
        // What comes next: another start needs new settings; the graph is there to see.
        QVERIFY(!names.Button("Button3")->isEnabled());
        QVERIFY(names.Item("N3")->isEnabled());
        const auto before = w->findChildren<nm::RootGraphWindow*>();
        keys.Key(Qt::Key_G, Qt::ControlModifier);
        nm::RootGraphWindow* graph = nullptr;
        for (nm::RootGraphWindow* g : w->findChildren<nm::RootGraphWindow*>())
            if (!before.contains(g) && g->isVisible())
                graph = g;
        QVERIFY2(graph, "Ctrl+G opened no graph");
        graph->close();
        DestroyClosedWindows();
    }

    // After a run the efficiency window opens from the menu and takes the method's root itself;
    // the true root is typed. Bisection of x^2 - 1 on [0, 2] lands on 1 at once: against 1,25
    // that is 80%.
    void efficiencyOfARun() {
        const RootWindowDriver names("Form3");
        nm::RootWindow* w = names.Window();
        EnterPolynomialByKeys(w, {"-1", "0", "1"});
        if (QTest::currentTestFailed())
            return;
        MessageRecorder messages;
        {
            KeyboardDriver keys(w);
            RunByKeys(names, keys, "0", "2", 0);
            QCOMPARE(names.Text("Edit1"), QStringLiteral("1"));
            messages.Clear();
            MethodCommand(keys, "N7");
        }
        QVERIFY(nm::EfficiencyForm->isVisible());
        KeyboardDriver keys(nm::EfficiencyForm);
        QVERIFY(keys.TabTo("Edit1"));
        keys.Type(QStringLiteral("1,25"));
        QVERIFY(keys.Next("Edit2"));
        QVERIFY(keys.Next("Edit3"));
        QVERIFY(keys.Next("Button1"));
        keys.Press();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Child<QLineEdit>(nm::EfficiencyForm, "Edit2")->text(), QStringLiteral("1"));
        QCOMPARE(Child<QLineEdit>(nm::EfficiencyForm, "Edit3")->text(), QStringLiteral("80"));
        QVERIFY(keys.Next("BitBtn1"));
        keys.Press();
        QVERIFY(!nm::EfficiencyForm->isVisible());
    }
};

NM_WINDOW_TEST_MAIN(KeyboardRootsTest)
#include "keyboard_roots_test.moc"
