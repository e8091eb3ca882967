// SPDX-License-Identifier: GPL-3.0-or-later
// Integration and differentiation by keyboard alone: the integrand chosen with the arrow buttons
// and the space bar, the limits and settings typed, each method run to its result.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/window_set.h"
#include "common/engine/number_text.h"
#include "common/panel_colours.h"
#include "common/string_grid.h"
#include "integration/integrand_panel.h"
#include "integration/integration_windows.h"
#include "integration/recursive_trapezoid_window.h"
#include "integration/richardson_window.h"
#include "integration/romberg_window.h"
#include "integration/trapezoid_graph_window.h"
#include "integration/trapezoid_simpson_window.h"
#include "support/keyboard_driver.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

const double kPiValue = 3.141592653589793;

QString Text(double value) {
    return QString::fromStdString(FormatGeneral(value));
}

QString LabelText(QWidget* window, const char* name) {
    auto* label = Child<QLabel>(window, name);
    return label ? label->text() : QString();
}

// Types the fields that follow the focus, one Tab before each: {name, text} in Tab order.
struct Entry {
    const char* field;
    const char* text;
};
bool TypeEntries(KeyboardDriver& keys, std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        if (!keys.Next(entry.field))
            return false;
        keys.Type(QString::fromUtf8(entry.text));
    }
    return true;
}

// Steps the integrand down and back up with the arrow buttons and the space bar, as a student
// looking at the next formula does, and leaves the focus on the down arrow. `label` names the
// "k/N" label.
bool LookAtTheNextIntegrand(KeyboardDriver& keys, QWidget* window, const char* up, const char* down,
                            const char* label) {
    if (!keys.TabTo(up) || !keys.Next(down))
        return false;
    keys.Press();
    if (!QTest::qCompare(LabelText(window, label), QStringLiteral("Συνάρτηση : 2/5"), "label",
                         "second", __FILE__, __LINE__))
        return false;
    if (!keys.Previous(up))
        return false;
    keys.Press();
    if (!QTest::qCompare(LabelText(window, label), QStringLiteral("Συνάρτηση : 1/5"), "label",
                         "first", __FILE__, __LINE__))
        return false;
    return keys.Next(down);
}

} // namespace

class KeyboardIntegrationTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }
    void init() { HideAllWindows(); }
    void cleanup() {
        CloseGraphs<TForm35>(Form25);
        HideAllWindows();
    }

    // sin²x over [0, π] in two trapezoids: π/2, then its graph with Ctrl+G.
    void trapezoidRule() {
        MessageRecorder messages;
        KeyboardDriver keys(Form25);
        QVERIFY(
            LookAtTheNextIntegrand(keys, Form25, "CSpinButton1Up", "CSpinButton1Down", "Label1"));
        // Tab into the part makes it the one in use.
        QVERIFY(PanelColour(Widget<QGroupBox>(Form25, "GroupBox1")) == ButtonFaceColour());
        QVERIFY(TypeEntries(
            keys,
            {{"Edit1", "0"}, {"Edit2", "1"}, {"Edit3", "1"}, {"Edit4", "1"}, {"Edit15", "2"}}));
        QVERIFY(keys.Next("Edit16"));
        QVERIFY(keys.Next("Button5"));
        keys.Press();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Widget<QLineEdit>(Form25, "Edit16")->text(), Text(kPiValue / 2));
        QVERIFY(Widget<QAction>(Form25, "N14")->isEnabled());
        const auto before = Form25->findChildren<TForm35*>();
        keys.Key(Qt::Key_G, Qt::ControlModifier);
        TForm35* graph = nullptr;
        for (TForm35* candidate : Form25->findChildren<TForm35*>())
            if (!before.contains(candidate) && candidate->isVisible())
                graph = candidate;
        QVERIFY(graph);
        QCOMPARE(graph->windowTitle(), QStringLiteral("Γραφική παράσταση - Μέθοδος τραπεζίου"));
        QVERIFY(messages.messages.isEmpty());
    }

    // The same integral by Simpson in the lower part, run with F5: 2π/3. The trapezoid part and
    // its graph command stay as they were.
    void simpsonRule() {
        MessageRecorder messages;
        KeyboardDriver keys(Form25);
        QVERIFY(
            LookAtTheNextIntegrand(keys, Form25, "CSpinButton2Up", "CSpinButton2Down", "Label7"));
        QVERIFY(PanelColour(Widget<QGroupBox>(Form25, "GroupBox2")) == ButtonFaceColour());
        QVERIFY(PanelColour(Widget<QGroupBox>(Form25, "GroupBox1")) != ButtonFaceColour());
        QVERIFY(TypeEntries(
            keys,
            {{"Edit8", "0"}, {"Edit9", "1"}, {"Edit10", "1"}, {"Edit11", "1"}, {"Edit17", "2"}}));
        keys.Key(Qt::Key_F5);
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Widget<QLineEdit>(Form25, "Edit18")->text(), Text(2 * kPiValue / 3));
        QVERIFY(Widget<QLineEdit>(Form25, "Edit16")->text().isEmpty());
        QVERIFY(!Widget<QAction>(Form25, "N14")->isEnabled());
    }

    // sin²x over [0, π], both stopping conditions ticked with the space bar: ticking a box takes
    // the focus to its field. The trapezoid column is π/2 from row 1 on.
    void romberg() {
        MessageRecorder messages;
        KeyboardDriver keys(Form39);
        QVERIFY(
            LookAtTheNextIntegrand(keys, Form39, "CSpinButton1Up", "CSpinButton1Down", "Label15"));
        QVERIFY(
            TypeEntries(keys, {{"Edit1", "0"}, {"Edit2", "1"}, {"Edit3", "1"}, {"Edit4", "1"}}));
        QVERIFY(keys.Next("CheckBox1"));
        keys.Press();
        QVERIFY(Widget<QCheckBox>(Form39, "CheckBox1")->isChecked());
        QVERIFY(keys.At("Edit5"));
        keys.Type(QStringLiteral("1"));
        QVERIFY(keys.Next("CheckBox2"));
        keys.Press();
        QVERIFY(keys.At("Edit6"));
        keys.Type(QStringLiteral("1"));
        QVERIFY(keys.Next("Button1"));
        keys.Press();
        QVERIFY(messages.messages.isEmpty());
        StringGrid* table = Widget<nm::StringGrid>(Form39, "StringGrid1");
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(table->Text(0, 1), QStringLiteral("Τραπεζίου"));
        for (int r = 2; r <= 5; ++r)
            QCOMPARE(table->Text(r, 1), Text(kPiValue / 2));
        // The run is made: the commands wait for a change.
        QVERIFY(!Widget<QPushButton>(Form39, "Button1")->isEnabled());
        QVERIFY(!Child<QAction>(Form39, "N3")->isEnabled());
        QVERIFY(table->isEnabled());
    }

    // sin²x over [0, π] with two levels: T₀ = 0 (up to rounding), T₁ = T₂ = π/2.
    void recursiveTrapezoid() {
        MessageRecorder messages;
        KeyboardDriver keys(Form40);
        QVERIFY(
            LookAtTheNextIntegrand(keys, Form40, "CSpinButton1Up", "CSpinButton1Down", "Label11"));
        // Lower p, lower q, upper p, upper q: each row read across.
        QVERIFY(
            TypeEntries(keys, {{"Edit1", "0"}, {"Edit7", "1"}, {"Edit2", "1"}, {"Edit8", "1"}}));
        QVERIFY(keys.Next("CheckBox1"));
        keys.Press();
        QVERIFY(keys.At("Edit3"));
        keys.Type(QStringLiteral("2"));
        QVERIFY(keys.Next("Button1"));
        keys.Press();
        QVERIFY(messages.messages.isEmpty());
        StringGrid* list = Widget<nm::StringGrid>(Form40, "StringGrid1");
        QCOMPARE(list->columnCount(), 4);
        QCOMPARE(list->Text(1, 2), Text(kPiValue / 2));
        QCOMPARE(list->Text(1, 3), Text(kPiValue / 2));
        // Run once; the clearing button is what comes next.
        QVERIFY(!Widget<QPushButton>(Form40, "Button1")->isEnabled());
        QVERIFY(Widget<QPushButton>(Form40, "Button4")->isEnabled());
    }

    // The derivative of 1/(1 + x²) at 1, the second function: the first row starts at -0,4 and
    // the extrapolation reaches -0,5.
    void richardsonExtrapolation() {
        MessageRecorder messages;
        KeyboardDriver keys(Form41);
        QVERIFY(keys.TabTo("CSpinButton1Down"));
        keys.Press();
        QCOMPARE(LabelText(Form41, "Label6"), QStringLiteral("Συνάρτηση : 2/3"));
        // The point takes one field for this function: Tab passes over the hidden q.
        QVERIFY(TypeEntries(keys, {{"Edit1", "1"}, {"Edit2", "0,000001"}, {"Edit3", "0,000001"}}));
        QVERIFY(keys.Next("Button1"));
        keys.Press();
        QVERIFY(messages.messages.isEmpty());
        StringGrid* table = Widget<nm::StringGrid>(Form41, "StringGrid1");
        QCOMPARE(table->Text(1, 1), QStringLiteral("-0,4"));
        const int last = table->rowCount() - 1;
        QVERIFY(last >= 2);
        const double estimate =
            table->Text(last, last).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        QVERIFY(qAbs(estimate + 0.5) < 1e-6);
        QVERIFY(!Widget<QPushButton>(Form41, "Button1")->isEnabled());
        QVERIFY(!Child<QAction>(Form41, "N7")->isEnabled());
        // Back to the first function by keyboard, for the next student.
        QVERIFY(keys.TabTo("CSpinButton1Up"));
        keys.Press();
        QCOMPARE(LabelText(Form41, "Label6"), QStringLiteral("Συνάρτηση : 1/3"));
    }
};

NM_WINDOW_TEST_MAIN(KeyboardIntegrationTest)
#include "keyboard_integration_test.moc"
