// SPDX-License-Identifier: GPL-3.0-or-later
// The power-methods window driven by a student: both panels, their runs, copies and the menu.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>
#include <optional>

#include "app/chapter_menus.h"
#include "app/help_viewer.h"
#include "app/window_set.h"
#include "common/controls.h"
#include "common/matrix_grid.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "common/panel_colours.h"
#include "eigen/eigen_windows.h"
#include "eigen/inverse_power_window.h"
#include "eigen/power_window.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

using Rows = QList<QStringList>;
using Panel = TForm22::Panel;

// Box text expected when a run refuses its iterations or shift (zero, negative, fractional, empty,
// or with a point), and when a student types a start vector in exponent form.
const QString kWrongInputText = QStringLiteral("Εσφαλμένη εισαγωγή δεδομένων.");
// Box text expected for every refused dimension except one beyond the grids' limit: letters,
// empty, zero and negative all give it, on either panel.
const QString kRefusedText = QStringLiteral("Μη αποδεκτοί χαρακτήρες.");
// Box text for a shifted run whose μ came out zero; it appears on the press after the one that
// produced μ = 0, as theShiftedDivisionIsReportedOneStepLater traces.
const QString kDivisionText =
    QStringLiteral("Διαίρεση με το μηδέν.\nΑδύνατος υπολογισμός ιδιοτιμής");
// Box text for a start vector with no nonzero component; the run writes no estimate when it shows.
const QString kZeroVectorText = QStringLiteral(
    "Εσφαλμένη αρχικοποίηση ιδιοδιανύσματος.\nΑπαιτείται τουλάχιστον ένα μη μηδενικό στοιχείο");
// diag(2, 1) has dominant eigenvalue 2 with eigenvector (1; 0), so runs from (1; 1) give easy
// numbers to trace: the second component halves on every step.
const Rows kDiagonal{{"2", "0"}, {"0", "1"}};

// One panel's controls, found by their names.
struct PanelFields {
    // Object name of the group box whose colour tells whether this panel is the one in use.
    const char* group;
    const char* dimension;
    const char* accept;
    const char* iterations;
    const char* stepBox;
    const char* run;
    // Field that shows the panel's result: λ on the basic panel, μ on the shifted one.
    const char* estimate;
    const char* matrix;
    const char* vector;
    const char* copy;
};
// Basic panel names in the struct's field order: its run button is Button2, its estimate Edit2 and
// its copy button Button4.
const PanelFields kBasic{"GroupBox5", "Edit1", "Button1",     "Edit3",       "CheckBox1",
                         "Button2",   "Edit2", "StringGrid1", "StringGrid2", "Button4"};
// Shifted panel names do not line up with the basic ones by number (run Button3, copy Button5,
// estimate Edit5), so tests reach them through FieldsOf rather than by pattern.
const PanelFields kShifted{"GroupBox6", "Edit7", "Button6",     "Edit4",       "CheckBox2",
                           "Button3",   "Edit5", "StringGrid4", "StringGrid5", "Button5"};

// Any value other than TForm22::Basic maps to the shifted panel's names.
const PanelFields& FieldsOf(Panel panel) {
    return panel == TForm22::Basic ? kBasic : kShifted;
}

// These helpers look controls up by object name on Form22 only; Form23 controls are reached
// through Child or Widget with the window given.
template <class T> T* Control(const char* name) {
    return Child<T>(Form22, name);
}
QLineEdit* Field(const char* name) {
    return Control<QLineEdit>(name);
}
MatrixGrid* Grid(const char* name) {
    return Control<MatrixGrid>(name);
}
QPushButton* Button(const char* name) {
    return Control<QPushButton>(name);
}

// Builds the text a paste takes: cells joined by tabs, rows by newlines, so kDiagonal becomes
// "2\t0\n0\t1".
QString Joined(const Rows& rows) {
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n'));
}

// Types a block into a grid from its first cell, as the student's paste does.
void Type(MatrixGrid* grid, const Rows& rows) {
    // Clearing the selection and making (1, 1) current puts the block's top-left at the first data
    // cell; row 0 and column 0 hold headings, such as the matrix grid's "A".
    grid->clearSelection();
    grid->setCurrentCell(1, 1);
    grid->PasteBlock(Joined(rows));
}

// A panel sized for the matrix, the matrix typed, the start vector typed when given, the
// iterations typed and, in step mode, the check box ticked.
void Prepare(Panel panel, const Rows& a, const QString& iterations, bool stepMode,
             const QStringList& x = {}, const QString& shift = QString()) {
    // Steps follow the order a student takes: the dimension is accepted first, because that accept
    // builds the grids the later typing fills.
    const PanelFields& f = FieldsOf(panel);
    // The dimension is the row count of a, so a square a fills the grid exactly.
    Field(f.dimension)->setText(QString::number(a.size()));
    Button(f.accept)->click();
    Type(Grid(f.matrix), a);
    // An empty x leaves the start vector of ones that the accept wrote.
    if (!x.isEmpty()) {
        Rows column;
        for (const QString& component : x)
            column << QStringList{component};
        Type(Grid(f.vector), column);
    }
    // Only a null QString skips the shift; an empty non-null "" is typed, which is how the "shift
    // empty" row reaches the run with an empty field. The shift field is written whichever panel
    // is prepared.
    if (!shift.isNull())
        Field("Edit6")->setText(shift);
    Field(f.iterations)->setText(iterations);
    // click toggles the box, so this ticks it only when it starts unticked, as it does in a
    // freshly opened window.
    if (stepMode)
        Control<QCheckBox>(f.stepBox)->click();
}

// click on a disabled button does nothing in Qt, so presses after a run has ended leave the panel
// as it is; times = 0 presses nothing.
void Press(Panel panel, int times = 1) {
    for (int i = 0; i < times; ++i)
        Button(FieldsOf(panel).run)->click();
}

