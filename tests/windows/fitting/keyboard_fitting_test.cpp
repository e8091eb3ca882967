// SPDX-License-Identifier: GPL-3.0-or-later
// Curve fitting and interpolation by keyboard alone: each method's window from the count to the
// result and its graph, with Tab, typing, the space bar and the menu's shortcut keys.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "app/window_set.h"
#include "common/string_grid.h"
#include "fitting/cubic_spline_window.h"
#include "fitting/fitting_windows.h"
#include "fitting/lagrange_graph_window.h"
#include "fitting/lagrange_window.h"
#include "fitting/least_squares_graph_window.h"
#include "fitting/least_squares_window.h"
#include "fitting/newton_interpolation_graph_window.h"
#include "fitting/newton_interpolation_window.h"
#include "fitting/piecewise_linear_graph_window.h"
#include "fitting/piecewise_linear_window.h"
#include "support/keyboard_driver.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

struct Point {
    const char* x;
    const char* y;
};

// Types the points pair by pair from the focused X field of the first pair: X, Tab, Y, Tab to
// the next pair's X. `xName`/`yName` give the field names of pair i (0-based).
template <class XName, class YName>
bool TypePoints(KeyboardDriver& keys, const QList<Point>& points, XName xName, YName yName) {
    for (qsizetype i = 0; i < points.size(); ++i) {
        const int pair = static_cast<int>(i);
        if (i > 0 && !keys.Next(xName(pair).constData()))
            return false;
        keys.Type(QString::fromUtf8(points[i].x));
        if (!keys.Next(yName(pair).constData()))
            return false;
        keys.Type(QString::fromUtf8(points[i].y));
    }
    return true;
}

// The point fields of the interpolation windows: pair i is Edit(i+1) and Edit(i+9).
QByteArray RowX(int i) {
    return "Edit" + QByteArray::number(i + 1);
}
QByteArray RowY(int i) {
    return "Edit" + QByteArray::number(i + 9);
}

// The count typed and accepted with its button, then the points from the first X field, as
// in every interpolation window.
bool EnterCountAndPoints(KeyboardDriver& keys, const char* countButton,
                         const QList<Point>& points) {
    if (!keys.TabTo("Edit25"))
        return false;
    keys.Type(QString::number(points.size()));
    if (!keys.Next(countButton))
        return false;
    keys.Press();
    return keys.At("Edit1") && TypePoints(keys, points, RowX, RowY);
}

// Ctrl+G from the focus, and the graph window it opened for the owner.
template <class Graph> Graph* GraphByKey(KeyboardDriver& keys, QWidget* owner) {
    const auto before = owner->findChildren<Graph*>();
    keys.Key(Qt::Key_G, Qt::ControlModifier);
    for (Graph* graph : owner->findChildren<Graph*>())
        if (!before.contains(graph) && graph->isVisible())
            return graph;
    return nullptr;
}

QStringList Texts(std::initializer_list<QLineEdit*> fields) {
    QStringList texts;
    for (QLineEdit* field : fields)
        texts << field->text();
    return texts;
}

} // namespace

class KeyboardFittingTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }
    void init() { HideAllWindows(); }
    void cleanup() {
        CloseGraphs<TForm34>(Form16);
        CloseGraphs<TForm36>(Form18);
        CloseGraphs<TForm37>(Form19);
        CloseGraphs<TForm38>(Form29);
        HideAllWindows();
    }

    // The line through (1, 3), (2, 5), (3, 7): Y = 1 + 2X, crossing the axis at -0,5. The
    // points are typed as they stand on the page, X i then its Y i.
    void leastSquaresLine() {
        MessageRecorder messages;
        KeyboardDriver keys(Form16);
        QVERIFY(keys.TabTo("Edit1"));
        keys.Type(QStringLiteral("3"));
        QVERIFY(keys.Next("BitBtn1"));
        keys.Press();
        QCOMPARE(Widget<QPushButton>(Form16, "BitBtn1")->text(), QStringLiteral("Ready"));
        // The accepted count takes the student to the first point. The page's tab stands
        // before it, where the arrow keys keep to the one page there is.
        QVERIFY(keys.At("X1"));
        QVERIFY(keys.Previous("qt_tabwidget_tabbar"));
        keys.Key(Qt::Key_Right);
        QCOMPARE(Widget<QTabWidget>(Form16, "PageControl1")->currentWidget(),
                 Widget<QWidget>(Form16, "TabSheet1"));
        QVERIFY(keys.Next("X1"));
        QVERIFY(TypePoints(
            keys, {{"1", "3"}, {"2", "5"}, {"3", "7"}},
            [](int i) { return "X" + QByteArray::number(i + 1); },
            [](int i) { return "Y" + QByteArray::number(i + 1); }));
        // Past the last point open, Tab goes on through the results and round to the count.
        for (const char* next : {"Edit2", "Edit3", "Edit5", "Edit4", "Edit1", "BitBtn1", "BitBtn2"})
            QVERIFY(keys.Next(next));
        keys.Press();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Texts({Widget<QLineEdit>(Form16, "Edit2"), Widget<QLineEdit>(Form16, "Edit3"),
                        Widget<QLineEdit>(Form16, "Edit4"), Widget<QLineEdit>(Form16, "Edit5")}),
                 (QStringList{"1", "2", "0", "-0,5"}));
        QVERIFY(Widget<QAction>(Form16, "N2")->isEnabled());
        auto* graph = GraphByKey<TForm34>(keys, Form16);
        QVERIFY(graph);
        QCOMPARE(graph->windowTitle(),
                 QStringLiteral("Γραφική παράσταση - Πολυωνυμικής προσέγγισης καμπυλών"));
        QVERIFY(messages.messages.isEmpty());
    }

    // Through (0, 1), (1, 3), (2, 7): x² + x + 1, worth 7 at x = 2.
    void lagrangePolynomial() {
        MessageRecorder messages;
        KeyboardDriver keys(Form18);
        QVERIFY(EnterCountAndPoints(keys, "BitBtn1", {{"0", "1"}, {"1", "3"}, {"2", "7"}}));
        QVERIFY(keys.Next("Button2"));
        QVERIFY(keys.Next("Edit26"));
        QVERIFY(keys.Next("Button1"));
        keys.Press();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Widget<QLineEdit>(Form18, "Edit26")->text(), QStringLiteral(" x^2 + x + 1 "));
        QVERIFY(Widget<QPushButton>(Form18, "Button3")->isEnabled());
        QVERIFY(keys.Next("Edit28"));
        keys.Type(QStringLiteral("2"));
        QVERIFY(keys.Next("Edit29"));
        QVERIFY(keys.Next("Button3"));
        keys.Press();
        QCOMPARE(Widget<QLineEdit>(Form18, "Edit29")->text(), QStringLiteral("7"));
        QVERIFY(Widget<QAction>(Form18, "N12")->isEnabled());
        auto* graph = GraphByKey<TForm36>(keys, Form18);
        QVERIFY(graph);
        QCOMPARE(graph->windowTitle(), QStringLiteral("Γραφική παράσταση - Παρεμβολή Langrange"));
        QVERIFY(messages.messages.isEmpty());
    }

    // The same points by divided differences, run with F5 from the last field typed: the
    // table, the α and the polynomial, then its value at 2. Tab goes from one point to the
    // next, not out to the polynomial beside the rows.
    void newtonDividedDifferences() {
        MessageRecorder messages;
        KeyboardDriver keys(Form19);
        QVERIFY(EnterCountAndPoints(keys, "Button2", {{"0", "1"}, {"1", "3"}, {"2", "7"}}));
        keys.Key(Qt::Key_F5);
        QVERIFY(messages.messages.isEmpty());
        StringGrid* table = Widget<nm::StringGrid>(Form19, "StringGrid1");
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE((QStringList{table->Text(3, 2), table->Text(3, 3)}), (QStringList{"4", "1"}));
        QCOMPARE(Texts({Form19->Alpha(0), Form19->Alpha(1), Form19->Alpha(2)}),
                 (QStringList{"1", "2", "1"}));
        QCOMPARE(Widget<QLineEdit>(Form19, "Edit26")->text(), QStringLiteral(" x^2 + x + 1 "));
        QVERIFY(Widget<QGroupBox>(Form19, "GroupBox1")->isEnabled());
        // After the points: the α (read-only), the polynomial, the run and the table.
        for (const char* alpha : {"Edit17", "Edit18", "Edit19"})
            QVERIFY(keys.Next(alpha));
        QVERIFY(keys.Next("Edit26"));
        QVERIFY(keys.Next("Button7"));
        QVERIFY(keys.TabTo("Edit28"));
        keys.Type(QStringLiteral("2"));
        QVERIFY(keys.Next("Edit29"));
        QVERIFY(keys.Next("Button1"));
        keys.Press();
        QCOMPARE(Widget<QLineEdit>(Form19, "Edit29")->text(), QStringLiteral("7"));
        QVERIFY(Widget<QAction>(Form19, "N13")->isEnabled());
        auto* graph = GraphByKey<TForm37>(keys, Form19);
        QVERIFY(graph);
        QVERIFY(messages.messages.isEmpty());
    }

    // (0, 1), (1, 3), (3, 3): 2x + 1 and then 0x + 3, which is 3 at x = 2.
    void piecewiseLinear() {
        MessageRecorder messages;
        KeyboardDriver keys(Form29);
        QVERIFY(EnterCountAndPoints(keys, "BitBtn1", {{"0", "1"}, {"1", "3"}, {"3", "3"}}));
        QVERIFY(keys.Next("Button2"));
        QVERIFY(keys.Next("Edit17"));
        QVERIFY(keys.Next("Edit18"));
        QVERIFY(keys.Next("Button1"));
        keys.Press();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Texts({Form29->Segment(0), Form29->Segment(1)}), (QStringList{"2x +1", "0x +3"}));
        QVERIFY(keys.Next("Edit28"));
        keys.Type(QStringLiteral("2"));
        QVERIFY(keys.Next("Edit29"));
        QVERIFY(keys.Next("Button3"));
        keys.Press();
        QCOMPARE(Widget<QLineEdit>(Form29, "Edit29")->text(), QStringLiteral("3"));
        QVERIFY(Widget<QAction>(Form29, "N12")->isEnabled());
        auto* graph = GraphByKey<TForm38>(keys, Form29);
        QVERIFY(graph);
        QVERIFY(messages.messages.isEmpty());
    }

    // The arch (0, 0), (1, 1), (2, 0), run with F5: the natural spline's two pieces.
    void cubicSpline() {
        MessageRecorder messages;
        KeyboardDriver keys(Form30);
        QVERIFY(EnterCountAndPoints(keys, "BitBtn1", {{"0", "0"}, {"1", "1"}, {"2", "0"}}));
        keys.Key(Qt::Key_F5);
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Texts({Form30->Segment(0), Form30->Segment(1)}),
                 (QStringList{"0+1,5(x-0) +0(x-0)^2 -0,5(x-0)^3   ,xε[0 , 1]",
                              "1+0(x-1) -1,5(x-1)^2 +0,5(x-1)^3   ,xε[1 , 2]"}));
        // The pieces can be read, and the rows cleared for the next points.
        QVERIFY(keys.Next("Button2"));
        QVERIFY(keys.Next("Edit17"));
        QVERIFY(keys.Next("Edit18"));
        QVERIFY(keys.Next("Button1"));
        QVERIFY(Widget<QPushButton>(Form30, "Button2")->isEnabled());
    }

    // Enter in a count or an evaluation field presses the "Εντάξει" beside it, as a click does;
    // a button that is disabled stays unpressed.
    void enterPressesTheFieldsButton_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::newRow("least-squares count") << static_cast<QWidget*>(Form16) << "Edit1"
                                             << "BitBtn1";
        QTest::newRow("Lagrange count") << static_cast<QWidget*>(Form18) << "Edit25"
                                        << "BitBtn1";
        QTest::newRow("Lagrange point") << static_cast<QWidget*>(Form18) << "Edit28"
                                        << "Button3";
        QTest::newRow("Newton count") << static_cast<QWidget*>(Form19) << "Edit25"
                                      << "Button2";
        QTest::newRow("Newton added points") << static_cast<QWidget*>(Form19) << "Edit27"
                                             << "Button3";
        QTest::newRow("Newton point") << static_cast<QWidget*>(Form19) << "Edit28"
                                      << "Button1";
        QTest::newRow("piecewise count") << static_cast<QWidget*>(Form29) << "Edit25"
                                         << "BitBtn1";
        QTest::newRow("piecewise point") << static_cast<QWidget*>(Form29) << "Edit28"
                                         << "Button3";
        QTest::newRow("spline count") << static_cast<QWidget*>(Form30) << "Edit25"
                                      << "BitBtn1";
    }
    void enterPressesTheFieldsButton() {
        QFETCH(QWidget*, window);
        QFETCH(QString, field);
        QFETCH(QString, button);
        MessageRecorder messages;
        window->show();
        auto* edit = window->findChild<QLineEdit*>(field);
        auto* pressed = window->findChild<QPushButton*>(button);
        QVERIFY(edit != nullptr && pressed != nullptr);
        // The fields and buttons of a fresh window wait for a count: free them for the test,
        // then give them back as they were.
        QWidget* group = edit->parentWidget();
        const bool wasEnabled[] = {group->isEnabled(), edit->isEnabled(), pressed->isEnabled()};
        QSignalSpy clicks(pressed, &QPushButton::clicked);
        group->setEnabled(true);
        edit->setEnabled(true);
        pressed->setEnabled(true);
        QTest::keyClick(edit, Qt::Key_Return);
        const qsizetype whileEnabled = clicks.size();
        edit->setEnabled(true);
        pressed->setEnabled(false);
        QTest::keyClick(edit, Qt::Key_Return);
        const qsizetype whileDisabled = clicks.size() - whileEnabled;
        group->setEnabled(wasEnabled[0]);
        edit->setEnabled(wasEnabled[1]);
        pressed->setEnabled(wasEnabled[2]);
        QCOMPARE(whileEnabled, 1);
        QCOMPARE(whileDisabled, 0);
    }
};

NM_WINDOW_TEST_MAIN(KeyboardFittingTest)
#include "keyboard_fitting_test.moc"
