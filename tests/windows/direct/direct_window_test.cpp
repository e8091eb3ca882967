// SPDX-License-Identifier: GPL-3.0-or-later
// The direct methods window with its pivoting and tridiagonal-notice windows, driven by a student.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "app/window_set.h"
#include "common/matrix_grid.h"
#include "common/window_lookup.h"
#include "direct/direct_window.h"
#include "direct/direct_windows.h"
#include "direct/pivoting_window.h"
#include "direct/tridiagonal_notice_window.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

using Rows = QList<QStringList>;

// The window's texts are compared exactly, so spaces and line breaks inside these constants are
// part of what is checked.
const QString kRefusedText = QStringLiteral("Μη αποδεκτές τιμές.");
const QString kOutOfRangeText =
    QStringLiteral("Μη αποδεκτές τιμές.\nΟι δεκτές τιμές είναι μεταξύ 2 και 8.");
const QString kWrongDataText = QStringLiteral("Εσφαλμένη εισαγωγή δεδομένων.");
const QString kGaussRequiredText = QStringLiteral("Πρέπει να επιλέξετε τη μέθοδο του Gauss.");
const QString kZeroPivotText = QStringLiteral("Αδύνατος υπολογισμός του U.\nΔιαίρεση με το μηδέν.");
// The leading spaces and the blank line belong to the window's notice text.
const QString kZeroDeterminantText = QStringLiteral(
    "      Η ορίζουσα είναι '0'.\n\n- Ο αντίστροφος δεν ορίζεται.\n- Αδύνατη επίλυση συστήματος.");
const QString kError = QStringLiteral("Σφάλμα");
const QString kAttention = QStringLiteral("Προσοχή");

// Columns are joined by tabs and rows by newlines, the form PasteBlock reads. Example:
// {{"2","1"},{"4","4"}} gives "2\t1\n4\t4".
QString Joined(const Rows& rows) {
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n'));
}

// Types a block into a grid from its first cell, as the student's paste does: every changed
// cell is an edit.
void Type(MatrixGrid* grid, const Rows& rows, int row = 1, int column = 1) {
    grid->setFocus(Qt::OtherFocusReason);
    // With the selection cleared only the current cell is left, so the block lands from (row,
    // column). Indexes are 1-based because row 0 and column 0 are headers.
    grid->clearSelection();
    grid->setCurrentCell(row, column);
    grid->PasteBlock(Joined(rows));
}

void SetSize(const QString& size) {
    // Edit1 takes the size and Button1 applies it, so a refused size produces its message box at
    // this click.
    Widget<QLineEdit>(Form20, "Edit1")->setText(size);
    Widget<QPushButton>(Form20, "Button1")->click();
}

// A fresh window of size n with the matrix typed in.
void Enter(const Rows& a) {
    Form20->hide();
    Form20->show();
    // The size is taken from the row count, so every matrix passed must be square.
    SetSize(QString::number(a.size()));
    Type(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), a);
}

void PressRun() {
    // N2 is the run command, bound to F5, so triggering it stands for the key press.
    Widget<QAction>(Form20, "N2")->trigger();
}

// Gauss gives multiplier 2, U = [[2,1],[0,2]] and determinant 4. The inverse is
// [[1,-0,25],[-1,0,5]], and b = (3,8) gives x = (1,1).
const Rows kTwoByTwo{{"2", "1"}, {"4", "4"}};
// Gauss and Doolittle keep every value whole: multipliers 2, 4 and 3, U =
// [[2,1,1],[0,1,1],[0,0,2]].
const Rows kThreeByThree{{"2", "1", "1"}, {"4", "3", "3"}, {"8", "7", "9"}};
// The determinant is 2·(3·2−1·1) − 1·(1·2−0) = 8, and b = (3,5,3) gives x = (1,1,1).
const Rows kTridiagonal{{"2", "1", "0"}, {"1", "3", "1"}, {"0", "1", "2"}};

} // namespace