// A script of what the student does between presses: "p" presses the run button, "e r c t"
// types t into cell (r, c) of the panel's matrix, "d" runs the dimension step again and types
// the matrix back (every cell written by the program anew).
QStringList Script(const char* text) {
    // Splits on ';' and drops empty parts, so "p;e 2 3 7;p" gives the three actions "p", "e 2 3 7"
    // and "p".
    return QString::fromUtf8(text).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The basic panel as its controls show it, for the engine's own presses on texts.
PowerPanel BasicPanelTexts() {
    // Snapshot of the basic panel's texts, hidden work column and step state included, in the form
    // PressPowerRun takes, so the engine can run on a copy without touching the window.
    PowerPanel p;
    p.a = Widget<nm::MatrixGrid>(Form22, "StringGrid1")->Texts();
    p.x = Widget<nm::MatrixGrid>(Form22, "StringGrid2")->ColumnTexts();
    p.work = Widget<nm::MatrixGrid>(Form22, "StringGrid3")->ColumnTexts();
    p.iterations = ToStd(Widget<QLineEdit>(Form22, "Edit3")->text());
    p.lambda = ToStd(Widget<QLineEdit>(Form22, "Edit2")->text());
    // Control state in the order ticked, box enabled, run enabled, run caption and step counter;
    // the comparison later reads caption and k from it.
    p.control = {Widget<QCheckBox>(Form22, "CheckBox1")->isChecked(),
                 Widget<QCheckBox>(Form22, "CheckBox1")->isEnabled(),
                 Widget<QPushButton>(Form22, "Button2")->isEnabled(),
                 ToStd(Widget<QPushButton>(Form22, "Button2")->text()),
                 Form22->StepCounter(TForm22::Basic)};
    return p;
}

ShiftedPanel ShiftedPanelTexts() {
    // Same snapshot for the shifted panel, adding the hidden B grid, the shift, m from the hidden
    // Edit8 and the window's pending-zero flag.
    ShiftedPanel p;
    p.a = Widget<nm::MatrixGrid>(Form22, "StringGrid4")->Texts();
    p.b = Widget<nm::MatrixGrid>(Form22, "StringGrid7")->Texts();
    p.x = Widget<nm::MatrixGrid>(Form22, "StringGrid5")->ColumnTexts();
    p.work = Widget<nm::MatrixGrid>(Form22, "StringGrid6")->ColumnTexts();
    p.shift = ToStd(Widget<QLineEdit>(Form22, "Edit6")->text());
    p.iterations = ToStd(Widget<QLineEdit>(Form22, "Edit4")->text());
    p.mu = ToStd(Widget<QLineEdit>(Form22, "Edit5")->text());
    p.m = ToStd(Widget<QLineEdit>(Form22, "Edit8")->text());
    p.zeroPending = Form22->ZeroPending();
    p.control = {Widget<QCheckBox>(Form22, "CheckBox2")->isChecked(),
                 Widget<QCheckBox>(Form22, "CheckBox2")->isEnabled(),
                 Widget<QPushButton>(Form22, "Button3")->isEnabled(),
                 ToStd(Widget<QPushButton>(Form22, "Button3")->text()),
                 Form22->StepCounter(TForm22::Shifted)};
    return p;
}

// What a press on the texts themselves reports: the box due, or the fault's report.
template <class P, class Press> QString Outcome(P& panel, Press press) {
    // Runs the press on the snapshot; no box due gives an empty string, which equals the joined
    // texts of a recorder that received none.
    try {
        const std::optional<Message> message = press(panel);
        return message ? QString::fromUtf8(message->text) : QString();
    } catch (const std::exception& e) {
        // A thrown error becomes its text with a full stop added, to compare with the box the
        // window shows for it.
        return QString::fromUtf8(e.what()) + QLatin1Char('.');
    }
}

// The panel in use is painted in the button face colour; the other one is painted silver, as
// aClickOrAnEditActivatesItsPanel checks.
bool IsActive(const char* group) {
    return PanelColour(Control<QGroupBox>(group)) == ButtonFaceColour();
}

} // namespace

