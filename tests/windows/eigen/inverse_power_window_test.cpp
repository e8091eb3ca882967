// SPDX-License-Identifier: GPL-3.0-or-later
// The inverse power method window, driving the direct methods window as its linear solver.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "app/window_set.h"
#include "common/matrix_grid.h"
#include "common/window_lookup.h"
#include "direct/direct_window.h"
#include "direct/direct_windows.h"
#include "eigen/eigen_windows.h"
#include "eigen/inverse_power_window.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

using Rows = QList<QStringList>;

// The refusal the window shows for a bad character or a bad number, such as a letter, zero or a
// negative in the dimension or iteration fields, two empty matrix cells or a decimal point.
const QString kRefused = QStringLiteral("Μη αποδεκτοί χαρακτήρες.");
// Differs from kRefused only in the case of its letters, so comparing texts tells an emptied field
// apart from a refused character.
const QString kEmptyField = QStringLiteral("Μη Αποδεκτοί Χαρακτήρες.");
// Shown when every component of the start vector is zero; the "zero vector" row shows that "-0"
// counts as zero too.
const QString kZeroVector = QStringLiteral(
    "Εσφαλμένη αρχικοποίηση ιδιοδιανύσματος.\nΑπαιτείται τουλάχιστον ένα μη μηδενικό στοιχείο");
// Comes from the solver, not this window: a dimension of 1 or 9 passes this window's own check and
// is refused only when handed on.
const QString kSolverRange =
    QStringLiteral("Μη αποδεκτές τιμές.\nΟι δεκτές τιμές είναι μεταξύ 2 και 8.");
// The solver's refusal of a cell this window let through, such as a lone minus sign.
const QString kSolverWrongData = QStringLiteral("Εσφαλμένη εισαγωγή δεδομένων.");
// The solver's message for a singular matrix, met in editsAndTheMenuDuringAStepRun with rows (1,
// 2) and (2, 4), where 1·4 − 2·2 = 0.
const QString kSolverZeroDeterminant = QStringLiteral(
    "      Η ορίζουσα είναι '0'.\n\n- Ο αντίστροφος δεν ορίζεται.\n- Αδύνατη επίλυση συστήματος.");

// Eigenvalues 3 and 1; the ones vector is already an eigenvector for 3, since A·(1, 1) = (3, 3).
const Rows kSymmetric{{"2", "1"}, {"1", "2"}};
// Solving with the ones vector gives (0,25; 0,5); the larger part sits in the second row, so mu is
// 0,5 and lambda 2.
const Rows kDiagonal{{"4", "0"}, {"0", "2"}};
// Gauss keeps it whole (multipliers 2, 4 and 3); a partial factorisation would not solve it.
const Rows kThreeByThree{{"2", "1", "1"}, {"4", "3", "3"}, {"8", "7", "9"}};

// Builds the paste text: cells of a row joined by tabs, rows joined by newlines, the layout
// PasteBlock splits back into a block.
QString Joined(const Rows& rows) {
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n'));
}

// Types a block from a cell, as the student's paste does: every changed cell is an edit.
void Type(MatrixGrid* grid, const Rows& rows, int row = 1, int column = 1) {
    // Clears any selection first, so the block lands at the cell set next.
    grid->clearSelection();
    // Row 0 and column 0 hold the headers (StringGrid1 shows "A" at (0, 0)), so the default (1, 1)
    // is the first data cell.
    grid->setCurrentCell(row, column);
    grid->PasteBlock(Joined(rows));
}

// Makes each component a one-cell row, so the paste fills column 1 of the eigenvector grid
// downward from row 1; fewer components than rows leave the rest as they were.
void TypeVector(const QStringList& x) {
    Rows rows;
    for (const QString& component : x)
        rows << QStringList{component};
    Type(Widget<nm::MatrixGrid>(Form23, "StringGrid2"), rows);
}

// Reads column 1 from row 1 to DataRows, skipping the header row, which holds the title at (0, 0)
// and "1" at (0, 1).
QStringList Vector() {
    QStringList column;
    for (int r = 1; r <= Widget<nm::MatrixGrid>(Form23, "StringGrid2")->DataRows(); ++r)
        column << Widget<nm::MatrixGrid>(Form23, "StringGrid2")->Text(r, 1);
    return column;
}