// The tests share one set of windows built once by EnsureWindowSet. Form20 is the LU window,
// Form31 the pivoting window and Form32 the tridiagonal notice, as their captions show. Each test
// therefore resets what it needs in init.
class DirectWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> recorder_;

    // The recorder is cleared before it is returned, so only the boxes shown after this call are
    // counted.
    MessageRecorder& Messages() {
        recorder_->Clear();
        return *recorder_;
    }

  private Q_SLOTS:
    void initTestCase() {
        EnsureWindowSet();
        QVERIFY(Form20);
        QVERIFY(Form31);
        QVERIFY(Form32);
    }

    void init() {
        // A fresh recorder per test collects that test's boxes. Hiding and showing Form20 again
        // starts each test from a shown window with the other two hidden.
        recorder_ = std::make_unique<MessageRecorder>();
        Form31->hide();
        Form32->hide();
        Form20->hide();
        Form20->show();
    }

    void cleanup() {
        // Cell inspection boxes wait for the event loop; none may be left for the next test.
        QCoreApplication::processEvents();
        // The recorder is dropped only after the pending events have run, so a late box still
        // lands in this test's recorder.
        recorder_.reset();
    }

    void windowsCarryTheirCaptions() {
        QCOMPARE(Form20->windowTitle(), QStringLiteral("Ανάλυση LU"));
        QCOMPARE(Form31->windowTitle(), QStringLiteral("Εφαρμογή Pivoting"));
        QCOMPARE(Form32->windowTitle(), kAttention);
        // Looking a window up by object name must yield the same global instance the tests drive.
        QCOMPARE(TopLevelWindow("Form20"), static_cast<QWidget*>(Form20));
        QCOMPARE(TopLevelWindow("Form31"), static_cast<QWidget*>(Form31));
        QCOMPARE(TopLevelWindow("Form32"), static_cast<QWidget*>(Form32));
        // Edit3 holds the run status, and StringGrid7 holds the identity. Both stay hidden, with
        // the status starting at "0".
        QVERIFY(Widget<QLineEdit>(Form20, "Edit3")->isHidden());
        QVERIFY(Widget<nm::MatrixGrid>(Form20, "StringGrid7")->isHidden());
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit3")->text(), QStringLiteral("0"));
    }

    // A student on a 1366×768 screen reads a whole 8×8 inverse of fifteen-digit values without
    // scrolling sideways, in a window that leaves room for its title bar.
    void eightByEightInverseFitsASmallScreen() {
        // A 768-pixel-high screen keeps at least 68 pixels for the title bar and taskbar.
        QVERIFY(Form20->width() <= 1366);
        QVERIFY(Form20->height() <= 700);
        Rows a;
        for (int i = 0; i < 8; ++i) {
            QStringList row;
            for (int j = 0; j < 8; ++j)
                row << QString::number(i == j ? 10 + i : (i * 7 + j * 3) % 9 - 4);
            a << row;
        }
        // One decimal-comma entry makes the run read the comma form.
        a[0][1] = QStringLiteral("-2,5");
        Enter(a);
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QPushButton>(Form20, "Button2")->click();
        // Row and column 8 are the last data cell, since index 0 is the header. Its text must
        // carry at least fifteen characters.
        QVERIFY(Widget<nm::MatrixGrid>(Form20, "StringGrid6")->Text(8, 8).size() >= 15);
        // A scroll bar maximum of 0 means the grid shows everything without scrolling.
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid6")->horizontalScrollBar()->maximum(),
                 0);
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid6")->verticalScrollBar()->maximum(), 0);
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid1")->verticalScrollBar()->maximum(), 0);
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid2")->verticalScrollBar()->maximum(), 0);
    }

    // Only plain digits from 2 to 8 are taken. A blank, a sign or a comma is refused as not an
    // integer, while 0, 1 and 9 get the range text. The value n is 0 for every refused row, and
    // "08" is read as 8.
    void sizeStep_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("n");
        QTest::newRow("empty") << "" << kRefusedText << 0;
        QTest::newRow("blank") << " 3" << kRefusedText << 0;
        QTest::newRow("sign") << "+3" << kRefusedText << 0;
        QTest::newRow("minus") << "-2" << kRefusedText << 0;
        QTest::newRow("comma") << "2,5" << kRefusedText << 0;
        QTest::newRow("zero") << "0" << kOutOfRangeText << 0;
        QTest::newRow("one") << "1" << kOutOfRangeText << 0;
        QTest::newRow("nine") << "9" << kOutOfRangeText << 0;
        QTest::newRow("two") << "2" << QString() << 2;
        QTest::newRow("leading zero") << "08" << QString() << 8;
    }

    void sizeStep() {
        QFETCH(QString, size);
        QFETCH(QString, message);
        QFETCH(int, n);
        MessageRecorder& shown = Messages();
        SetSize(size);
        // For a refused size, the single error box is checked and the matrix grid and run command
        // must stay disabled.
        if (n == 0) {
            QCOMPARE(shown.messages.size(), 1);
            QCOMPARE(shown.messages[0].text, message);
            QCOMPARE(shown.messages[0].title, kError);
            QCOMPARE(shown.messages[0].icon, MessageIcon::Error);
            QVERIFY(!Widget<nm::MatrixGrid>(Form20, "StringGrid1")->isEnabled());
            QVERIFY(!Widget<QAction>(Form20, "N2")->isEnabled());
            return;
        }
        QVERIFY(shown.messages.isEmpty());
        QCOMPARE(Widget<QLabel>(Form20, "Label1")->text(),
                 QStringLiteral("Πίνακας : %1 x %1").arg(n));
        QVERIFY(Widget<nm::MatrixGrid>(Form20, "StringGrid1")->isEnabled());
        QVERIFY(Widget<QPushButton>(Form20, "Button2")->isEnabled());
        QVERIFY(Widget<QAction>(Form20, "N2")->isEnabled());
        // The method group stays disabled until a whole matrix is typed, and GroupBox4 stays
        // disabled until a run.
        QVERIFY(!Widget<QGroupBox>(Form20, "GroupBox2")->isEnabled());
        QVERIFY(!Widget<QGroupBox>(Form20, "GroupBox4")->isEnabled());
        // A, L, U and the inverse are all n×n, with headers numbered 1 to n, so the last header
        // cell reads n.
        for (MatrixGrid* grid : {Widget<nm::MatrixGrid>(Form20, "StringGrid1"),
                                 Widget<nm::MatrixGrid>(Form20, "StringGrid2"),
                                 Widget<nm::MatrixGrid>(Form20, "StringGrid3"),
                                 Widget<nm::MatrixGrid>(Form20, "StringGrid6")}) {
            QCOMPARE(grid->DataRows(), n);
            QCOMPARE(grid->DataColumns(), n);
            QCOMPARE(grid->Text(n, 0), QString::number(n));
            QCOMPARE(grid->Text(0, n), QString::number(n));
        }
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid1")->Text(0, 0), QStringLiteral("A"));
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid6")->Text(0, 0),
                 QStringLiteral("Inv (A)"));
        // b and x are n×1 grids with the single column header "1".
        for (MatrixGrid* grid : {Widget<nm::MatrixGrid>(Form20, "StringGrid4"),
                                 Widget<nm::MatrixGrid>(Form20, "StringGrid5")}) {
            QCOMPARE(grid->DataRows(), n);
            QCOMPARE(grid->DataColumns(), 1);
            QCOMPARE(grid->Text(0, 1), QStringLiteral("1"));
        }
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid4")->Text(0, 0), QStringLiteral("b"));
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid5")->Text(0, 0), QStringLiteral("x"));
        const MatrixGrid* identity = Widget<nm::MatrixGrid>(Form20, "StringGrid7");
        // Even without headers, indexes stay 1-based: (1,1) and (n,n) read 1, and (1,n) reads 0.
        QVERIFY(!identity->HasHeaders());
        QCOMPARE(identity->Text(1, 1), QStringLiteral("1"));
        QCOMPARE(identity->Text(n, n), QStringLiteral("1"));
        QCOMPARE(identity->Text(1, n), QStringLiteral("0"));
    }

    void choleskyNeedsTheSameTextsAcrossTheDiagonal_data() {
        QTest::addColumn<Rows>("a");
        QTest::addColumn<bool>("cholesky");
        QTest::newRow("symmetric") << Rows{{"4", "2"}, {"2", "5"}} << true;
        // Symmetry is judged on the cell texts, so "1" against "1,0" is not symmetric although the
        // values are equal.
        QTest::newRow("1 against 1,0") << Rows{{"4", "1"}, {"1,0", "5"}} << false;
        QTest::newRow("not symmetric") << Rows{{"4", "2"}, {"3", "5"}} << false;
        QTest::newRow("symmetric 3x3")
            << Rows{{"4", "-1", "0,5"}, {"-1", "5", "2"}, {"0,5", "2", "6"}} << true;
    }

    void choleskyNeedsTheSameTextsAcrossTheDiagonal() {
        QFETCH(Rows, a);
        QFETCH(bool, cholesky);
        Enter(a);
        QVERIFY(Widget<QGroupBox>(Form20, "GroupBox2")->isEnabled());
        QCOMPARE(Widget<QRadioButton>(Form20, "RadioButton3")->isEnabled(), cholesky);
        QVERIFY(Widget<QRadioButton>(Form20, "RadioButton3")->isVisible());
        // An incomplete or mistyped matrix offers no method at all.
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), {{"-,5"}});
        QVERIFY(!Widget<QGroupBox>(Form20, "GroupBox2")->isEnabled());
        QVERIFY(!Widget<QRadioButton>(Form20, "RadioButton3")->isEnabled());
    }

    void editingAfterARunUnchecksTheMethod() {
        Enter(kTwoByTwo);
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        PressRun();
        QVERIFY(Widget<QRadioButton>(Form20, "RadioButton1")->isChecked());
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), {{"3"}});
        // Typing after a run clears the chosen method while the method group stays enabled, so a
        // new run needs a fresh choice.
        QVERIFY(Form20->ChosenMethod() == std::nullopt);
        QVERIFY(Widget<QGroupBox>(Form20, "GroupBox2")->isEnabled());
    }

    void stepModeCaptions_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<Rows>("a");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<Rows>("l");
        QTest::addColumn<Rows>("u");
        QTest::addColumn<QString>("determinant");
        // For kThreeByThree, Gauss and Doolittle give the same unit lower L, made of the
        // multipliers 2, 4 and 3, and the same U, whose diagonal 2·1·2 gives determinant 4.
        const Rows unitLower{{"1", "0", "0"}, {"2", "1", "0"}, {"4", "3", "1"}};
        const Rows upper{{"2", "1", "1"}, {"0", "1", "1"}, {"0", "0", "2"}};
        // Gauss on a 3×3 matrix takes n−1 = 2 elimination steps, so the captions run from 0/2 to
        // 2/2.
        QTest::newRow("Gauss") << "RadioButton1" << kThreeByThree
                               << QStringList{"0/2 Επόμενο ->", "1/2 Επόμενο ->", "2/2 Επόμενο ->"}
                               << unitLower << upper << "4";
        // Doolittle and Cholesky take one step per column, so a 3×3 matrix counts to 3/3.
        QTest::newRow("Doolittle")
            << "RadioButton2" << kThreeByThree
            << QStringList{"0/3 Επόμενο ->", "1/3 Επόμενο ->", "2/3 Επόμενο ->", "3/3 Επόμενο ->"}
            << unitLower << upper << "4";
        // L = [[2,0,0],[1,2,0],[1,1,2]] times its transpose gives the matrix, so U is that
        // transpose. The determinant is (2·2·2)² = 64.
        QTest::newRow("Cholesky") << "RadioButton3"
                                  << Rows{{"4", "2", "2"}, {"2", "5", "3"}, {"2", "3", "6"}}
                                  << QStringList{"0/3 Επόμενο ->", "1/3 Επόμενο ->",
                                                 "2/3 Επόμενο ->", "3/3 Επόμενο ->"}
                                  << Rows{{"2", "0", "0"}, {"1", "2", "0"}, {"1", "1", "2"}}
                                  << Rows{{"2", "1", "1"}, {"0", "2", "1"}, {"0", "0", "2"}}
                                  << "64";
    }

    // The first press is the button's; the following steps are made with F5 while the button
    // stays disabled, and the last one brings the determinant and the inverse.
    void stepModeCaptions() {
        QFETCH(QString, method);
        QFETCH(Rows, a);
        QFETCH(QStringList, captions);
        QFETCH(Rows, l);
        QFETCH(Rows, u);
        QFETCH(QString, determinant);
        Enter(a);
        Child<QRadioButton>(Form20, method.toLatin1().constData())->click();
        // CheckBox2 turns step mode on, and the menu command N15 must follow its check mark.
        Widget<QCheckBox>(Form20, "CheckBox2")->click();
        QVERIFY(Widget<QAction>(Form20, "N15")->isChecked());
        QCOMPARE(Widget<QPushButton>(Form20, "Button2")->text(), captions[0]);
        QCOMPARE(Widget<QAction>(Form20, "N2")->shortcut(), QKeySequence(Qt::Key_F5));
        Widget<QPushButton>(Form20, "Button2")->click();
        for (int press = 1; press < captions.size(); ++press) {
            // Only the first press uses the button. Every later press goes through F5, because the
            // button is disabled between steps.
            if (press > 1)
                PressRun();
            QCOMPARE(Widget<QPushButton>(Form20, "Button2")->text(), captions[press]);
            QVERIFY(!Widget<QPushButton>(Form20, "Button2")->isEnabled());
            // Until the last step, PressCounter equals the presses made, and step mode, its menu
            // command and GroupBox4 stay disabled with no determinant. The last step resets the
            // counter to 0.
            const bool last = press == captions.size() - 1;
            QCOMPARE(Widget<QCheckBox>(Form20, "CheckBox2")->isEnabled(), last);
            QCOMPARE(Widget<QAction>(Form20, "N15")->isEnabled(), last);
            QCOMPARE(Widget<QGroupBox>(Form20, "GroupBox4")->isEnabled(), last);
            QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text().isEmpty(), !last);
            QCOMPARE(Form20->PressCounter(), last ? 0 : press);
        }
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid2")), l);
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid3")), u);
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text(), determinant);
        QVERIFY(!Widget<nm::MatrixGrid>(Form20, "StringGrid6")->Text(3, 3).isEmpty());
        // Status "0" means the run ended without a fault, and no box was shown along the way.
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit3")->text(), QStringLiteral("0"));
        QCOMPARE(recorder_->messages.size(), 0);
    }

    // A step that ends the factorisation ends the run: step mode may be changed again and the
    // next press starts afresh.
    void anEndedStepRunStartsAgain() {
        // The matrix is symmetric, so Cholesky is offered. Its second step needs √(1 − 2²) =
        // √(−3), and there the method ends with the not-positive-definite text.
        Enter({{"1", "2"}, {"2", "1"}});
        Widget<QRadioButton>(Form20, "RadioButton3")->click();
        Widget<QCheckBox>(Form20, "CheckBox2")->click();
        MessageRecorder& shown = Messages();
        Widget<QPushButton>(Form20, "Button2")->click();
        PressRun();
        QCOMPARE(shown.Texts(),
                 QStringList{QStringLiteral("Τερματισμός μεθόδου.\nΜη θετικά ορισμένος πίνακας.")});
        QCOMPARE(Form20->PressCounter(), 0);
        QVERIFY(Widget<QCheckBox>(Form20, "CheckBox2")->isEnabled());
        QVERIFY(!Widget<QGroupBox>(Form20, "GroupBox4")->isEnabled());
        QVERIFY(Widget<QLineEdit>(Form20, "Edit2")->text().isEmpty());
        // L(2,2) was never computed, so its cell keeps the placeholder text.
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid2")->Text(2, 2),
                 QStringLiteral("L (2 , 2)"));
        // A new press after the ended run starts again from the first step, so the caption reads
        // 1/2 rather than 2/2.
        PressRun();
        QCOMPARE(Widget<QPushButton>(Form20, "Button2")->text(), QStringLiteral("1/2 Επόμενο ->"));
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid2")->Text(2, 2),
                 QStringLiteral("L (2 , 2)"));
    }

    void runRefusals_data() {
        QTest::addColumn<Rows>("a");
        QTest::addColumn<QString>("message");
        // An empty cell makes the matrix incomplete, and a complete matrix with no method ticked
        // gets its own text.
        QTest::newRow("matrix incomplete") << Rows{{"1", "2"}, {"3", ""}} << kWrongDataText;
        QTest::newRow("no method")
            << Rows{{"1", "2"}, {"3", "4"}} << QStringLiteral("Επιλέξτε μέθοδο επίλυσης.");
    }

    void runRefusals() {
        QFETCH(Rows, a);
        QFETCH(QString, message);
        Enter(a);
        MessageRecorder& shown = Messages();
        Widget<QPushButton>(Form20, "Button2")->click();
        QCOMPARE(shown.messages.size(), 1);
        QCOMPARE(shown.messages[0].text, message);
        QCOMPARE(shown.messages[0].title, kError);
        QCOMPARE(shown.messages[0].icon, MessageIcon::Error);
        QVERIFY(!Widget<QPushButton>(Form20, "Button2")->isEnabled());
        QVERIFY(!Widget<QGroupBox>(Form20, "GroupBox4")->isEnabled());
        // F5 still makes the same press.
        PressRun();
        QCOMPARE(shown.messages.size(), 2);
    }

    // A floating-point fault stops the run where it happened: what was computed stays shown,
    // then the standard error report follows.
    void aFaultKeepsWhatWasWritten() {
        // diag(1,0,1) is tridiagonal, so its notice is dismissed and the tridiagonal method is
        // chosen. Its factors give δ1 = 1 and δ2 = 0, and the step after that divides by δ2.
        Enter({{"1", "0", "0"}, {"0", "0", "0"}, {"0", "0", "1"}});
        QVERIFY(Widget<QRadioButton>(Form20, "RadioButton4")->isEnabled());
        Widget<QPushButton>(Form32, "BitBtn1")->click();
        Widget<QRadioButton>(Form20, "RadioButton4")->click();
        MessageRecorder& shown = Messages();
        Widget<QPushButton>(Form20, "Button2")->click();
        QCOMPARE(shown.messages.size(), 1);
        // The fault is reported as a general error box with the application title, not one of the
        // window's own texts.
        QCOMPARE(shown.messages[0].title, ApplicationTitle());
        QCOMPARE(shown.messages[0].icon, MessageIcon::Error);
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid2")->Text(1, 1), QStringLiteral("1"));
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid2")->Text(2, 2), QStringLiteral("0"));
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid3")->Text(1, 2), QStringLiteral("0"));
        // What was computed before the fault stays shown in L and U, but no determinant is
        // written.
        QVERIFY(Widget<QLineEdit>(Form20, "Edit2")->text().isEmpty());
    }

    void menuCheckMarksFollowTheBoxes() {
        // Before any matrix is entered, the run, solve, step-mode and pivoting commands are all
        // disabled.
        for (QAction* item : {Widget<QAction>(Form20, "N2"), Widget<QAction>(Form20, "N7"),
                              Widget<QAction>(Form20, "N15"), Widget<QAction>(Form20, "Pivoting1")})
            QVERIFY(!item->isEnabled());
        Enter(kTwoByTwo);
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QAction>(Form20, "Pivoting1")->trigger();
        QVERIFY(Widget<QCheckBox>(Form20, "CheckBox1")->isChecked());
        Widget<QCheckBox>(Form20, "CheckBox1")->click();
        QVERIFY(!Widget<QAction>(Form20, "Pivoting1")->isChecked());
        Widget<QAction>(Form20, "N15")->trigger();
        QVERIFY(Widget<QCheckBox>(Form20, "CheckBox2")->isChecked());
        // Step mode on a 2×2 Gauss run takes a single elimination, so the caption is 0/1. Turning
        // step mode off brings back the plain run caption.
        QCOMPARE(Widget<QPushButton>(Form20, "Button2")->text(), QStringLiteral("0/1 Επόμενο ->"));
        Widget<QCheckBox>(Form20, "CheckBox2")->click();
        QVERIFY(!Widget<QAction>(Form20, "N15")->isChecked());
        QCOMPARE(Widget<QPushButton>(Form20, "Button2")->text(), QStringLiteral("Εκτέλεση"));
        // Doolittle has no pivoting; the tridiagonal method has neither mode.
        Widget<QRadioButton>(Form20, "RadioButton2")->click();
        QVERIFY(!Widget<QAction>(Form20, "Pivoting1")->isEnabled());
        QVERIFY(!Widget<QCheckBox>(Form20, "CheckBox1")->isEnabled());
        QVERIFY(Widget<QAction>(Form20, "N15")->isEnabled());
    }

    void gaussFirstStepShowsItsMultipliers() {
        Enter(kThreeByThree);
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QAction>(Form20, "N15")->trigger();
        QVERIFY(Widget<QCheckBox>(Form20, "CheckBox2")->isChecked());
        PressRun();
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid2")),
                 (Rows{{"1", "0", "0"}, {"2", "1", "0"}, {"4", "0", "1"}}));
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid3")),
                 (Rows{{"2", "1", "1"}, {"0", "1", "1"}, {"0", "3", "5"}}));
        QVERIFY(Widget<nm::MatrixGrid>(Form20, "StringGrid6")->Text(1, 1).isEmpty());
    }

    void pivotingIsCopiedIntoTheMatrixAndTheFactors() {
        Enter({{"0", "1"}, {"1", "1"}});
        // [[0,1],[1,1]] is symmetric, so Cholesky is offered until the rows are exchanged.
        QVERIFY(Widget<QRadioButton>(Form20, "RadioButton3")->isEnabled());
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QCheckBox>(Form20, "CheckBox1")->click();
        QVERIFY(Widget<QAction>(Form20, "Pivoting1")->isChecked());
        // With pivoting ticked, the run opens the pivoting window without a modal loop. It also
        // unticks and disables the pivoting box.
        Widget<QPushButton>(Form20, "Button2")->click();
        QVERIFY(Form31->isVisible());
        QVERIFY(!Form31->isModal());
        QVERIFY(Form20->pivotApplied);
        QVERIFY(!Widget<QCheckBox>(Form20, "CheckBox1")->isChecked());
        QVERIFY(!Widget<QCheckBox>(Form20, "CheckBox1")->isEnabled());
        QCOMPARE(Widget<nm::MatrixGrid>(Form31, "StringGrid1")->Text(0, 0), QStringLiteral("A'"));
        QCOMPARE(Widget<nm::MatrixGrid>(Form31, "StringGrid2")->Text(0, 0), QStringLiteral("P"));
        const Rows exchanged{{"1", "1"}, {"0", "1"}};
        const Rows permutation{{"0", "1"}, {"1", "0"}};
        // A zero pivot in row 1 exchanges rows 1 and 2, so A' = [[1,1],[0,1]] and P swaps them.
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form31, "StringGrid1")), exchanged);
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form31, "StringGrid2")), permutation);
        // Until "Εντάξει" the matrix is the one typed.
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid1")),
                 (Rows{{"0", "1"}, {"1", "1"}}));

        Widget<QPushButton>(Form31, "BitBtn1")->click();
        QVERIFY(!Form31->isVisible());
        QVERIFY(Form20->isVisible());
        QVERIFY(!Widget<QRadioButton>(Form20, "RadioButton1")->isChecked());
        // After "Εντάξει", A and U show A', L shows P, and the method choice is cleared.
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid1")), exchanged);
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid3")), exchanged);
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid2")), permutation);
        QVERIFY(Form20->pivotApplied);
        // A' is no longer symmetric.
        QVERIFY(!Widget<QRadioButton>(Form20, "RadioButton3")->isEnabled());

        MessageRecorder& shown = Messages();
        // While the pivoted matrix is in place, only Gauss is accepted. Doolittle gets a warning
        // and leaves the run disabled.
        Widget<QRadioButton>(Form20, "RadioButton2")->click();
        QCOMPARE(shown.messages.size(), 1);
        QCOMPARE(shown.messages[0].text, kGaussRequiredText);
        QCOMPARE(shown.messages[0].title, kAttention);
        QCOMPARE(shown.messages[0].icon, MessageIcon::Error);
        QVERIFY(!Widget<QPushButton>(Form20, "Button2")->isEnabled());

        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        // Choosing Gauss again clears pivotApplied and keeps pivoting disabled. The run then works
        // on A' with status "0" and determinant 1·1 − 1·0 = 1.
        QVERIFY(!Form20->pivotApplied);
        QVERIFY(!Widget<QCheckBox>(Form20, "CheckBox1")->isEnabled());
        Widget<QPushButton>(Form20, "Button2")->click();
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit3")->text(), QStringLiteral("0"));
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text(), QStringLiteral("1"));
        QCOMPARE(shown.messages.size(), 1);
    }

    void enteringTheMatrixAllowsPivotingAgain() {
        Enter({{"0", "1"}, {"1", "1"}});
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QCheckBox>(Form20, "CheckBox1")->click();
        Widget<QPushButton>(Form20, "Button2")->click();
        Widget<QPushButton>(Form31, "BitBtn1")->click();
        QVERIFY(Form20->pivotApplied);
        // Coming back to the window is no entering of the matrix; tabbing into it is.
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), &back);
        QVERIFY(Form20->pivotApplied);
        QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), &tab);
        QVERIFY(!Form20->pivotApplied);
        Widget<QRadioButton>(Form20, "RadioButton2")->click();
        QVERIFY(Widget<QPushButton>(Form20, "Button2")->isEnabled());
    }

    void zeroPivotWithoutPivoting() {
        Enter({{"0", "1"}, {"1", "1"}});
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        MessageRecorder& shown = Messages();
        Widget<QPushButton>(Form20, "Button2")->click();
        // Without pivoting, the zero in a11 stops Gauss. The status becomes "1", and neither the
        // determinant nor the inverse is written.
        QCOMPARE(shown.Texts(), QStringList{kZeroPivotText});
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit3")->text(), QStringLiteral("1"));
        QVERIFY(Widget<QLineEdit>(Form20, "Edit2")->text().isEmpty());
        QVERIFY(Widget<nm::MatrixGrid>(Form20, "StringGrid6")->Text(1, 1).isEmpty());
    }

    void zeroDeterminantNotice_data() {
        QTest::addColumn<QString>("method");
        QTest::newRow("Gauss") << "RadioButton1";
        QTest::newRow("Doolittle") << "RadioButton2";
    }

    void zeroDeterminantNotice() {
        QFETCH(QString, method);
        // Row 2 minus 2·row 1 leaves [0,0], so U22 = 0 and the determinant is 0 for both methods.
        Enter({{"1", "2"}, {"2", "4"}});
        Child<QRadioButton>(Form20, method.toLatin1().constData())->click();
        MessageRecorder& shown = Messages();
        Widget<QPushButton>(Form20, "Button2")->click();
        QCOMPARE(shown.messages.size(), 1);
        QCOMPARE(shown.messages[0].text, kZeroDeterminantText);
        QCOMPARE(shown.messages[0].title, kAttention);
        QCOMPARE(shown.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text(), QStringLiteral("0"));
        // Status "2" marks a singular matrix, and then the solve group and its command stay
        // disabled.
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit3")->text(), QStringLiteral("2"));
        QVERIFY(!Widget<QGroupBox>(Form20, "GroupBox4")->isEnabled());
        QVERIFY(!Widget<QAction>(Form20, "N7")->isEnabled());
        QVERIFY(Widget<nm::MatrixGrid>(Form20, "StringGrid6")->Text(1, 1).isEmpty());
    }

    void tridiagonalNoticeOncePerMatrix() {
        // Entering a tridiagonal matrix shows the notice at once, without a modal loop, and
        // enables the tridiagonal method.
        Enter(kTridiagonal);
        QVERIFY(Form32->isVisible());
        QVERIFY(!Form32->isModal());
        QVERIFY(Form20->noticeShown);
        QVERIFY(Widget<QRadioButton>(Form20, "RadioButton4")->isEnabled());
        QCOMPARE((QStringList{Widget<QLabel>(Form32, "Label1")->text(),
                              Widget<QLabel>(Form32, "Label2")->text(),
                              Widget<QLabel>(Form32, "Label3")->text(),
                              Widget<QLabel>(Form32, "Label4")->text()}),
                 (QStringList{"Ο πίνακας που δώσατε είναι τριδιαγώνιος",
                              "Εκτός των άλλων μεθόδων μπορείτε  ",
                              "να χρησιμοποιήσετε και τη μέθοδο που είναι",
                              "αποκλειστικά για τριδιαγώνιους πίνακες"}));
        Widget<QPushButton>(Form32, "BitBtn1")->click();
        QVERIFY(!Form32->isVisible());
        QVERIFY(Widget<QRadioButton>(Form20, "RadioButton4")->isVisible());
        QVERIFY(Widget<QRadioButton>(Form20, "RadioButton4")->isEnabled());

        // Still tridiagonal: no second notice for the same matrix.
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), {{"4"}});
        QVERIFY(!Form32->isVisible());
        // Not tridiagonal any more, then again: the notice comes back.
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), {{"1"}}, 1, 3);
        QVERIFY(!Widget<QRadioButton>(Form20, "RadioButton4")->isEnabled());
        QVERIFY(!Form20->noticeShown);
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), {{"0"}}, 1, 3);
        QVERIFY(Form32->isVisible());
        Form32->hide();

        // A click in the matrix counts as a new look at it.
        const QRect cell = Widget<nm::MatrixGrid>(Form20, "StringGrid1")->CellRect(2, 2);
        QTest::mouseClick(Widget<nm::MatrixGrid>(Form20, "StringGrid1")->viewport(), Qt::LeftButton,
                          {}, cell.center());
        QVERIFY(!Form20->noticeShown);
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), {{"5"}}, 2, 2);
        QVERIFY(Form32->isVisible());
        Form32->hide();
    }

    void tridiagonalRunAndSolution() {
        Enter(kTridiagonal);
        Widget<QPushButton>(Form32, "BitBtn1")->click();
        Widget<QRadioButton>(Form20, "RadioButton4")->click();
        // The tridiagonal method has no step mode, and before the run L shows the symbolic δ and γ
        // names.
        QVERIFY(!Widget<QCheckBox>(Form20, "CheckBox2")->isEnabled());
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid2")),
                 (Rows{{"δ1", "0", "0"}, {"γ2", "δ2", "0"}, {"0", "γ3", "δ3"}}));
        Widget<QPushButton>(Form20, "Button2")->click();
        // The run ends in one press with determinant 8. The right-hand side (3,5,3) then solves to
        // (1,1,1).
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text(), QStringLiteral("8"));
        QCOMPARE(Form20->PressCounter(), 0);
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid4"), {{"3"}, {"5"}, {"3"}});
        Widget<QPushButton>(Form20, "Button3")->click();
        QCOMPARE(GridColumn(Widget<nm::MatrixGrid>(Form20, "StringGrid5")),
                 (QStringList{"1", "1", "1"}));
        QCOMPARE(recorder_->messages.size(), 0);
    }

    // The textbook reasons for pivoting give an A' that only the exponent form shows; Gauss
    // runs on it as handed over. A student typing the same form keeps the typing check.
    void gaussRunsOnThePivotedMatrix_data() {
        QTest::addColumn<Rows>("a");
        QTest::addColumn<Rows>("exchanged");
        QTest::addColumn<QString>("determinant");
        // With pivoting, 0,00001 ends up in row 2 and is shown as 1E-5. The multiplier 1E-5 gives
        // U22 = 1 − 1E-5, so the determinant is 0,99999.
        QTest::newRow("small pivot")
            << Rows{{"0,00001", "1"}, {"1", "1"}} << Rows{{"1", "1"}, {"1E-5", "1"}}
            << QStringLiteral("0,99999");
        // After the exchange the determinant is 1E15·2 − 1 = 1999999999999999, which shows as
        // 2E15.
        QTest::newRow("large entry below")
            << Rows{{"1", "2"}, {"1000000000000000", "1"}} << Rows{{"1E15", "1"}, {"1", "2"}}
            << QStringLiteral("2E15");
    }

    void gaussRunsOnThePivotedMatrix() {
        QFETCH(Rows, a);
        QFETCH(Rows, exchanged);
        QFETCH(QString, determinant);
        Enter(a);
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QCheckBox>(Form20, "CheckBox1")->click();
        Widget<QPushButton>(Form20, "Button2")->click();
        Widget<QPushButton>(Form31, "BitBtn1")->click();
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid1")), exchanged);
        MessageRecorder& shown = Messages();
        // After "Εντάξει" the method is cleared, so Gauss is chosen again, this time on the matrix
        // handed over.
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QPushButton>(Form20, "Button2")->click();
        QCOMPARE(shown.Texts(), QStringList());
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text(), determinant);
        QVERIFY(Widget<QGroupBox>(Form20, "GroupBox4")->isEnabled());

        // Typed by the student, the same form is refused as before.
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), {{"1E-5"}}, 1, 2);
        QVERIFY(!Widget<QGroupBox>(Form20, "GroupBox2")->isEnabled());
    }

    // After a run that failed, the solve says the system cannot be solved instead of showing a
    // solution from unfinished factors, and no half-computed inverse is left to read.
    void solveAfterAFailedRun_data() {
        QTest::addColumn<Rows>("a");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("refusal");
        // large is 1 followed by 308 zeros (1E308), and tiny has its 1 at the 309th decimal place
        // (1E-309). Gauss adds 1E308 + 1E308 into U22, beyond the largest double. Doolittle
        // factors tiny but overflows when inverting 1/1E-309.
        const QString large = QStringLiteral("1") + QString(308, QLatin1Char('0'));
        const QString tiny = QStringLiteral("0,") + QString(308, QLatin1Char('0')) + "1";
        const QString unfinished = QString::fromUtf8(kSolveUnfinished.text);
        QTest::newRow("Gauss overflow")
            << Rows{{large, large}, {"-" + large, large}} << "RadioButton1" << unfinished;
        QTest::newRow("Doolittle overflow in the inverse")
            << Rows{{tiny, "0"}, {"0", "1"}} << "RadioButton2" << unfinished;
        // Only Gauss's zero pivot gives the impossible text. Every other failed run gives the
        // unfinished text.
        QTest::newRow("zero pivot") << Rows{{"0", "1"}, {"1", "1"}} << "RadioButton1"
                                    << QString::fromUtf8(kSolveImpossible.text);
        QTest::newRow("Doolittle zero divisor")
            << Rows{{"0", "1"}, {"1", "1"}} << "RadioButton2" << unfinished;
        QTest::newRow("not positive definite")
            << Rows{{"1", "2"}, {"2", "1"}} << "RadioButton3" << unfinished;
    }

    void solveAfterAFailedRun() {
        QFETCH(Rows, a);
        QFETCH(QString, method);
        QFETCH(QString, refusal);
        Enter(a);
        Child<QRadioButton>(Form20, qPrintable(method))->click();
        MessageRecorder& shown = Messages();
        Widget<QPushButton>(Form20, "Button2")->click();
        QCOMPARE(shown.messages.size(), 1);
        // The solve group stays enabled after the failed run, but the inverse cells are emptied.
        QVERIFY(Widget<QGroupBox>(Form20, "GroupBox4")->isEnabled());
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid6")),
                 (Rows{{"", ""}, {"", ""}}));

        shown.Clear();
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid4"), {{"1"}, {"1"}});
        Widget<QPushButton>(Form20, "Button3")->click();
        // Solving b = (1,1) after the failed run shows the refusal with an error title and leaves
        // x empty.
        QCOMPARE(shown.Texts(), QStringList{refusal});
        QCOMPARE(shown.messages[0].title, kError);
        QCOMPARE(shown.messages[0].icon, MessageIcon::Error);
        QCOMPARE(GridColumn(Widget<nm::MatrixGrid>(Form20, "StringGrid5")), (QStringList{"", ""}));
    }

    // A pasted block of texts far too long to be numbers: one box for the paste, quoting the
    // text shortened; a field quotes it the same way.
    void onePasteOneShortBox() {
        Enter({{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}});
        // The text has 100039 characters. The box quotes only its first 40, followed by an
        // ellipsis character.
        const QString huge = QStringLiteral("1") + QString(100038, QLatin1Char('0'));
        const QString quoted = QStringLiteral("'") + huge.left(40) + QChar(0x2026) + "'";
        MessageRecorder& shown = Messages();
        // Nine bad cells pasted at once still give a single box.
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), Rows(3, QStringList(3, huge)));
        QCOMPARE(shown.Texts(),
                 QStringList{quoted + QStringLiteral(" is not a valid floating point value.")});

        shown.Clear();
        // The size field quotes the same shortened text but calls it an integer.
        SetSize(huge);
        QCOMPARE(shown.Texts(),
                 QStringList{quoted + QStringLiteral(" is not a valid integer value.")});
    }

    void solveRefusesABadRightHandSide_data() {
        QTest::addColumn<QStringList>("b");
        // Each row is refused for its own reason: an empty cell, two commas, a minus with no
        // digits, a trailing letter, and a point where a decimal comma is expected.
        QTest::newRow("empty cell") << QStringList{"3", ""};
        QTest::newRow("two commas") << QStringList{"3", "8,0,0"};
        QTest::newRow("minus alone") << QStringList{"-", "8"};
        QTest::newRow("letter") << QStringList{"3", "8a"};
        QTest::newRow("point") << QStringList{"3.5", "8"};
    }

    void solveRefusesABadRightHandSide() {
        QFETCH(QStringList, b);
        Enter(kTwoByTwo);
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QPushButton>(Form20, "Button2")->click();
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid6")),
                 (Rows{{"1", "-0,25"}, {"-1", "0,5"}}));
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid4"), {{"3"}, {"8"}});
        Widget<QPushButton>(Form20, "Button3")->click();
        QCOMPARE(GridColumn(Widget<nm::MatrixGrid>(Form20, "StringGrid5")),
                 (QStringList{"1", "1"}));

        // The bad values are set directly with SetText rather than through Type. N7, the solve
        // command, then reads them.
        Widget<nm::MatrixGrid>(Form20, "StringGrid4")->SetText(1, 1, b[0]);
        Widget<nm::MatrixGrid>(Form20, "StringGrid4")->SetText(2, 1, b[1]);
        MessageRecorder& shown = Messages();
        Widget<QAction>(Form20, "N7")->trigger();
        QCOMPARE(shown.messages.size(), 1);
        QCOMPARE(shown.messages[0].text, kWrongDataText);
        QCOMPARE(shown.messages[0].title, kError);
        QCOMPARE(shown.messages[0].icon, MessageIcon::Error);
        // The refused solve leaves the previous solution (1,1) in place.
        QCOMPARE(GridColumn(Widget<nm::MatrixGrid>(Form20, "StringGrid5")),
                 (QStringList{"1", "1"}));
    }

    void fractionsStayAcrossASolution() {
        // Gauss gives multiplier 0,5 and U22 = 3 − 0,5 = 2,5, which Button4 shows as 1/2 and 5/2.
        Enter({{"2", "1"}, {"1", "3"}});
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QPushButton>(Form20, "Button2")->click();
        QVERIFY(Widget<QPushButton>(Form20, "Button4")->isEnabled());
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid2")->Text(2, 1), QStringLiteral("0,5"));
        Widget<QPushButton>(Form20, "Button4")->click();
        QVERIFY(Form20->fractionsShown);
        QVERIFY(!Widget<QPushButton>(Form20, "Button4")->isEnabled());
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid2")),
                 (Rows{{"1", "0"}, {"1/2", "1"}}));
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid3")),
                 (Rows{{"2", "1"}, {"0", "5/2"}}));

        // The solution is computed from the decimal factors, which are then shown again as
        // fractions.
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid4"), {{"3"}, {"4"}});
        // Solving b = (3,4) gives x = (1,1) and leaves the factors shown as fractions.
        Widget<QPushButton>(Form20, "Button3")->click();
        QCOMPARE(GridColumn(Widget<nm::MatrixGrid>(Form20, "StringGrid5")),
                 (QStringList{"1", "1"}));
        QVERIFY(Form20->fractionsShown);
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid2")->Text(2, 1), QStringLiteral("1/2"));
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid3")->Text(2, 2), QStringLiteral("5/2"));
        QCOMPARE(recorder_->messages.size(), 0);
    }

    void wholeFactorsAreNoFractions() {
        // Multiplier 2 and U22 = 5 − 2 = 3 are whole, so the fraction button leaves fractionsShown
        // false. The determinant is 2·3 = 6.
        Enter({{"2", "1"}, {"4", "5"}});
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QPushButton>(Form20, "Button2")->click();
        Widget<QPushButton>(Form20, "Button4")->click();
        QVERIFY(!Form20->fractionsShown);
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid3")),
                 (Rows{{"2", "1"}, {"0", "3"}}));
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text(), QStringLiteral("6"));
    }

    void fractionsShownDuringAStepRunGoBackBeforeTheNextStep() {
        Enter({{"2", "1", "1"}, {"1", "3", "1"}, {"1", "1", "4"}});
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QCheckBox>(Form20, "CheckBox2")->click();
        Widget<QPushButton>(Form20, "Button2")->click();
        // The first step's multipliers 1/2 and 1/2 are shown as fractions.
        Widget<QPushButton>(Form20, "Button4")->click();
        QVERIFY(Form20->fractionsShown);
        // The next press turns L and U back to decimals before stepping. As Gauss's last step on a
        // 3×3 matrix, it also writes the determinant.
        PressRun();
        QVERIFY(!Form20->fractionsShown);
        QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid2")->Text(2, 1), QStringLiteral("0,5"));
        QVERIFY(!Widget<QLineEdit>(Form20, "Edit2")->text().isEmpty());
        QCOMPARE(recorder_->messages.size(), 0);
    }

    void cellInspectionTitles_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // From kTwoByTwo with b = (3,8), the values are L21 = 2, U22 = 2, x2 = 1, and inverse
        // (1,2) = −0,25.
        QTest::newRow("L") << "StringGrid2" << 2 << 1 << "L (2 , 1)"
                           << "2";
        QTest::newRow("U") << "StringGrid3" << 2 << 2 << "U (2 , 2)"
                           << "2";
        QTest::newRow("x") << "StringGrid5" << 2 << 1 << "X (2 , 1)"
                           << "1";
        // The inverse's title ends in six spaces, and they belong to the title.
        QTest::newRow("inverse") << "StringGrid6" << 1 << 2 << "Inv(A) (1 , 2)      "
                                 << "-0,25";
    }

    void cellInspectionTitles() {
        QFETCH(QString, grid);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Enter(kTwoByTwo);
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QPushButton>(Form20, "Button2")->click();
        Type(Widget<nm::MatrixGrid>(Form20, "StringGrid4"), {{"3"}, {"8"}});
        Widget<QPushButton>(Form20, "Button3")->click();
        MessageRecorder& shown = Messages();
        auto* inspected = Child<MatrixGrid>(Form20, grid.toLatin1().constData());
        const QRect cell = inspected->CellRect(row, column);
        // The second click is on the cell that is now the current one: it shows it again.
        for (int click = 1; click <= 2; ++click) {
            // The inspection box comes through the event loop, so the count is awaited with
            // QTRY_COMPARE rather than read at once.
            QTest::mouseClick(inspected->viewport(), Qt::LeftButton, {}, cell.center());
            QTRY_COMPARE(shown.messages.size(), click);
            QCOMPARE(shown.messages.back().title, title);
            QCOMPARE(shown.messages.back().text, text);
            QCOMPARE(shown.messages.back().icon, MessageIcon::Information);
        }
        QCoreApplication::processEvents();
        // Once pending events have run, the count is still 2, so no stray third box was queued.
        QCOMPARE(shown.messages.size(), 2);
    }

    void helpPagesFollowTheMethod_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("usage");
        QTest::newRow("none") << ""
                              << "lu_factorization.htm"
                              << "lu_factorization.htm";
        QTest::newRow("Gauss") << "RadioButton1"
                               << "decription_of_gaussian_elimination.htm"
                               << "usage_of_gaussian_elimination.htm";
        QTest::newRow("Doolittle") << "RadioButton2"
                                   << "description_of_doolittle_lu_factorization.htm"
                                   << "usage_of_doolittle_lu_factorization.htm";
        QTest::newRow("Cholesky") << "RadioButton3"
                                  << "description_of_cholesky_lu_factorization.htm"
                                  << "usage_of_cholesky_lu_factorization.htm";
        QTest::newRow("tridiagonal") << "RadioButton4"
                                     << "description_of_tridiagonal_matrix.htm"
                                     << "usage_of_tridiagonal_matrix.htm";
    }

    void helpPagesFollowTheMethod() {
        QFETCH(QString, method);
        QFETCH(QString, description);
        QFETCH(QString, usage);
        // The tridiagonal matrix makes all four methods available. Its notice is dismissed before
        // a method is chosen.
        Enter(kTridiagonal);
        Widget<QPushButton>(Form32, "BitBtn1")->click();
        if (!method.isEmpty())
            Child<QRadioButton>(Form20, method.toLatin1().constData())->click();
        QWidget* viewer = TopLevelWindow("Form26");
        QVERIFY(viewer);
        // The help viewer's Edit1 shows the name of the page it opened, and that is what the test
        // compares.
        auto* page = Child<QLineEdit>(viewer, "Edit1");
        QCOMPARE(Widget<QAction>(Form20, "N9")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(Widget<QAction>(Form20, "N10")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
        Widget<QAction>(Form20, "N9")->trigger();
        QCOMPARE(page->text(), description);
        Widget<QAction>(Form20, "N10")->trigger();
        QCOMPARE(page->text(), usage);
        viewer->hide();
    }

    void mainMenuCommandReturns() {
        QCOMPARE(Widget<QAction>(Form20, "N3")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QCOMPARE(Widget<QAction>(Form20, "N3")->text(), QStringLiteral("Κύριο μενού..."));
        Enter(kTridiagonal);
        QVERIFY(Form32->isVisible());
        // The main-menu command hides both this window and the notice, then shows the main menu
        // window.
        Widget<QAction>(Form20, "N3")->trigger();
        QVERIFY(!Form20->isVisible());
        QVERIFY(!Form32->isVisible());
        QWidget* menu = TopLevelWindow("ASKHSEIS");
        QVERIFY(menu->isVisible());
        menu->hide();
    }

    // The inverse power method drives the window through its controls while it is hidden,
    // whatever a student left in it.
    void solverInterfaceForTheInversePowerMethod_data() {
        QTest::addColumn<Rows>("a");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<QStringList>>("solutions"); // pairs of b and x
        // The matrix has kThreeByThree's values. A·(1,1,1) = (4,10,24), and A·(1,0,0) is its first
        // column (2,4,8). Each solution is listed as b followed by x.
        QTest::newRow("solvable") << Rows{{"2", "1", "1"}, {"4", "3", "3"}, {"8", "7", "9"}} << "0"
                                  << QList<QStringList>{{"4", "10", "24"},
                                                        {"1", "1", "1"},
                                                        {"2", "4", "8"},
                                                        {"1", "0", "0"}};
        // The status is "1" for a zero pivot and "2" for a singular matrix. Neither case gives
        // solutions to check.
        QTest::newRow("zero pivot") << Rows{{"0", "1"}, {"1", "1"}} << "1" << QList<QStringList>{};
        QTest::newRow("singular") << Rows{{"1", "2"}, {"2", "4"}} << "2" << QList<QStringList>{};
    }

    void solverInterfaceForTheInversePowerMethod() {
        QFETCH(Rows, a);
        QFETCH(QString, status);
        QFETCH(QList<QStringList>, solutions);
        // A student's session left step mode and pivoting on before leaving the window.
        Enter(kThreeByThree);
        Widget<QRadioButton>(Form20, "RadioButton1")->click();
        Widget<QCheckBox>(Form20, "CheckBox2")->click();
        Widget<QCheckBox>(Form20, "CheckBox1")->click();
        Form20->hide();

        const int n = static_cast<int>(a.size());
        Widget<QLineEdit>(Form20, "Edit1")->setText(QString::number(n));
        Widget<QPushButton>(Form20, "Button1")->click();
        // The window is driven only through its controls while hidden: size, method, cells, run.
        Widget<QRadioButton>(Form20, "RadioButton1")->setChecked(true);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                Widget<nm::MatrixGrid>(Form20, "StringGrid1")->SetText(i + 1, j + 1, a[i][j]);
        Widget<QPushButton>(Form20, "Button2")->click();
        // Although pivoting was left ticked, the hidden run does not open the pivoting window.
        QVERIFY(!Form31->isVisible());
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit3")->text(), status);
        // The list is read in pairs: each b is set, solved, and its x compared.
        for (int k = 0; k + 1 < solutions.size(); k += 2) {
            for (int i = 0; i < n; ++i)
                Widget<nm::MatrixGrid>(Form20, "StringGrid4")->SetText(i + 1, 1, solutions[k][i]);
            Widget<QPushButton>(Form20, "Button3")->click();
            QCOMPARE(GridColumn(Widget<nm::MatrixGrid>(Form20, "StringGrid5")), solutions[k + 1]);
        }
        // Nothing in the hidden run brings the window back on screen.
        QVERIFY(!Form20->isVisible());
    }
};

NM_WINDOW_TEST_MAIN(DirectWindowTest)
#include "direct_window_test.moc"