// Each slot opens Form22 afresh through the chapter menu in init, drives it through clicks and
// typed texts, and reads back texts, colours and enabled states; the recorder collects every
// message box shown in between.
class PowerWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> recorder_;

    // Clears what has been recorded so far, so a test calls it just before the action under check
    // and boxes raised during preparation do not count.
    MessageRecorder& Messages() {
        recorder_->Clear();
        return *recorder_;
    }

  private Q_SLOTS:
    void initTestCase() {
        // The window set must exist before any test reaches Form22; a null Form22 stops the run
        // here.
        EnsureWindowSet();
        QVERIFY(Form22);
        QCOMPARE(Form22->windowTitle(), QStringLiteral("Εύρεση ιδιοτιμών - ιδιοδιανυσμάτων"));
    }

    // Every test starts from the window opened afresh on the basic panel.
    void init() {
        // A fresh recorder per test, released in cleanup before the window is hidden.
        recorder_ = std::make_unique<MessageRecorder>();
        // Hiding first and reopening through Form21's picture gives each test the state a student
        // finds on opening the window; hidingResetsBothPanels checks that hiding clears both
        // panels.
        Form22->hide();
        Form21->show();
        ClickPicture(Form21, "Image8");
        QVERIFY(Form22->isVisible());
    }
    void cleanup() {
        recorder_.reset();
        Form22->hide();
    }

    // λ copied into the shift field shows whole, in the field's place.
    void shiftFieldShowsACopiedEigenvalueWhole_data() {
        QTest::addColumn<QString>("lambda");
        // Fifteen significant digits, and a sign in the second row: the longest forms a copied λ
        // takes.
        QTest::newRow("fifteen digits") << "4,73213134513754";
        QTest::newRow("negative") << "-4,73213134513754";
    }
    void shiftFieldShowsACopiedEigenvalueWhole() {
        QFETCH(QString, lambda);
        // The place is taken before the copy, so a field that grew or moved to fit the text fails
        // the last comparison.
        const QRect place = Widget<QLineEdit>(Form22, "Edit6")->geometry();
        Prepare(TForm22::Basic, kDiagonal, QStringLiteral("1"), false);
        // λ is written straight into the estimate field instead of computed, so the copy carries
        // exactly this text.
        Widget<QLineEdit>(Form22, "Edit2")->setText(lambda);
        Form22->Button4Click();
        QCOMPARE(Widget<QLineEdit>(Form22, "Edit6")->text(), lambda);
        QVERIFY(ShowsWholeText(Widget<QLineEdit>(Form22, "Edit6")));
        QCOMPARE(Widget<QLineEdit>(Form22, "Edit6")->geometry(), place);
    }

    // At n = 100 the eigenvector's components take more digits (leading zeros, exponents);
    // every one shows whole in its column, in the font the grid draws it with, beside the
    // margins a cell keeps on either side of its text.
    void largeEigenvectorShowsWholeValues() {
        const int n = 100;
        // Upper bidiagonal: 1 to 100 on the diagonal, 0,5 just above it and zeros elsewhere, so
        // the eigenvector's components spread over many magnitudes.
        std::vector<std::vector<std::string>> a(n, std::vector<std::string>(n, "0"));
        for (int i = 0; i < n; ++i) {
            a[i][i] = std::to_string(i + 1);
            if (i + 1 < n)
                a[i][i + 1] = "0,5";
        }
        Field("Edit1")->setText(QString::number(n));
        Button("Button1")->click();
        // SetTexts fills all 10 000 cells in one call instead of a paste.
        Widget<nm::MatrixGrid>(Form22, "StringGrid1")->SetTexts(a);
        Field("Edit3")->setText(QStringLiteral("7"));
        Button("Button2")->click();
        MatrixGrid* vector = Widget<nm::MatrixGrid>(Form22, "StringGrid2");
        QCOMPARE(vector->DataRows(), n);
        const QFontMetrics metrics(vector->font());
        for (int r = 1; r <= n; ++r) {
            const QString text = vector->Text(r, 1);
            QVERIFY(!text.isEmpty());
            // 6 pixels stand for the margins a cell keeps around its text, so text plus margins
            // must fit in column 1's width.
            QVERIFY2(metrics.horizontalAdvance(text) + 6 <= vector->columnWidth(1),
                     qPrintable(text));
        }
        // And the column is in view beside the numbering, the vertical scroll bar taken: the
        // longest form a component can take (sign, fifteen digits, exponent) still fits.
        Form22->show();
        // The window is shown and exposed so the grid gets its real viewport and scroll bars
        // before widths are compared.
        QVERIFY(QTest::qWaitForWindowExposed(Form22));
        // A sign, fifteen digits and an exponent, written into the first row as the widest text a
        // component can take.
        vector->SetText(1, 1, QStringLiteral("-1,23456789012345E-12"));
        QVERIFY(vector->verticalScrollBar()->isVisible());
        // Column 0 holds the row numbers; both columns together must fit in the viewport, which
        // the visible vertical scroll bar narrows.
        QVERIFY2(vector->columnWidth(0) + vector->columnWidth(1) <= vector->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3")
                                .arg(vector->columnWidth(0))
                                .arg(vector->columnWidth(1))
                                .arg(vector->viewport()->width())));
    }

    // No caption is cut: labels as wide as their texts, groups wider than their titles.
    void captionsShowWhole() {
        // Only labels with text that are visible within the window are checked; hidden ones need
        // no room.
        for (const QLabel* label : Form22->findChildren<QLabel*>())
            if (!label->text().isEmpty() && label->isVisibleTo(Form22))
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                             label->contentsRect().width(),
                         qPrintable(label->objectName()));
        // Titles are trimmed because they carry two spaces either side; the 16 pixels leave room
        // for the box's frame around the title.
        for (const QGroupBox* group : Form22->findChildren<QGroupBox*>())
            QVERIFY2(group->fontMetrics().horizontalAdvance(group->title().trimmed()) + 16 <=
                         group->width(),
                     qPrintable(group->objectName()));
    }

    // The two eigenvalue windows look alike: fields without a frame, captions of a result in
    // bold.
    void looksLikeTheInversePowerWindow() {
        // Both pointers are cast to QWidget* so the braced list has a single element type for the
        // range loop.
        for (QWidget* window : {static_cast<QWidget*>(Form22), static_cast<QWidget*>(Form23)}) {
            for (const QLineEdit* field : window->findChildren<QLineEdit*>())
                if (field->isVisibleTo(window))
                    QVERIFY2(!field->hasFrame(), qPrintable(field->objectName()));
        }
        // Label3 and Label5 carry the eigenvalue caption on the two panels; on Form23 Label2 is
        // the bold one.
        for (const char* name : {"Label3", "Label5"})
            QVERIFY(Control<QLabel>(name)->font().bold());
        QVERIFY(Child<QLabel>(Form23, "Label2")->font().bold());
        // What a panel holds besides is plain in both, though the power panels' titles are bold.
        QVERIFY(Control<QGroupBox>("GroupBox5")->font().bold());
        // Label6 carries the same caption as Label3 and Label5, yet stays plain, like the two
        // iteration captions beside it.
        for (const char* name : {"Label2", "Label4", "Label6"})
            QVERIFY2(!Control<QLabel>(name)->font().bold(), name);
        QVERIFY(!Child<QLabel>(Form23, "Label1")->font().bold());
        for (QWidget* window : {static_cast<QWidget*>(Form22), static_cast<QWidget*>(Form23)})
            for (const char* name : {"Button1", "Edit1"})
                QVERIFY2(!Child<QWidget>(window, name)->font().bold(), name);
    }

    // Group titles are listed with their two padding spaces either side, since the comparison
    // takes the title as it stands.
    void controlsCarryTheirCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("basic panel") << "GroupBox5"
                                     << "  Μέθοδος δύναμης  ";
        QTest::newRow("shifted panel") << "GroupBox6"
                                       << "  Μετατοπισμένη μέθοδος της δύναμης  ";
        for (const char* input : {"GroupBox2", "GroupBox8"})
            QTest::newRow(input) << input << "  Είσοδος μεθόδου  ";
        for (const char* output : {"GroupBox4", "GroupBox9"})
            QTest::newRow(output) << output << "  Έξοδος μεθόδου  ";
        for (const char* dimension : {"GroupBox1", "GroupBox10"})
            QTest::newRow(dimension) << dimension << "  Διάσταση πίνακα  ";
        for (const char* settings : {"GroupBox3", "GroupBox7"})
            QTest::newRow(settings) << settings << "  Ρυθμίσεις  ";
        for (const char* accept : {"Button1", "Button6"})
            QTest::newRow(accept) << accept << "Εντάξει";
        for (const char* run : {"Button2", "Button3"})
            QTest::newRow(run) << run << "Εκτέλεση";
        QTest::newRow("copy right") << "Button4"
                                    << "Αντιγραφή >>";
        QTest::newRow("copy left") << "Button5"
                                   << "<< Αντιγραφή";
        for (const char* box : {"CheckBox1", "CheckBox2"})
            QTest::newRow(box) << box << "Βηματική Εκτέλεση";
        for (const char* label : {"Label3", "Label5", "Label6"})
            QTest::newRow(label) << label << "Ιδιοτιμή";
        for (const char* label : {"Label2", "Label4"})
            QTest::newRow(label) << label << "Επαναλήψεις";
        QTest::newRow("run item") << "N2"
                                  << "Εκτέλεση";
        QTest::newRow("chapter menu") << "N4"
                                      << "Μενού...";
        QTest::newRow("main menu") << "N5"
                                   << "Κύριο μενού...";
        QTest::newRow("exit") << "N7"
                              << "Έξοδος";
        QTest::newRow("step item") << "N10"
                                   << "Βηματική εκτέλεση";
        QTest::newRow("method help") << "N11"
                                     << "Βοήθεια μεθόδου...";
        QTest::newRow("usage help") << "N12"
                                    << "Βοήθεια χρήσης...";
        QTest::newRow("about") << "N14"
                               << "Σχετικά με...";
    }
    void controlsCarryTheirCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // Searching for QObject finds menu actions too, which are not widgets.
        QObject* control = Form22->findChild<QObject*>(name);
        QVERIFY2(control, qPrintable(name));
        QString shown;
        // Each kind keeps its caption in a different property; check boxes fall under
        // QAbstractButton. A control of any other kind leaves shown empty and fails the
        // comparison.
        if (auto* group = qobject_cast<QGroupBox*>(control))
            shown = group->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        else if (auto* action = qobject_cast<QAction*>(control))
            shown = action->text();
        QCOMPARE(shown, caption);
    }

    void theWorkGridsAreThereButHidden() {
        // StringGrid3 and StringGrid6 hold the work vectors, StringGrid7 the shifted matrix B and
        // Edit8 the value m; runs fill them while they stay hidden from the student.
        for (const char* name : {"StringGrid3", "StringGrid6", "StringGrid7", "Edit8"}) {
            QWidget* control = Control<QWidget>(name);
            QVERIFY2(control, name);
            // isHidden means hidden explicitly, not merely because the window is.
            QVERIFY2(control->isHidden(), name);
        }
    }

    void theDimensionBuildsTheGrids_data() {
        QTest::addColumn<int>("panel");
        QTest::newRow("basic") << int(TForm22::Basic);
        QTest::newRow("shifted") << int(TForm22::Shifted);
    }
    void theDimensionBuildsTheGrids() {
        QFETCH(int, panel);
        const PanelFields& f = FieldsOf(static_cast<Panel>(panel));
        Field(f.dimension)->setText(QStringLiteral("3"));
        Button(f.accept)->click();
        QCOMPARE(Control<QLabel>(panel == TForm22::Basic ? "Label1" : "Label7")->text(),
                 QStringLiteral("Πίνακας : 3 X 3"));
        MatrixGrid* matrix = Grid(f.matrix);
        MatrixGrid* vector = Grid(f.vector);
        QCOMPARE(matrix->Text(0, 0), QStringLiteral("A"));
        // The accept leaves all n × n matrix cells empty for the student to type in.
        QCOMPARE(GridRows(matrix), Rows(3, QStringList(3, QString())));
        QCOMPARE(vector->Text(0, 0), QStringLiteral("Ιδιοδιάνυσμα"));
        // Row 0 holds the heading and the column heading "1"; every component of the start vector
        // starts at 1.
        QCOMPARE(vector->Text(0, 1), QStringLiteral("1"));
        QCOMPARE(GridColumn(vector), QStringList(3, QStringLiteral("1")));
        // An accepted dimension makes both run and copy available and turns its panel into the one
        // in use.
        QVERIFY(Button(f.run)->isEnabled());
        QVERIFY(Button(f.copy)->isEnabled());
        QVERIFY(IsActive(f.group));
    }

    void dimensionRefusals_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // "3a" is refused on both panels with the same text.
        QTest::newRow("basic 3a") << int(TForm22::Basic) << "3a" << kRefusedText;
        QTest::newRow("shifted 3a") << int(TForm22::Shifted) << "3a" << kRefusedText;
        QTest::newRow("empty") << int(TForm22::Basic) << "" << kRefusedText;
        QTest::newRow("zero") << int(TForm22::Shifted) << "0" << kRefusedText;
        QTest::newRow("negative") << int(TForm22::Basic) << "-2" << kRefusedText;
        // More cells than the grids can hold would exhaust the memory.
        QTest::newRow("beyond the grids") << int(TForm22::Basic) << "1001"
                                          << "Η διάσταση του πίνακα δεν μπορεί να ξεπερνά το 1000.";
    }
    void dimensionRefusals() {
        QFETCH(int, panel);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const PanelFields& f = FieldsOf(static_cast<Panel>(panel));
        // Cleared just before the click, so only the box of this refusal is counted.
        MessageRecorder& messages = Messages();
        Field(f.dimension)->setText(text);
        Button(f.accept)->click();
        QCOMPARE(messages.Texts(), QStringList{message});
        QCOMPARE(messages.messages[0].title, QStringLiteral("Σφάλμα"));
        QCOMPARE(messages.messages[0].icon, MessageIcon::Error);
        // In a freshly opened window the run button is disabled, and a refused dimension does not
        // enable it.
        QVERIFY(!Button(f.run)->isEnabled());
    }

    void runRefusals_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("iterations");
        QTest::addColumn<QStringList>("x");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("message");
        const int basic = TForm22::Basic;
        const int shifted = TForm22::Shifted;
        // Zero, negative, fractional and empty iteration counts each give the wrong-input box.
        QTest::newRow("iterations 0")
            << basic << "0" << QStringList() << QString() << kWrongInputText;
        QTest::newRow("iterations -3")
            << shifted << "-3" << QStringList() << "1" << kWrongInputText;
        QTest::newRow("iterations 2,5")
            << basic << "2,5" << QStringList() << QString() << kWrongInputText;
        QTest::newRow("iterations empty")
            << shifted << "" << QStringList() << "1" << kWrongInputText;
        // "" is typed into the shift field rather than skipped, since it is not null, and an empty
        // shift is refused.
        QTest::newRow("shift empty") << shifted << "3" << QStringList() << "" << kWrongInputText;
        // The shift takes a decimal comma; "0.5" with a point is refused.
        QTest::newRow("shift with a point")
            << shifted << "3" << QStringList() << "0.5" << kWrongInputText;
        // (0; 0) has no nonzero element, so the run is refused before it writes anything.
        QTest::newRow("zero start vector")
            << basic << "3" << QStringList{"0", "0"} << QString() << kZeroVectorText;
    }
    void runRefusals() {
        QFETCH(int, panel);
        QFETCH(QString, iterations);
        QFETCH(QStringList, x);
        QFETCH(QString, shift);
        QFETCH(QString, message);
        const auto p = static_cast<Panel>(panel);
        // Preparation comes before the recorder is cleared, so only the press's box is counted.
        Prepare(p, kDiagonal, iterations, false, x, shift);
        MessageRecorder& messages = Messages();
        Press(p);
        QCOMPARE(messages.Texts(), QStringList{message});
        QCOMPARE(messages.messages[0].title, QStringLiteral("Σφάλμα"));
        // A refused run writes no estimate and keeps its button enabled, so the student can
        // correct the input and press again.
        QVERIFY(Field(FieldsOf(p).estimate)->text().isEmpty());
        QVERIFY(Button(FieldsOf(p).run)->isEnabled());
    }

    // Step captions count the steps against the iterations as typed; the press after the last
    // step shows the end with N as a whole number and disables the button.
    void stepCaptions_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("iterations");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("runEnabled");
        const int basic = TForm22::Basic;
        const int shifted = TForm22::Shifted;
        // Zero presses: ticking the box alone already sets the step caption with count 0.
        QTest::newRow("ticked") << basic << "10" << 0 << "0/10 Επόμενο -->" << true;
        QTest::newRow("third of ten") << basic << "10" << 3 << "3/10 Επόμενο -->" << true;
        QTest::newRow("last step") << shifted << "2" << 2 << "2/2 Επόμενο -->" << true;
        // Two iterations take two step presses; the third press shows the end caption and disables
        // the button.
        QTest::newRow("the extra click") << basic << "2" << 3 << "2/2 Τέλος" << false;
        QTest::newRow("shifted extra click") << shifted << "2" << 3 << "2/2 Τέλος" << false;
        // While stepping, the caption repeats the iterations as typed, "02"; the end caption in
        // the next row shows it as the number 2.
        QTest::newRow("typed with a zero") << basic << "02" << 2 << "2/02 Επόμενο -->" << true;
        QTest::newRow("end as a number") << basic << "02" << 3 << "2/2 Τέλος" << false;
    }
    void stepCaptions() {
        QFETCH(int, panel);
        QFETCH(QString, iterations);
        QFETCH(int, presses);
        QFETCH(QString, caption);
        QFETCH(bool, runEnabled);
        const auto p = static_cast<Panel>(panel);
        const PanelFields& f = FieldsOf(p);
        // A shift is passed for both panels; on the basic one it only fills the shifted panel's
        // shift field.
        Prepare(p, {{"4", "1"}, {"1", "3"}}, iterations, true, {}, QStringLiteral("1"));
        MessageRecorder& messages = Messages();
        Press(p, presses);
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Button(f.run)->text(), caption);
        QCOMPARE(Button(f.run)->isEnabled(), runEnabled);
        // The check box waits while a step run is in progress.
        QCOMPARE(Control<QCheckBox>(f.stepBox)->isEnabled(), presses == 0 || !runEnabled);
    }

    // diag(2, 1) from (1; 1): y = A·x in the work vector, λ = 2, and x halves its second part.
    void stepsShowTheVectorAndTheEstimate() {
        // Three steps from (1; 1): y = (2; 1), x = (1; 0,5); then y = (2; 0,5), x = (1; 0,25);
        // then y = (2; 0,25), x = (1; 0,125).
        Prepare(TForm22::Basic, kDiagonal, QStringLiteral("3"), true);
        // seconds[step - 1] is the second component before the press, which y keeps; seconds[step]
        // is the one after it.
        const QStringList seconds{"1", "0,5", "0,25", "0,125"};
        for (int step = 1; step <= 3; ++step) {
            Press(TForm22::Basic);
            QCOMPARE(Field("Edit2")->text(), QStringLiteral("2"));
            QCOMPARE(GridColumn(Grid("StringGrid3")), (QStringList{"2", seconds[step - 1]}));
            QCOMPARE(GridColumn(Grid("StringGrid2")), (QStringList{"1", seconds[step]}));
        }
    }

    // A component below 0,0001 is shown in exponent form; the next step reads it back as the
    // program wrote it and goes on exactly as a direct run of the same settings. A student's own
    // exponent form is still refused.
    void aComponentInExponentFormIsReadBack() {
        // diag(1, 0,00001) from (1; 1): each iteration multiplies the second component by 0,00001,
        // so three give 1E-15.
        const Rows a{{"1", "0"}, {"0", "0,00001"}};
        Prepare(TForm22::Basic, a, QStringLiteral("3"), false);
        Press(TForm22::Basic);
        const QStringList direct = GridColumn(Grid("StringGrid2"));
        const QString directEstimate = Field("Edit2")->text();
        QCOMPARE(direct, (QStringList{"1", "1E-15"}));

        // Preparing again rebuilds the panel through the dimension accept, this time in step mode.
        Prepare(TForm22::Basic, a, QStringLiteral("3"), true);
        Press(TForm22::Basic);
        // After one step the component is 0,00001, below 0,0001, so it shows as "1E-5".
        QCOMPARE(GridColumn(Grid("StringGrid2")), (QStringList{"1", "1E-5"}));
        MessageRecorder& messages = Messages();
        // The next two steps must read "1E-5" back and end exactly where the direct run ended.
        Press(TForm22::Basic, 2);
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(GridColumn(Grid("StringGrid2")), direct);
        QCOMPARE(Field("Edit2")->text(), directEstimate);

        // The same text, typed by the student as start vector, is refused.
        Prepare(TForm22::Basic, a, QStringLiteral("3"), true, {"1", "1E-5"});
        Press(TForm22::Basic);
        QCOMPARE(messages.Texts(), QStringList{kWrongInputText});
    }

    void aZeroEstimateIsReportedAsAnInvalidOperation() {
        // Zero matrix: y = 0, so the estimate comes out 0.
        Prepare(TForm22::Basic, {{"0", "0"}, {"0", "0"}}, QStringLiteral("3"), false);
        MessageRecorder& messages = Messages();
        Press(TForm22::Basic);
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("Invalid floating point operation.")});
        // This box carries the application title, unlike the refusals, which use the error title
        // checked in dimensionRefusals.
        QCOMPARE(messages.messages[0].title, ApplicationTitle());
        // The estimate still shows 0, and the step box stays enabled for the next run.
        QCOMPARE(Field("Edit2")->text(), QStringLiteral("0"));
        QVERIFY(Control<QCheckBox>("CheckBox1")->isEnabled());
    }

    // σ = 2 on diag(2, 1) from (1; 0): B·x = 0, so μ = 0 and x stays; the division is reported
    // by the next step, which ends the run.
    void theShiftedDivisionIsReportedOneStepLater() {
        // B = A − 2I = diag(0, -1), and B·(1; 0) = (0; 0).
        Prepare(TForm22::Shifted, kDiagonal, QStringLiteral("5"), true, {"1", "0"},
                QStringLiteral("2"));
        MessageRecorder& messages = Messages();
        Press(TForm22::Shifted);
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Field("Edit5")->text(), QStringLiteral("0"));
        QCOMPARE(GridColumn(Grid("StringGrid5")), (QStringList{"1", "0"}));
        // The first step counts as done: 1 of 5.
        QCOMPARE(Button("Button3")->text(), QStringLiteral("1/5 Επόμενο -->"));
        // The zero is kept pending and raised only by the next press.
        QVERIFY(Form22->ZeroPending());
        Press(TForm22::Shifted);
        QCOMPARE(messages.Texts(), QStringList{kDivisionText});
        QCOMPARE(messages.messages[0].title, QStringLiteral("Σφάλμα"));
        // The reporting press resets the counter to 0, disables the run and frees the step box
        // again.
        QCOMPARE(Button("Button3")->text(), QStringLiteral("0/5 Επόμενο -->"));
        QVERIFY(!Button("Button3")->isEnabled());
        QVERIFY(Control<QCheckBox>("CheckBox2")->isEnabled());
        QCOMPARE(Form22->StepCounter(TForm22::Shifted), 0);
        QVERIFY(!Form22->ZeroPending());
    }

    void theShiftedStepShowsTheQuotientForB() {
        // σ = 1 gives B = A − I = diag(1, 0), checked in the hidden grid below; one direct
        // iteration from (1; 1).
        Prepare(TForm22::Shifted, kDiagonal, QStringLiteral("1"), false, {}, QStringLiteral("1"));
        Press(TForm22::Shifted);
        QCOMPARE(GridRows(Grid("StringGrid7")), (Rows{{"1", "0"}, {"0", "0"}}));
        // B·(1; 1) = (1; 0); 0,5 matches x·Bx / x·x = 1 / 2, m = 1, and x becomes (1; 0).
        QCOMPARE(Field("Edit5")->text(), QStringLiteral("0,5"));
        QCOMPARE(Field("Edit8")->text(), QStringLiteral("1"));
        QCOMPARE(GridColumn(Grid("StringGrid5")), (QStringList{"1", "0"}));
        // One direct iteration done: the button waits for a change.
        QVERIFY(!Button("Button3")->isEnabled());
    }

    void copyToTheShiftedPanel() {
        // Run first, so the basic panel has a λ of 2 to copy.
        Prepare(TForm22::Basic, kDiagonal, QStringLiteral("3"), false);
        Press(TForm22::Basic);
        Button("Button4")->click();
        QCOMPARE(Field("Edit7")->text(), QStringLiteral("2"));
        // The shift field receives the basic panel's λ.
        QCOMPARE(Field("Edit6")->text(), QStringLiteral("2"));
        QCOMPARE(GridRows(Grid("StringGrid4")), kDiagonal);
        // The start vector is a fresh vector of ones, not the basic run's (1; 0,125).
        QCOMPARE(GridColumn(Grid("StringGrid5")), (QStringList{"1", "1"}));
        // Iterations are left for the student to type.
        QVERIFY(Field("Edit4")->text().isEmpty());
        QVERIFY(Button("Button3")->isEnabled());
        QVERIFY(IsActive("GroupBox6"));
    }

    void copyToTheBasicPanelLeavesTheShiftBehind() {
        // A symmetric matrix run on the shifted panel with σ = 1,5 and four iterations.
        Prepare(TForm22::Shifted, {{"3", "1"}, {"1", "3"}}, QStringLiteral("4"), false, {},
                QStringLiteral("1,5"));
        Press(TForm22::Shifted);
        Button("Button5")->click();
        QCOMPARE(Field("Edit1")->text(), QStringLiteral("2"));
        QCOMPARE(GridRows(Grid("StringGrid1")), (Rows{{"3", "1"}, {"1", "3"}}));
        QCOMPARE(GridColumn(Grid("StringGrid2")), (QStringList{"1", "1"}));
        // The basic panel receives no estimate: the shifted μ is not carried over.
        QVERIFY(Field("Edit2")->text().isEmpty());
        // The shift stays in its field on the shifted panel.
        QCOMPARE(Field("Edit6")->text(), QStringLiteral("1,5"));
        QVERIFY(IsActive("GroupBox5"));
    }

    // The copy carries the dimension the basic panel was built with, so the matrix fits.
    void copyIgnoresAnUnconfirmedDimension() {
        Prepare(TForm22::Basic, kDiagonal, QStringLiteral("3"), false);
        // 5 is typed but never accepted, so the grids still stand at 2 × 2.
        Field("Edit1")->setText(QStringLiteral("5"));
        Button("Button4")->click();
        QCOMPARE(Field("Edit7")->text(), QStringLiteral("2"));
        QCOMPARE(GridRows(Grid("StringGrid4")), kDiagonal);
    }

    void aClickOrAnEditActivatesItsPanel_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("active");
        QTest::newRow("shifted iterations") << "Edit4"
                                            << "GroupBox6";
        QTest::newRow("shift") << "Edit6"
                               << "GroupBox6";
        QTest::newRow("shifted matrix caption") << "Label7"
                                                << "GroupBox6";
        QTest::newRow("basic dimension") << "Edit1"
                                         << "GroupBox5";
        QTest::newRow("basic eigenvalue label") << "Label3"
                                                << "GroupBox5";
        QTest::newRow("shifted settings box") << "GroupBox7"
                                              << "GroupBox6";
    }
    void aClickOrAnEditActivatesItsPanel() {
        QFETCH(QString, control);
        QFETCH(QString, active);
        // The panel that should end up silver.
        const char* other = active == QLatin1String("GroupBox5") ? "GroupBox6" : "GroupBox5";
        // Start from the other panel, so that the click has something to change.
        Form22->ActivatePanel(active == QLatin1String("GroupBox5") ? TForm22::Shifted
                                                                   : TForm22::Basic);
        // (2, 2) lands inside the control's own area, so the click reaches it rather than a
        // neighbour.
        QTest::mouseClick(Control<QWidget>(control.toLatin1().constData()), Qt::LeftButton, {},
                          QPoint(2, 2));
        QVERIFY(IsActive(active.toLatin1().constData()));
        QCOMPARE(PanelColour(Control<QGroupBox>(other)), SilverColour());
    }

    void editingAShiftedCellActivatesTheShiftedPanel() {
        Prepare(TForm22::Shifted, kDiagonal, QStringLiteral("3"), false, {}, QStringLiteral("1"));
        Form22->ActivatePanel(TForm22::Basic);
        // Types 2 into the first component of the shifted start vector.
        Type(Grid("StringGrid5"), {{"2"}});
        QVERIFY(IsActive("GroupBox6"));
        // The hidden work column follows the edited start vector, (2; 1), without a run.
        QCOMPARE(GridColumn(Grid("StringGrid6")), (QStringList{"2", "1"}));
    }

    // The menu's run and step mode act on the active panel only.
    void menuActsOnTheActivePanel_data() {
        QTest::addColumn<int>("panel");
        QTest::newRow("basic") << int(TForm22::Basic);
        QTest::newRow("shifted") << int(TForm22::Shifted);
    }
    void menuActsOnTheActivePanel() {
        QFETCH(int, panel);
        const auto p = static_cast<Panel>(panel);
        // The panel not under test; 1 - panel flips between the two data values.
        const auto other = static_cast<Panel>(1 - panel);
        // Both panels are prepared alike, so any effect on the wrong one would show.
        Prepare(TForm22::Basic, kDiagonal, QStringLiteral("3"), false);
        Prepare(TForm22::Shifted, kDiagonal, QStringLiteral("3"), false, {}, QStringLiteral("1"));
        Form22->ActivatePanel(p);
        // N10 is the step mode item: it ticks the active panel's box only, and the item itself
        // shows ticked.
        Widget<QAction>(Form22, "N10")->trigger();
        QVERIFY(Control<QCheckBox>(FieldsOf(p).stepBox)->isChecked());
        QVERIFY(!Control<QCheckBox>(FieldsOf(other).stepBox)->isChecked());
        QVERIFY(Widget<QAction>(Form22, "N10")->isChecked());
        // N2 runs the active panel; in step mode that is one step, 1 of 3.
        Widget<QAction>(Form22, "N2")->trigger();
        QVERIFY(!Field(FieldsOf(p).estimate)->text().isEmpty());
        QVERIFY(Field(FieldsOf(other).estimate)->text().isEmpty());
        QCOMPARE(Button(FieldsOf(p).run)->text(), QStringLiteral("1/3 Επόμενο -->"));
        // During the step run the step mode cannot be switched, from the box or the menu.
        QVERIFY(!Widget<QAction>(Form22, "N10")->isEnabled());
        // Switching panels re-enables the item, which now mirrors the other panel's unticked box.
        Form22->ActivatePanel(other);
        QVERIFY(Widget<QAction>(Form22, "N10")->isEnabled());
        QVERIFY(!Widget<QAction>(Form22, "N10")->isChecked());
    }

    void helpFollowsTheActivePanel_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("usage");
        QTest::newRow("basic") << int(TForm22::Basic) << "description_of_basic_power_method.htm"
                               << "usage_of_basic_power_method.htm";
        QTest::newRow("shifted") << int(TForm22::Shifted)
                                 << "description_of_shifted_power_method.htm"
                                 << "usage_of_shifted_power_method.htm";
    }
    void helpFollowsTheActivePanel() {
        QFETCH(int, panel);
        QFETCH(QString, description);
        QFETCH(QString, usage);
        // The help items open Form26, whose Edit1 shows the page name chosen for the active panel.
        Form22->ActivatePanel(static_cast<Panel>(panel));
        Child<QAction>(Form22, "N11")->trigger();
        QCOMPARE(Widget<QLineEdit>(Form26, "Edit1")->text(), description);
        Child<QAction>(Form22, "N12")->trigger();
        QCOMPARE(Widget<QLineEdit>(Form26, "Edit1")->text(), usage);
        // Form26 is hidden so it does not stay open into later tests.
        Form26->hide();
        // Each named page must also exist as a file in the help folder.
        for (const QString& page : {description, usage})
            QVERIFY2(QFileInfo(QDir(TForm26::HelpFolder()).filePath(page)).isFile(),
                     qPrintable(page));
    }

    void hidingResetsBothPanels() {
        // Both panels are left in mid step run, the shifted one with a pending zero after its
        // first press (σ = 2 from (1; 0)).
        Prepare(TForm22::Basic, kDiagonal, QStringLiteral("3"), true);
        Press(TForm22::Basic);
        Prepare(TForm22::Shifted, kDiagonal, QStringLiteral("3"), true, {"1", "0"},
                QStringLiteral("2"));
        Press(TForm22::Shifted);
        // N4 goes back to the chapter menu, which hides the window and resets it.
        Child<QAction>(Form22, "N4")->trigger();
        QVERIFY(Form22->isHidden());
        for (Panel p : {TForm22::Basic, TForm22::Shifted}) {
            const PanelFields& f = FieldsOf(p);
            QVERIFY(Field(f.dimension)->text().isEmpty());
            QVERIFY(Field(f.iterations)->text().isEmpty());
            QVERIFY(Field(f.estimate)->text().isEmpty());
            // The grids shrink back to a single empty cell.
            QCOMPARE(GridRows(Grid(f.matrix)), Rows{{QString()}});
            QCOMPARE(GridRows(Grid(f.vector)), Rows{{QString()}});
            QVERIFY(!Button(f.run)->isEnabled());
            QVERIFY(!Button(f.copy)->isEnabled());
            QVERIFY(Control<QCheckBox>(f.stepBox)->isEnabled());
            QVERIFY(!Control<QCheckBox>(f.stepBox)->isChecked());
            QCOMPARE(Form22->StepCounter(p), 0);
        }
        QVERIFY(Field("Edit6")->text().isEmpty());
        QVERIFY(Field("Edit8")->text().isEmpty());
        // The pending zero and the step counters are cleared along with the rest.
        QVERIFY(!Form22->ZeroPending());
        QVERIFY(!Widget<QAction>(Form22, "N10")->isChecked());
    }

    // The window keeps its matrices as numbers between presses; every press must still show
    // exactly what the same press on the texts gives, also after the student or the program
    // has changed a cell in between.
    void pressesShowWhatTheTextsGive_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<Rows>("a");
        QTest::addColumn<QStringList>("x");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("iterations");
        QTest::addColumn<bool>("stepMode");
        QTest::addColumn<QString>("script");
        const int basic = TForm22::Basic, shifted = TForm22::Shifted;
        // A symmetric 3 × 3 matrix with decimal entries, so rounding in the shown texts matters.
        const Rows full{{"4", "1", "0,5"}, {"1", "3", "-1"}, {"0,5", "-1", "2,25"}};
        // newRow returns QTestData&, so the rows below can stream their columns onto it while
        // staying short.
        auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        const auto S = [](const char* text) { return QString::fromUtf8(text); };
        row("basic steps") << basic << full << QStringList{} << QString() << S("4") << true
                           << S("p;p;p;p;p");
        // Twenty-five iterations in one press, from a start vector with a negative component.
        row("basic direct") << basic << full << QStringList{"1", "0", "-2"} << QString() << S("25")
                            << false << S("p");
        // Cells edited between step presses: each later step must read the new text.
        row("basic edit between steps") << basic << full << QStringList{} << QString() << S("5")
                                        << true << S("p;p;e 2 3 7;p;e 1 1 -4,5;p");
        row("basic edit between runs") << basic << kDiagonal << QStringList{} << QString() << S("3")
                                       << false << S("p;e 2 2 5;e 1 1 1;p");
        // "d" repeats the dimension accept mid run and retypes everything, so the next presses
        // start over from freshly written cells.
        row("basic dimension again")
            << basic << full << QStringList{} << QString() << S("2") << true << S("p;d;p;p");
        // "-" is not a number; the first press meets it, then the cell is corrected.
        row("basic no number") << basic << Rows{{"1", "-"}, {"2", "1"}} << QStringList{}
                               << QString() << S("2") << true << S("p;e 1 2 3;p");
        // A zero estimate first, then a change to diag(2, 0) and a run again.
        row("basic zero estimate") << basic << Rows{{"0", "0"}, {"0", "0"}} << QStringList{}
                                   << QString() << S("3") << false << S("p;e 1 1 2;p");
        row("shifted steps") << shifted << full << QStringList{} << S("1,5") << S("4") << true
                             << S("p;p;p;p;p");
        row("shifted direct") << shifted << full << QStringList{"1", "1", "0"} << S("0,5")
                              << S("30") << false << S("p");
        // B stays as the run formed it; the edits count from the next run on.
        row("shifted edit during a step run")
            << shifted << full << QStringList{} << S("1") << S("3") << true
            << S("p;e 1 2 9;e 3 3 -8;p;p;p;p;p");
        row("shifted edit between runs") << shifted << full << QStringList{} << S("2") << S("2")
                                         << false << S("p;e 2 1 -6;p;e 2 2 0;p");
        // As in theShiftedDivisionIsReportedOneStepLater: the second press reports the zero and
        // disables the button, so the third takes the disabled branch below.
        row("shifted zero reported") << shifted << kDiagonal << QStringList{"1", "0"} << S("2")
                                     << S("5") << true << S("p;p;p");
        // A non-number off the diagonal, corrected between direct runs.
        row("shifted no number off the diagonal")
            << shifted << Rows{{"1", "-"}, {"2", "1"}} << QStringList{} << S("1") << S("2") << false
            << S("p;e 1 2 1;p");
        // A non-number on the diagonal, where forming B subtracts the shift.
        row("shifted no number on the diagonal")
            << shifted << Rows{{"1", "2"}, {"2", "-"}} << QStringList{} << S("1") << S("2") << true
            << S("p;e 2 2 1;p;p");
    }

    void pressesShowWhatTheTextsGive() {
        QFETCH(int, panel);
        QFETCH(Rows, a);
        QFETCH(QStringList, x);
        QFETCH(QString, shift);
        QFETCH(QString, iterations);
        QFETCH(bool, stepMode);
        QFETCH(QString, script);
        const auto which = static_cast<Panel>(panel);
        const PanelFields& f = FieldsOf(which);
        Prepare(which, a, iterations, stepMode, x, shift);
        int step = 0;
        // Every action counts as a step, so "press 4" names the fourth action, edits included.
        for (const QString& action : Script(qPrintable(script))) {
            ++step;
            const QStringList words = action.split(QLatin1Char(' '));
            // "e r c t" pastes t into cell (r, c); rows and columns count from 1, past the
            // headings.
            if (words[0] == QLatin1String("e")) {
                MatrixGrid* grid = Grid(f.matrix);
                grid->clearSelection();
                grid->setCurrentCell(words[1].toInt(), words[2].toInt());
                grid->PasteBlock(words[3]);
                continue;
            }
            // "d" presses accept again without retyping the dimension, then types the matrix,
            // shift, iterations and step mode back as Prepare did.
            if (words[0] == QLatin1String("d")) {
                Button(f.accept)->click();
                Type(Grid(f.matrix), a);
                if (!shift.isNull())
                    Field("Edit6")->setText(shift);
                Field(f.iterations)->setText(iterations);
                if (stepMode)
                    Control<QCheckBox>(f.stepBox)->click();
                continue;
            }
            const QString where = QStringLiteral("press %1").arg(step);
            MessageRecorder& messages = Messages();
            // The engine is not consulted for a disabled button: the grids must stay as they were
            // and no box may appear.
            if (!Button(f.run)->isEnabled()) {
                // A disabled button does nothing, whatever the texts would give.
                const QList<Rows> before{GridRows(Grid(f.vector)), GridRows(Grid(f.matrix))};
                Press(which);
                QVERIFY(messages.messages.isEmpty());
                QCOMPARE((QList<Rows>{GridRows(Grid(f.vector)), GridRows(Grid(f.matrix))}), before);
                continue;
            }
            if (which == TForm22::Basic) {
                // The expected result is the engine run on a snapshot taken just before the press;
                // the window then gets the real press.
                PowerPanel texts = BasicPanelTexts();
                const QString outcome =
                    Outcome(texts, [](PowerPanel& p) { return PressPowerRun(p); });
                Press(which);
                // All boxes of the press, joined, must match the engine's single outcome, which is
                // empty when there is none.
                QCOMPARE(messages.Texts().join(QString()), outcome);
                const PowerPanel shown = BasicPanelTexts();
                // Vectors are compared as whole texts, so a difference in any digit or in exponent
                // form counts.
                QVERIFY2(shown.x == texts.x, qPrintable(where));
                QVERIFY2(shown.work == texts.work, qPrintable(where));
                QCOMPARE(shown.lambda, texts.lambda);
                QCOMPARE(shown.control.caption, texts.control.caption);
                QCOMPARE(shown.control.k, texts.control.k);
            } else {
                // The shifted snapshot also covers B, m and the pending zero, which the following
                // press depends on.
                ShiftedPanel texts = ShiftedPanelTexts();
                const QString outcome =
                    Outcome(texts, [](ShiftedPanel& p) { return PressShiftedRun(p); });
                Press(which);
                QCOMPARE(messages.Texts().join(QString()), outcome);
                const ShiftedPanel shown = ShiftedPanelTexts();
                QVERIFY2(shown.b == texts.b, qPrintable(where));
                QVERIFY2(shown.x == texts.x, qPrintable(where));
                QVERIFY2(shown.work == texts.work, qPrintable(where));
                QCOMPARE(shown.mu, texts.mu);
                QCOMPARE(shown.m, texts.m);
                QCOMPARE(shown.zeroPending, texts.zeroPending);
                QCOMPARE(shown.control.caption, texts.control.caption);
                QCOMPARE(shown.control.k, texts.control.k);
            }
        }
    }

    // A 100 × 100 matrix pasted from a spreadsheet: the grids scroll, and a step stays quick.
    void aLargePastedMatrixStaysUsable() {
        const int n = 100;
        Rows a;
        for (int i = 0; i < n; ++i) {
            QStringList row;
            for (int j = 0; j < n; ++j)
                row << (i == j ? QStringLiteral("2") : QStringLiteral("1"));
            a << row;
        }
        // A 100 × 100 block, pasted at once, in step mode with five iterations.
        Prepare(TForm22::Basic, a, QStringLiteral("5"), true);
        // A positive maximum on either bar means the grid is larger than its viewport and scrolls.
        QVERIFY(Grid("StringGrid1")->verticalScrollBar()->maximum() > 0);
        QVERIFY(Grid("StringGrid1")->horizontalScrollBar()->maximum() > 0);
        // Only the single step press is timed.
        QElapsedTimer clock;
        clock.start();
        Press(TForm22::Basic);
        const qint64 elapsed = clock.elapsed();
        // A + I with A all ones: the all-ones vector has the eigenvalue n + 1.
        QCOMPARE(Field("Edit2")->text(), QStringLiteral("101"));
        // The start vector of ones is already that eigenvector, so one step leaves it all ones.
        QCOMPARE(GridColumn(Grid("StringGrid2")), QStringList(n, QStringLiteral("1")));
        // One step on a 100 × 100 matrix must take under 100 ms.
        QVERIFY2(elapsed < 100, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }
};

// Q_OBJECT in a .cpp file needs the moc output included after the class, as the next line does.
NM_WINDOW_TEST_MAIN(PowerWindowTest)
#include "power_window_test.moc"