// Runs the dimension step as a click on Button1, so its refusals reach the recorder.
void Dimension(const QString& text) {
    Widget<QLineEdit>(Form23, "Edit1")->setText(text);
    Widget<QPushButton>(Form23, "Button1")->click();
}

// The dimension step, the matrix and the iterations; the vector stays all ones unless given.
void Enter(const Rows& a, const QString& iterations, const QStringList& x = {}) {
    // The dimension step comes first: it sizes the grids and resets the vector to all ones, which
    // would wipe a vector typed earlier.
    Dimension(QString::number(a.size()));
    Type(Widget<nm::MatrixGrid>(Form23, "StringGrid1"), a);
    if (!x.isEmpty())
        TypeVector(x);
    // The iterations are set last; in a step run a change here alters the step total shown on
    // Button2, as editsAndTheMenuDuringAStepRun checks.
    Widget<QLineEdit>(Form23, "Edit2")->setText(iterations);
}

// The vector the dimension step leaves behind, n copies of "1".
QStringList Ones(int n) {
    return QStringList(n, QStringLiteral("1"));
}

} // namespace

// Drives Form23 through its widgets and actions and checks its fields and Form20, whose grids and
// settings it hands the linear systems to; messages are caught by a MessageRecorder instead of
// being shown.
class InversePowerWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> recorder_;

  private Q_SLOTS:
    // Runs once: builds the windows and checks that Form23 is the registered top-level window with
    // its title.
    void initTestCase() {
        EnsureWindowSet();
        QVERIFY(Form23);
        QCOMPARE(TopLevelWindow("Form23"), static_cast<QWidget*>(Form23));
        QCOMPARE(Form23->windowTitle(), QStringLiteral("Αντίστροφη μέθοδος δύναμης"));
        // Edit3, which a run fills with mu, starts hidden.
        QVERIFY(Widget<QLineEdit>(Form23, "Edit3")->isHidden());
    }

    // Each test gets a fresh recorder, so Texts() holds only its own messages.
    void init() {
        recorder_ = std::make_unique<MessageRecorder>();
        Form20->hide();
        // Hiding before showing makes the show take effect even when Form23 was still visible from
        // the last test.
        Form23->hide();
        Form23->show();
    }

    void cleanup() { recorder_.reset(); }

    // n of 0 means the dimension step refused the text and StringGrid1 stays disabled; for any
    // other n the grids take that size.
    void dimensionStep_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("n");
        QTest::newRow("empty") << "" << QStringList{kRefused} << 0;
        QTest::newRow("letter") << "3a" << QStringList{kRefused} << 0;
        QTest::newRow("zero") << "0" << QStringList{kRefused} << 0;
        QTest::newRow("negative") << "-2" << QStringList{kRefused} << 0;
        // The comma text fails the integer conversion itself, so its message is the conversion's
        // own and not kRefused.
        QTest::newRow("comma") << "2,5" << QStringList{"'2,5' is not a valid integer value."} << 0;
        QTest::newRow("three") << "3" << QStringList{} << 3;
        // A size of 1 or 9 passes this window's check, so the grids take it, but the solver
        // refuses it at once.
        QTest::newRow("one, the solver's to refuse") << "1" << QStringList{kSolverRange} << 1;
        QTest::newRow("nine, the solver's to refuse") << "9" << QStringList{kSolverRange} << 9;
    }

    void dimensionStep() {
        QFETCH(QString, text);
        QFETCH(QStringList, messages);
        QFETCH(int, n);
        Dimension(text);
        QCOMPARE(recorder_->Texts(), messages);
        if (n == 0) {
            QVERIFY(!Widget<nm::MatrixGrid>(Form23, "StringGrid1")->isEnabled());
            return;
        }
        QCOMPARE(Widget<QLabel>(Form23, "Label3")->text(),
                 QStringLiteral("Πίνακας %1 X %1").arg(n));
        QCOMPARE(Widget<nm::MatrixGrid>(Form23, "StringGrid1")->DataRows(), n);
        QCOMPARE(Widget<nm::MatrixGrid>(Form23, "StringGrid1")->DataColumns(), n);
        QCOMPARE(Widget<nm::MatrixGrid>(Form23, "StringGrid1")->Text(0, 0), QStringLiteral("A"));
        QCOMPARE(Widget<nm::MatrixGrid>(Form23, "StringGrid2")->Text(0, 0),
                 QStringLiteral("Ιδιοδιάνυσμα"));
        QCOMPARE(Widget<nm::MatrixGrid>(Form23, "StringGrid2")->Text(0, 1), QStringLiteral("1"));
        QCOMPARE(Vector(), Ones(n));
        QVERIFY(Widget<QPushButton>(Form23, "Button2")->isEnabled());
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("Εκτέλεση"));
        // Form20 takes the size only inside 2..8; outside that range its size stays different from
        // n.
        QCOMPARE(Form20->Size() == n, n >= 2 && n <= 8);
        // The dimension step always leaves Gauss chosen in Form20.
        QVERIFY(Widget<QRadioButton>(Form20, "RadioButton1")->isChecked());
    }

    // Each row enters a valid system first, then spoils one field or gives a bad cell or vector,
    // and expects exactly the listed messages from the run.
    void runValidation_data() {
        QTest::addColumn<QString>("dimension");
        QTest::addColumn<QString>("iterations");
        QTest::addColumn<Rows>("a");
        QTest::addColumn<QStringList>("x");
        QTest::addColumn<QStringList>("messages");
        const QStringList ones = Ones(2);
        // Enter sized the grids from a, so only the field text is emptied; the run must read Edit1
        // again and refuse it.
        QTest::newRow("dimension emptied") << ""
                                           << "3" << kSymmetric << ones << QStringList{kEmptyField};
        QTest::newRow("iterations empty") << "2"
                                          << "" << kSymmetric << ones << QStringList{kEmptyField};
        QTest::newRow("letter in the iterations")
            << "2"
            << "3a" << kSymmetric << ones << QStringList{kRefused};
        QTest::newRow("zero iterations") << "2"
                                         << "0" << kSymmetric << ones << QStringList{kRefused};
        QTest::newRow("negative dimension") << "-2"
                                            << "3" << kSymmetric << ones << QStringList{kRefused};
        // Two empty cells still give a single message: the check stops at the first bad cell.
        QTest::newRow("two empty cells, one message")
            << "2"
            << "3" << Rows{{"", "1"}, {"1", ""}} << ones << QStringList{kRefused};
        // Pasted beside a decimal comma, the point is the student's own, not another
        // program's way of writing 1,5.
        QTest::newRow("a point") << "2"
                                 << "3" << Rows{{"2,5", "1.5"}, {"1", "2"}} << ones
                                 << QStringList{kRefused};
        QTest::newRow("zero vector")
            << "2"
            << "3" << kSymmetric << QStringList{"0", "-0"} << QStringList{kZeroVector};
        // "-" passes this window's check and is refused by the solver as wrong data.
        QTest::newRow("a lone minus, refused by the solver")
            << "2"
            << "3" << Rows{{"2", "-"}, {"1", "2"}} << ones << QStringList{kSolverWrongData};
    }

    // Nothing runs after a refusal: no estimate, the vector as it was.
    void runValidation() {
        QFETCH(QString, dimension);
        QFETCH(QString, iterations);
        QFETCH(Rows, a);
        QFETCH(QStringList, x);
        QFETCH(QStringList, messages);
        Enter(a, iterations, x);
        // Overwrites the dimension field after the grids were already sized from a, so only the
        // run's own check sees the new text.
        Widget<QLineEdit>(Form23, "Edit1")->setText(dimension);
        // Drops anything recorded while entering, leaving only what the run itself shows.
        recorder_->Clear();
        Widget<QPushButton>(Form23, "Button2")->click();
        QCOMPARE(recorder_->Texts(), messages);
        for (const RecordedMessage& shown : recorder_->messages) {
            QCOMPARE(shown.title, QStringLiteral("Σφάλμα"));
            QCOMPARE(shown.icon, MessageIcon::Error);
        }
        // An empty Edit4 shows that no eigenvalue estimate was written.
        QCOMPARE(Widget<QLineEdit>(Form23, "Edit4")->text(), QString());
        // The vector still holds what was typed, so a refused run wrote nothing back.
        QCOMPARE(Vector(), x);
    }

    // Each row gives lambda (Edit4), mu (Edit3) and the next vector, in the program's
    // decimal-comma format.
    void runs_data() {
        QTest::addColumn<Rows>("a");
        QTest::addColumn<QStringList>("x");
        QTest::addColumn<QString>("iterations");
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<QString>("mu");
        QTest::addColumn<QStringList>("next");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        QTest::newRow("equal magnitudes take the first") << kSymmetric << Ones(2) << "1"
                                                         << "3"
                                                         << "0,333333333333333" << Ones(2) << none;
        // Ones is an eigenvector of kSymmetric for 3, so five steps leave it unchanged.
        QTest::newRow("the start vector stays at 3") << kSymmetric << Ones(2) << "5"
                                                     << "3"
                                                     << "0,333333333333333" << Ones(2) << none;
        // Solving A·y = (1, 0) gives y = (2/3, −1/3); the largest magnitude 2/3 is mu, lambda is
        // 1/mu = 1,5 and y/mu = (1, −0,5), shown as −0,499999999999999 after rounding.
        QTest::newRow("another start, one step")
            << kSymmetric << QStringList{"1", "0"} << "1"
            << "1,5"
            << "0,666666666666667" << QStringList{"1", "-0,499999999999999"} << none;
        QTest::newRow("another start, eight steps")
            << kSymmetric << QStringList{"1", "0"} << "8"
            << "1,00030478512649"
            << "0,999695307739183" << QStringList{"1", "-0,999695214873515"} << none;
        // By 60 steps the iteration reaches the eigenvalue 1 with eigenvector (1, −1).
        QTest::newRow("another start finds 1") << kSymmetric << QStringList{"1", "0"} << "60"
                                               << "1"
                                               << "1" << QStringList{"1", "-1"} << none;
        QTest::newRow("largest in the second row") << kDiagonal << Ones(2) << "1"
                                                   << "2"
                                                   << "0,5" << QStringList{"0,5", "1"} << none;
        // From (1, 0), y = (0,25; 0), so mu is 0,25, lambda 4 and the vector stays (1, 0).
        QTest::newRow("edited start vector") << kDiagonal << QStringList{"1", "0"} << "1"
                                             << "4"
                                             << "0,25" << QStringList{"1", "0"} << none;
        // The solver reads back the 1E-5 the program wrote as the next right-hand side, and
        // the run goes on to its last step.
        QTest::newRow("a component in exponent form")
            << Rows{{"1", "0"}, {"0", "100000"}} << Ones(2) << "50"
            << "1"
            << "1" << QStringList{"1", "1E-250"} << none;
    }

    void runs() {
        QFETCH(Rows, a);
        QFETCH(QStringList, x);
        QFETCH(QString, iterations);
        QFETCH(QString, lambda);
        QFETCH(QString, mu);
        QFETCH(QStringList, next);
        QFETCH(QStringList, messages);
        // Enter types the vector only when x is not empty; the runs rows always give one.
        Enter(a, iterations, x);
        Widget<QPushButton>(Form23, "Button2")->click();
        QCOMPARE(recorder_->Texts(), messages);
        QCOMPARE(Widget<QLineEdit>(Form23, "Edit4")->text(), lambda);
        QCOMPARE(Widget<QLineEdit>(Form23, "Edit3")->text(), mu);
        QCOMPARE(Vector(), next);
        // A direct run waits for a change before it runs again.
        QVERIFY(!Widget<QPushButton>(Form23, "Button2")->isEnabled());
        // Form20's Edit3 reads "0" after a run the solver accepted; after the singular matrix in
        // editsAndTheMenuDuringAStepRun it reads "2".
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit3")->text(), QStringLiteral("0"));
    }

    // A 9×9 matrix: the dimension step keeps it but the solver refuses, and a run then must leave
    // everything untouched.
    void aDimensionTheSolverRefusedRunsNothing() {
        Rows a;
        for (int i = 0; i < 9; ++i) {
            QStringList row;
            for (int j = 0; j < 9; ++j)
                row << (i == j ? QStringLiteral("2") : QStringLiteral("0"));
            a << row;
        }
        // Entering the matrix already brings kSolverRange from the dimension step.
        Enter(a, QStringLiteral("2"));
        QCOMPARE(recorder_->Texts(), QStringList{kSolverRange});
        // N2 is tried once as a direct run and once after step mode is switched on; each must
        // repeat the range refusal.
        for (bool stepMode : {false, true}) {
            recorder_->Clear();
            if (stepMode)
                Widget<QCheckBox>(Form23, "CheckBox1")->click();
            Widget<QAction>(Form23, "N2")->trigger();
            QCOMPARE(recorder_->Texts(), QStringList{kSolverRange});
            QCOMPARE(Widget<QLineEdit>(Form23, "Edit4")->text(), QString());
            QCOMPARE(Vector(), Ones(9));
            // No step is counted, so a refused step run cannot advance.
            QCOMPARE(Form23->StepCount(), 0);
        }
        // The caption counts the two iterations asked for, still at step 0.
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("0/2 Επόμενο -->"));
    }

    // A step run reads back the exponent forms it wrote into the vector and ends where the
    // direct run of the same settings ends.
    void aStepRunEndsWhereTheDirectRunEnds() {
        const Rows a{{"1", "0"}, {"0", "100000"}};
        // Four direct steps give (1, 1E-20), the second component divided by 100000 each time.
        Enter(a, QStringLiteral("4"), Ones(2));
        Widget<QPushButton>(Form23, "Button2")->click();
        const QStringList direct = Vector();
        const QString mu = Widget<QLineEdit>(Form23, "Edit3")->text();
        QCOMPARE(direct, (QStringList{"1", "1E-20"}));

        // Entering again resets the vector to ones, so the step run starts where the direct run
        // did.
        Enter(a, QStringLiteral("4"), Ones(2));
        Widget<QCheckBox>(Form23, "CheckBox1")->click();
        // Four clicks, one per iteration; each reads back the exponent form written by the step
        // before.
        for (int step = 0; step < 4; ++step)
            Widget<QPushButton>(Form23, "Button2")->click();
        QCOMPARE(recorder_->Texts(), QStringList{});
        QCOMPARE(Vector(), direct);
        QCOMPARE(Widget<QLineEdit>(Form23, "Edit3")->text(), mu);
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("4/4 Επόμενο -->"));
    }

    // One iteration by steps on kDiagonal, then a second run started by F5 from where the first
    // ended.
    void stepModeWithOneIteration() {
        Enter(kDiagonal, QStringLiteral("1"));
        Widget<QCheckBox>(Form23, "CheckBox1")->click();
        // The N8 menu action follows the check box.
        QVERIFY(Widget<QAction>(Form23, "N8")->isChecked());
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("0/1 Επόμενο -->"));
        Widget<QPushButton>(Form23, "Button2")->click();
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("1/1 Επόμενο -->"));
        // A⁻¹·(1, 1) = (0,25; 0,5); divided by 0,5 that is (0,5; 1), with lambda 2.
        QCOMPARE(Vector(), (QStringList{"0,5", "1"}));
        QCOMPARE(Widget<QLineEdit>(Form23, "Edit4")->text(), QStringLiteral("2"));
        // The check box stays open during a step run.
        QVERIFY(Widget<QCheckBox>(Form23, "CheckBox1")->isEnabled());
        Widget<QPushButton>(Form23, "Button2")->click();
        // A click past the last step ends the run and disables the button.
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("1/1 Τέλος"));
        QVERIFY(!Widget<QPushButton>(Form23, "Button2")->isEnabled());
        QCOMPARE(Vector(), (QStringList{"0,5", "1"}));
        // F5 acts on the disabled button: a new run goes on from the vector left.
        QCOMPARE(Widget<QAction>(Form23, "N2")->shortcut(), QKeySequence(Qt::Key_F5));
        Widget<QAction>(Form23, "N2")->trigger();
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("1/1 Επόμενο -->"));
        // From (0,5; 1): A⁻¹ gives (0,125; 0,5), and divided by 0,5 this is (0,25; 1).
        QCOMPARE(Vector(), (QStringList{"0,25", "1"}));
        QCOMPARE(recorder_->Texts(), QStringList{});
    }

    // The menu toggles step mode keeping the count; a matrix edit restarts the run and forgets
    // the solver's refusal; a vector edit reaches the solver's right-hand side.
    void editsAndTheMenuDuringAStepRun() {
        // Starts from the singular matrix, so the first step is refused by the solver.
        Enter(Rows{{"1", "2"}, {"2", "4"}}, QStringLiteral("3"));
        QCOMPARE(Widget<QAction>(Form23, "N8")->text(), QStringLiteral("Βηματική Εεκτέλεση"));
        Widget<QAction>(Form23, "N8")->trigger();
        QVERIFY(Widget<QCheckBox>(Form23, "CheckBox1")->isChecked());
        Widget<QPushButton>(Form23, "Button2")->click();
        QCOMPARE(recorder_->Texts(), QStringList{kSolverZeroDeterminant});
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit3")->text(), QStringLiteral("2"));
        // The refused step is not counted.
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("0/3 Επόμενο -->"));
        // A 3 at (2, 2) makes the determinant 1·3 − 2·2 = −1; the edit reaches Form20's grid and
        // resets its Edit3 to "0".
        Type(Widget<nm::MatrixGrid>(Form23, "StringGrid1"), {{"3"}}, 2, 2);
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit3")->text(), QStringLiteral("0"));
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid1")->Text(2, 2), QStringLiteral("3"));
        Widget<QPushButton>(Form23, "Button2")->click();
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("1/3 Επόμενο -->"));
        Widget<QAction>(Form23, "N8")->trigger();
        QVERIFY(!Widget<QCheckBox>(Form23, "CheckBox1")->isChecked());
        // Leaving step mode shows the plain run caption, and turning it back on shows the kept
        // count 1/3 again.
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("Εκτέλεση"));
        Widget<QAction>(Form23, "N8")->trigger();
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("1/3 Επόμενο -->"));
        Widget<QLineEdit>(Form23, "Edit2")->setText(QStringLiteral("7"));
        // Changing the iterations updates the total and keeps the steps made.
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("1/7 Επόμενο -->"));
        // Only the first component is typed; it appears in Form20's right-hand side grid,
        // StringGrid4.
        TypeVector({"5"});
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid4")->Text(1, 1), QStringLiteral("5"));
        // A matrix edit, unlike the vector and iteration edits, sets the step count back to 0.
        Type(Widget<nm::MatrixGrid>(Form23, "StringGrid1"), {{"5"}}, 1, 2);
        QCOMPARE(Form23->StepCount(), 0);
        QCOMPARE(Widget<QPushButton>(Form23, "Button2")->text(), QStringLiteral("0/7 Επόμενο -->"));
        QVERIFY(Widget<QPushButton>(Form23, "Button2")->isEnabled());
    }

    // stepMade adds a first step of Form20's own, made before this window's run.
    void theSolversOwnSettingsAreLeftAsFound_data() {
        QTest::addColumn<bool>("stepMode");
        QTest::addColumn<bool>("pivoting");
        QTest::addColumn<bool>("stepMade");
        QTest::newRow("step mode") << true << false << false;
        QTest::newRow("pivoting") << false << true << false;
        QTest::newRow("both") << true << true << false;
        QTest::newRow("its own step run begun") << true << false << true;
    }

    // Whatever the student set in the direct methods window, each run factorises A completely
    // by Gauss without pivoting, and the settings are there again afterwards.
    void theSolversOwnSettingsAreLeftAsFound() {
        QFETCH(bool, stepMode);
        QFETCH(bool, pivoting);
        QFETCH(bool, stepMade);
        Enter(kThreeByThree, QStringLiteral("4"));
        Widget<QPushButton>(Form23, "Button2")->click();
        const QString lambda = Widget<QLineEdit>(Form23, "Edit4")->text();
        const QStringList next = Vector();
        QVERIFY(!lambda.isEmpty());

        // Entering again resets the vector to ones, so the second run starts from the same state.
        Enter(kThreeByThree, QStringLiteral("4"));
        // Form20's slots are called directly, the way its own controls would set Gauss, step mode
        // and pivoting.
        Form20->RadioButton1Click();
        Widget<QCheckBox>(Form20, "CheckBox2")->setChecked(stepMode);
        Form20->CheckBox2Click();
        Widget<QCheckBox>(Form20, "CheckBox1")->setChecked(pivoting);
        Form20->CheckBox1Click();
        if (stepMade)
            Form20->Button2Click();
        // The caption before the run, to compare with afterwards when Form20 made no step of its
        // own.
        const QString caption = Widget<QPushButton>(Form20, "Button2")->text();
        Widget<QPushButton>(Form23, "Button2")->click();
        QCOMPARE(recorder_->Texts(), QStringList{});
        QCOMPARE(Widget<QLineEdit>(Form23, "Edit4")->text(), lambda);
        QCOMPARE(Vector(), next);
        QCOMPARE(Widget<QCheckBox>(Form20, "CheckBox2")->isChecked(), stepMode);
        QCOMPARE(Widget<QAction>(Form20, "N15")->isChecked(), stepMode);
        QCOMPARE(Widget<QCheckBox>(Form20, "CheckBox1")->isChecked(), pivoting);
        QCOMPARE(Widget<QAction>(Form20, "Pivoting1")->isChecked(), pivoting);
        // A step run of its own that this method ended leaves step mode open to change.
        QVERIFY(Widget<QCheckBox>(Form20, "CheckBox2")->isEnabled() &&
                Widget<QCheckBox>(Form20, "CheckBox1")->isEnabled());
        // After the run Form20's caption is 0/2 whenever step mode is on, so a step of its own is
        // not kept.
        QCOMPARE(Widget<QPushButton>(Form20, "Button2")->text(),
                 stepMode ? QStringLiteral("0/2 Επόμενο ->") : QStringLiteral("Εκτέλεση"));
        if (!stepMade)
            QCOMPARE(Widget<QPushButton>(Form20, "Button2")->text(), caption);
    }

    // An 8×8 matrix of typed entries and an eigenvector of the longest values read whole,
    // without scrolling.
    void eightByEightFitsWithoutScrolling() {
        // Diagonal of −12,25; off the diagonal (7i + 3j) mod 9 − 4 lies in −4..4, e.g. i = 0, j =
        // 1 gives 3 − 4 = −1.
        Rows a;
        for (int i = 0; i < 8; ++i) {
            QStringList row;
            for (int j = 0; j < 8; ++j)
                row << (i == j ? QStringLiteral("-12,25")
                               : QString::number((i * 7 + j * 3) % 9 - 4));
            a << row;
        }
        Enter(a, QStringLiteral("3"));
        Widget<QPushButton>(Form23, "Button2")->click();
        QCOMPARE(recorder_->Texts(), QStringList{});
        // Long values typed into the first two components, the widest text the vector column has
        // to show.
        TypeVector({"-1,23456789012345E-5", "-0,123456789012345"});
        // The views lay out their scroll bars when the event loop comes round.
        QCoreApplication::processEvents();
        for (MatrixGrid* grid : {Widget<nm::MatrixGrid>(Form23, "StringGrid1"),
                                 Widget<nm::MatrixGrid>(Form23, "StringGrid2")}) {
            // A scroll bar maximum of 0 means the whole content fits and there is nothing to
            // scroll.
            QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
        }
        // The window itself must still fit inside 1366 × 700.
        QVERIFY(Form23->width() <= 1366 && Form23->height() <= 700);
    }

    // After a run, the N3 action hides the window and clears its fields, grid and estimate, with
    // Button2 enabled again for a new run.
    void leavingClearsTheWindow() {
        Enter(kDiagonal, QStringLiteral("1"));
        Widget<QPushButton>(Form23, "Button2")->click();
        Widget<QAction>(Form23, "N3")->trigger();
        QVERIFY(!Form23->isVisible());
        QCOMPARE(Widget<QLineEdit>(Form23, "Edit1")->text(), QString());
        QCOMPARE(Widget<QLineEdit>(Form23, "Edit2")->text(), QString());
        QCOMPARE(Widget<QLineEdit>(Form23, "Edit4")->text(), QString());
        QCOMPARE(Widget<nm::MatrixGrid>(Form23, "StringGrid1")->Text(1, 1), QString());
        QVERIFY(Widget<QPushButton>(Form23, "Button2")->isEnabled());
        // init hides only Form20 and Form23, so Form21 is hidden here to keep it out of later
        // tests.
        TopLevelWindow("Form21")->hide();
    }
};

NM_WINDOW_TEST_MAIN(InversePowerWindowTest)
#include "inverse_power_window_test.moc"
