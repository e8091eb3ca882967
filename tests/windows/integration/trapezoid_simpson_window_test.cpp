// SPDX-License-Identifier: GPL-3.0-or-later
// The trapezoid and Simpson window and its graph: parts, refusals, exchanges, results, the graph.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "app/chapter_menus.h"
#include "app/help_viewer.h"
#include "app/window_set.h"
#include "common/engine/number_text.h"
#include "common/panel_colours.h"
#include "common/window_lookup.h"
#include "integration/integrand_panel.h"
#include "integration/integration_windows.h"
#include "integration/trapezoid_graph_window.h"
#include "integration/trapezoid_simpson_window.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

// The refusal message expected for malformed numbers: a comma in n, an empty n, or a decimal point
// in a limit.
const QString kWrongData = QStringLiteral("Εσφαλμένη εισαγωγή δεδομένων.");
// π to double precision. Expected results are built from it with Text, so they go through the same
// formatting as the window's own doubles.
const double kPiValue = 3.141592653589793;

// The names of one part's fields: lower p, lower q, upper p, upper q, α, n, result, run.
struct PartFields {
    const char* lowerP;
    const char* lowerQ;
    const char* upperP;
    const char* upperQ;
    const char* alpha;
    const char* n;
    const char* result;
    const char* run;
    // down and up name the two tool buttons that step a part's integrand choice. Choose presses up
    // to get back to integrand 1 and down to move forward from there.
    const char* down;
    const char* up;
};
// Object names of the trapezoid group's widgets. Simpson has its own set, because both parts live
// in the one window and every name must be distinct.
const PartFields kTrapezoid{"Edit1",         "Edit2",   "Edit3",
                            "Edit4",         "Edit5",   "Edit15",
                            "Edit16",        "Button5", "CSpinButton1Down",
                            "CSpinButton1Up"};
const PartFields kSimpson{"Edit8",  "Edit9",  "Edit10",  "Edit11",           "Edit12",
                          "Edit17", "Edit18", "Button6", "CSpinButton2Down", "CSpinButton2Up"};

// Any part other than Trapezoid gets the Simpson names.
const PartFields& FieldsOf(TForm25::Part part) {
    return part == TForm25::Trapezoid ? kTrapezoid : kSimpson;
}

// Looks a line edit up by object name among all of Form25's children. Fields of both parts are
// reached this way.
QLineEdit* Field(const char* name) {
    return Child<QLineEdit>(Form25, name);
}

// First presses up until the choice reads 1, then presses down k − 1 times. For example, k = 4
// gives three presses of down. The loop ends only because up lowers the selection, and a k of 1 or
// less leaves integrand 1 chosen.
void Choose(TForm25::Part part, int k) {
    const PartFields& f = FieldsOf(part);
    while (Form25->Panel(part)->Selected() > 1)
        Child<QToolButton>(Form25, f.up)->click();
    for (int i = 1; i < k; ++i)
        Child<QToolButton>(Form25, f.down)->click();
}

// Limits p/q (π form) or plain (q texts empty), n, then the run button.
void Run(TForm25::Part part, const QStringList& limits, const QString& n) {
    const PartFields& f = FieldsOf(part);
    Field(f.lowerP)->setText(limits[0]);
    // An empty q text leaves that field untouched. This serves the plain-form integrands, whose q
    // fields are hidden (see eachIntegrandShowsItsFields).
    if (!limits[1].isEmpty())
        Field(f.lowerQ)->setText(limits[1]);
    Field(f.upperP)->setText(limits[2]);
    if (!limits[3].isEmpty())
        Field(f.upperQ)->setText(limits[3]);
    Field(f.n)->setText(n);
    // Callers read the result or the messages right after this, so they rely on the run being
    // complete when the click returns.
    Child<QPushButton>(Form25, f.run)->click();
}

// Formats through the same FormatGeneral the result fields are compared against, so an expected
// value such as π/2 matches digit for digit.
QString Text(double value) {
    return QString::fromStdString(FormatGeneral(value));
}

// The active part is the one whose group box is painted in the button-face colour. Any other
// colour counts as inactive.
bool IsActive(const char* group) {
    return PanelColour(Child<QGroupBox>(Form25, group)) == ButtonFaceColour();
}

} // namespace

class TrapezoidSimpsonWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Before any run, the graph window exists but is hidden, and the graph command N14 is
    // disabled. Only a trapezoid run enables it.
    void initTestCase() {
        EnsureWindowSet();
        QVERIFY(Form25);
        QVERIFY(Form35);
        QVERIFY(Form35->isHidden());
        QCOMPARE(TopLevelWindow("Form25"), static_cast<QWidget*>(Form25));
        QVERIFY(!Widget<QAction>(Form25, "N14")->isEnabled());
    }

    // Every test starts from the window opened on the trapezoid part, both integrands 1.
    void init() {
        // Clicking Image10 in the chapter menu opens Form25 on the trapezoid part (see
        // theChapterMenuChoosesThePart). Then both integrand choices are reset to 1.
        Form24->show();
        ClickPicture(Form24, "Image10");
        Choose(TForm25::Trapezoid, 1);
        Choose(TForm25::Simpson, 1);
    }
    // TopLevelWindow can give null for a window never built, so each name is checked before
    // hiding.
    void cleanup() {
        for (const char* name : {"Form25", "Form24", "ASKHSEIS", "Form26"})
            if (QWidget* window = TopLevelWindow(name))
                window->hide();
    }

    // Image10 opens the window on the trapezoid part and Image12 on Simpson. The help items N8 and
    // N9 then show the description and usage pages of that active part.
    void theChapterMenuChoosesThePart_data() {
        QTest::addColumn<bool>("simpson");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("usage");
        QTest::newRow("Τραπεζίου") << false << "description_of_trapezoid_rule.htm"
                                   << "usage_of_trapezoid_rule.htm";
        QTest::newRow("Simpson") << true << "description_of_simpson_rule.htm"
                                 << "usage_of_simpson_rule.htm";
    }
    void theChapterMenuChoosesThePart() {
        QFETCH(bool, simpson);
        QFETCH(QString, description);
        QFETCH(QString, usage);
        Form25->hide();
        Form24->show();
        simpson ? ClickPicture(Form24, "Image12") : ClickPicture(Form24, "Image10");
        QVERIFY(Form25->isVisible());
        QCOMPARE(IsActive("GroupBox1"), !simpson);
        QCOMPARE(IsActive("GroupBox2"), simpson);
        // The help window's Edit1 shows the page name, so comparing it tells which part's help was
        // opened.
        Child<QAction>(Form25, "N8")->trigger();
        QCOMPARE(Widget<QLineEdit>(Form26, "Edit1")->text(), description);
        Child<QAction>(Form25, "N9")->trigger();
        QCOMPARE(Widget<QLineEdit>(Form26, "Edit1")->text(), usage);
    }

    // A mouse click inside a part's area, whether on a field or a label, makes that part active
    // and the other inactive.
    void aClickOnAPartMakesItTheActiveOne() {
        QTest::mouseClick(Field("Edit12"), Qt::LeftButton);
        QVERIFY(IsActive("GroupBox2"));
        QVERIFY(!IsActive("GroupBox1"));
        QTest::mouseClick(Child<QLabel>(Form25, "Label1"), Qt::LeftButton);
        QVERIFY(IsActive("GroupBox1"));
    }

    // sin²x over [0, π] with two subintervals: π/2 by the trapezoid, 2π/3 by Simpson.
    void sineSquaredWithTwoSubintervals_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("expected");
        // Worked case for n = 2 on [0, π]: h = π/2, and the nodes 0, π/2, π give sin² values 0, 1,
        // 0. Trapezoid: h/2·(0 + 2·1 + 0) = π/2. Simpson: h/3·(0 + 4·1 + 0) = 2π/3.
        QTest::newRow("trapezoid") << int(TForm25::Trapezoid) << Text(kPiValue / 2);
        QTest::newRow("Simpson") << int(TForm25::Simpson) << Text(2 * kPiValue / 3);
    }
    void sineSquaredWithTwoSubintervals() {
        QFETCH(int, part);
        QFETCH(QString, expected);
        const auto p = static_cast<TForm25::Part>(part);
        MessageRecorder messages;
        // The limits are in π form, p/q·π: the lower is 0/1·π = 0 and the upper is 1/1·π = π.
        Run(p, {"0", "1", "1", "1"}, "2");
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Field(FieldsOf(p).result)->text(), expected);
        // A run also makes its own part the active one; init had left the trapezoid active.
        QVERIFY(IsActive(p == TForm25::Trapezoid ? "GroupBox1" : "GroupBox2"));
    }

    // The two parts' domain messages differ by a final full stop, so each row carries its exact
    // text. The last row picks integrand 4, whose limits are plain numbers.
    void refusals_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("message");
        const int t = TForm25::Trapezoid;
        const int s = TForm25::Simpson;
        const QStringList zeroToPi{"0", "1", "1", "1"};
        QTest::newRow("n 2,5") << t << 1 << zeroToPi << "2,5" << kWrongData;
        QTest::newRow("n 5 and a comma") << s << 1 << zeroToPi << "5," << kWrongData;
        QTest::newRow("n empty") << t << 1 << zeroToPi << "" << kWrongData;
        QTest::newRow("a point in a limit")
            << t << 1 << QStringList{"0.5", "1", "1", "1"} << "2" << kWrongData;
        QTest::newRow("trapezoid, denominator 0")
            << t << 1 << QStringList{"0", "0", "1", "1"} << "2"
            << "Μη σωστά ορισμένα πεδία";
        QTest::newRow("Simpson, denominator 0") << s << 1 << QStringList{"0", "1", "1", "0"} << "2"
                                                << "Μη σωστά ορισμένα πεδία.";
        QTest::newRow("ln(1 + x)/x at 0") << t << 4 << QStringList{"0", "", "1", ""} << "2"
                                          << "Μη σωστά ορισμένα πεδία";
    }
    void refusals() {
        QFETCH(int, part);
        QFETCH(int, k);
        QFETCH(QStringList, limits);
        QFETCH(QString, n);
        QFETCH(QString, message);
        const auto p = static_cast<TForm25::Part>(part);
        Choose(p, k);
        // A marker value: after the refusal it must still be there.
        Field(FieldsOf(p).result)->setText(QStringLiteral("7"));
        MessageRecorder messages;
        Run(p, limits, n);
        QCOMPARE(messages.Texts(), QStringList{message});
        QCOMPARE(messages.messages[0].title, QStringLiteral("Σφάλμα"));
        QCOMPARE(messages.messages[0].icon, MessageIcon::Error);
        // A refusal keeps the result of the run before.
        QCOMPARE(Field(FieldsOf(p).result)->text(), QStringLiteral("7"));
    }

    // Reversed plain limits are written back exchanged before the domain check refuses x = 0.
    void reversedLimitsAreExchangedInTheFields() {
        // Integrand 4 takes plain limits, so the q texts are empty.
        Choose(TForm25::Trapezoid, 4);
        MessageRecorder messages;
        Run(TForm25::Trapezoid, {"1", "", "0", ""}, "2");
        QCOMPARE(Field("Edit1")->text(), QStringLiteral("0"));
        QCOMPARE(Field("Edit3")->text(), QStringLiteral("1"));
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Μη σωστά ορισμένα πεδία")});
    }

    // Columns per integrand k: whether the π-form q fields show, and how many of the parameter
    // fields Edit12–Edit14 show.
    void eachIntegrandShowsItsFields_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("piForm");
        QTest::addColumn<int>("parameters");
        QTest::newRow("1") << 1 << true << 0;
        QTest::newRow("2") << 2 << true << 1;
        QTest::newRow("3") << 3 << false << 3;
        QTest::newRow("4") << 4 << false << 0;
        QTest::newRow("5") << 5 << true << 0;
    }
    void eachIntegrandShowsItsFields() {
        QFETCH(int, k);
        QFETCH(bool, piForm);
        QFETCH(int, parameters);
        // A value in the lower p field. For k > 1, switching integrand must empty it. With k = 1
        // the choice does not change, so nothing is checked.
        Field("Edit8")->setText(QStringLiteral("3"));
        Choose(TForm25::Simpson, k);
        if (k > 1)
            QCOMPARE(Field("Edit8")->text(), QString());
        QCOMPARE(Child<QLabel>(Form25, "Label7")->text(),
                 QStringLiteral("Συνάρτηση : %1/5").arg(k));
        // The Simpson part's pictures are Image6 to Image10, and the one for integrand k is
        // Image(k + 5).
        QCOMPARE(
            Child<QLabel>(Form25, qPrintable(QStringLiteral("Image%1").arg(k + 5)))->isVisible(),
            true);
        for (const char* name : {"Edit9", "Edit11"})
            QCOMPARE(Field(name)->isVisible(), piForm);
        for (const char* name : {"Label13", "Label14", "Bevel5", "Bevel6"})
            QCOMPARE(Child<QWidget>(Form25, name)->isVisible(), piForm);
        // The first `parameters` of these fields are shown and the rest hidden.
        const char* fields[] = {"Edit12", "Edit13", "Edit14"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Field(fields[i])->isVisible(), i < parameters);
        // The other part keeps its own choice.
        QCOMPARE(Form25->Panel(TForm25::Trapezoid)->Selected(), 1);
    }

    // Leaving through N12 returns to the chapter menu and empties every field of both parts,
    // results included. The integrand choices stay as they were.
    void leavingTheWindowClearsEveryField() {
        Choose(TForm25::Simpson, 3);
        MessageRecorder messages;
        Run(TForm25::Trapezoid, {"0", "1", "1", "1"}, "2");
        Field("Edit12")->setText(QStringLiteral("1"));
        Child<QAction>(Form25, "N12")->trigger();
        QVERIFY(Form24->isVisible());
        for (const char* name : {"Edit1", "Edit2", "Edit12", "Edit15", "Edit16"})
            QCOMPARE(Field(name)->text(), QString());
        QCOMPARE(Form25->Panel(TForm25::Simpson)->Selected(), 3);
    }

    // ActivatePart switches the active part in code. N2 then runs only that part, so Simpson gets
    // 2π/3 and the trapezoid result Edit16 stays empty.
    void theRunCommandActsOnTheActivePart() {
        MessageRecorder messages;
        Field("Edit8")->setText(QStringLiteral("0"));
        Field("Edit9")->setText(QStringLiteral("1"));
        Field("Edit10")->setText(QStringLiteral("1"));
        Field("Edit11")->setText(QStringLiteral("1"));
        Field("Edit17")->setText(QStringLiteral("2"));
        Form25->ActivatePart(TForm25::Simpson);
        Widget<QAction>(Form25, "N2")->trigger();
        QCOMPARE(Field("Edit18")->text(), Text(2 * kPiValue / 3));
        QCOMPARE(Field("Edit16")->text(), QString());
    }

    // The graph of the last trapezoid run: the curve, a bar at every node, the tops joined.
    void theGraphShowsTheLastTrapezoidRun() {
        MessageRecorder messages;
        // With n = 4 on [0, π], the nodes are 0, π/4, π/2, 3π/4 and π. Series3 holds these 5 node
        // points, point 2 is (π/2, sin²(π/2) = 1), and Series2 holds 3 points per node, 15 in all.
        Run(TForm25::Trapezoid, {"0", "1", "1", "1"}, "4");
        QVERIFY(Widget<QAction>(Form25, "N14")->isEnabled());
        // Graph windows from earlier tests may still be children, so the new one is found as the
        // child missing from this snapshot.
        const auto before = Form25->findChildren<TForm35*>();
        Widget<QAction>(Form25, "N14")->trigger();
        TForm35* graph = nullptr;
        for (TForm35* candidate : Form25->findChildren<TForm35*>())
            if (!before.contains(candidate))
                graph = candidate;
        QVERIFY(graph);
        QVERIFY(graph->isVisible());
        QCOMPARE(graph->windowTitle(), QStringLiteral("Γραφική παράσταση - Μέθοδος τραπεζίου"));
        QCOMPARE(graph->Series3()->count(), 5);
        QCOMPARE(graph->Series3()->at(2).x(), kPiValue / 2);
        QCOMPARE(graph->Series3()->at(2).y(), 1.0);
        QCOMPARE(graph->Series2()->count(), 15);
        QVERIFY(graph->Series1()->count() > 100);
        QCOMPARE(Child<QAction>(graph, "N2")->text(), QStringLiteral("Προβολή  πλέγματος"));
        // Closing the graph disables N14 again.
        QVERIFY(graph->close());
        QVERIFY(!Widget<QAction>(Form25, "N14")->isEnabled());
        QVERIFY(messages.messages.isEmpty());
    }

    // A million trapezoids draw as many bars as the chart has columns, not a million.
    void aFineSubdivisionIsDrawnReduced() {
        MessageRecorder messages;
        // A million subintervals still give π/2. Only six characters are compared, written with
        // the decimal comma.
        Run(TForm25::Trapezoid, {"0", "1", "1", "1"}, "1000000");
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Field("Edit16")->text().left(6), QStringLiteral("1,5707"));
        const auto before = Form25->findChildren<TForm35*>();
        Widget<QAction>(Form25, "N14")->trigger();
        TForm35* graph = nullptr;
        for (TForm35* candidate : Form25->findChildren<TForm35*>())
            if (!before.contains(candidate))
                graph = candidate;
        QVERIFY(graph);
        // The bar count depends on the chart's width in columns, so only bounds are checked.
        QVERIFY(graph->Series3()->count() > 1000);
        QVERIFY(graph->Series3()->count() < 100000);
        // Three points per bar, as with the 15 points for 5 nodes in the coarse graph.
        QCOMPARE(graph->Series2()->count(), 3 * graph->Series3()->count());
        // The first node is (0, sin²0) = (0, 0).
        QCOMPARE(graph->Series3()->at(0), QPointF(0, 0));
        QVERIFY(graph->close());
    }
};

// The macro provides the program's main for this test class.
NM_WINDOW_TEST_MAIN(TrapezoidSimpsonWindowTest)
#include "trapezoid_simpson_window_test.moc"
