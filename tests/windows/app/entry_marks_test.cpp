// SPDX-License-Identifier: GPL-3.0-or-later
// Refused entries marked: every window that checks a matrix or a vector before a run marks the
// cells its check refused, keeps its own message, and drops the marks once they are fixed.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/window_set.h"
#include "common/entry_marks.h"
#include "common/matrix_grid.h"
#include "direct/direct_window.h"
#include "direct/direct_windows.h"
#include "eigen/eigen_windows.h"
#include "eigen/inverse_power_window.h"
#include "eigen/power_window.h"
#include "linear/jacobi_window.h"
#include "linear/linear_windows.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

using Rows = QList<QStringList>;

// Rows become tab-separated cells on newline-separated lines, the form that PasteBlock takes.
// kSystem gives "4\t1\n2\t5".
QString Joined(const Rows& rows) {
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n'));
}

// Types a block from the first cell, as the student's paste does.
void Type(MatrixGrid* grid, const Rows& rows) {
    // The selection is cleared before the current cell is set to (1, 1), so no earlier selection
    // is left in place for the paste.
    grid->clearSelection();
    grid->setCurrentCell(1, 1);
    grid->PasteBlock(Joined(rows));
}

// One entry of a window: a cell of a grid, or a field. It is typed as the student types it
// (an edit) or written by the program, and read back for its mark.
struct Entry {
    // Exactly one of grid and field is set. Row and column are 1-based grid coordinates and are
    // used only with a grid.
    MatrixGrid* grid = nullptr;
    int row = 0;
    int column = 0;
    QLineEdit* field = nullptr;

    void Typed(const QString& text) const {
        if (grid) {
            // Through the model, as the cell's editor commits it.
            const int span = grid->HasHeaders() ? 1 : 0;
            // Grid coordinates start at 1 and model indexes at 0, with one more row and column
            // when the grid has headers. Row 2, column 1 becomes index (2, 1) with headers and (1,
            // 0) without.
            grid->model()->setData(grid->model()->index(row - 1 + span, column - 1 + span), text);
        } else {
            // Selecting all first makes the typed keys replace the old text instead of adding to
            // it.
            field->selectAll();
            QTest::keyClicks(field, text);
        }
    }
    void Written(const QString& text) const {
        // The program's own setters stand for a value written without an edit. The test expects
        // such a write to leave a mark in place until a run accepts it.
        if (grid)
            grid->SetText(row, column, text);
        else
            field->setText(text);
    }
    bool Marked() const { return grid ? grid->IsMarked(row, column) : FieldMarked(field); }
};

// A window made ready for a run with a 2×2 system whose entries are all accepted, the entries
// of the case, and its run.
struct Case {
    // prepare fills the window. entry gives the refused entry at 0 and a neighbour at 1. run
    // presses the checking button, and message is the window's own refusal text.
    std::function<void()> prepare;
    std::function<Entry(int index)> entry; // 0: the refused one, 1: another of the same grid
    std::function<void()> run;
    QString message;
};

// The 2×2 system used by the grid cases. Every entry is a number, so only the entry the test
// overwrites can be refused.
const Rows kSystem{{"4", "1"}, {"2", "5"}};
const QString kWrongData = QStringLiteral("Εσφαλμένη εισαγωγή δεδομένων.");

Case DirectMatrix() {
    return {[] {
                Form20->show();
                Widget<QLineEdit>(Form20, "Edit1")->setText(QStringLiteral("2"));
                Form20->Button1Click();
                // The size 2 is confirmed before the paste, so the grid has its 2×2 cells when the
                // block is typed.
                Type(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), kSystem);
            },
            [](int i) {
                // The refused cell is (2, 1), and its neighbour is (2, 2).
                return Entry{Widget<nm::MatrixGrid>(Form20, "StringGrid1"), 2, 1 + i, nullptr};
            },
            [] { Form20->Button2Click(); }, kWrongData};
}

Case DirectRightHandSide() {
    return {[] {
                Form20->show();
                Widget<QLineEdit>(Form20, "Edit1")->setText(QStringLiteral("2"));
                Form20->Button1Click();
                Type(Widget<nm::MatrixGrid>(Form20, "StringGrid1"), kSystem);
                Widget<QRadioButton>(Form20, "RadioButton1")->setChecked(true);
                Form20->RadioButton1Click();
                // The right-hand side grid is filled only after the matrix button has been pressed
                // with the radio button checked.
                Form20->Button2Click();
                Type(Widget<nm::MatrixGrid>(Form20, "StringGrid4"), {{"1"}, {"2"}});
            },
            [](int i) {
                return Entry{Widget<nm::MatrixGrid>(Form20, "StringGrid4"), 1 + i, 1, nullptr};
            },
            [] { Form20->Button3Click(); }, kWrongData};
}

Case Jacobi(bool vector) {
    return {[] {
                Form12->show();
                Child<QLineEdit>(Form12, "Edit1")->setText(QStringLiteral("2"));
                Child<QPushButton>(Form12, "BitBtn1")->click();
                const QStringList names{"A11", "A12", "A21", "A22", "X1", "X2", "B1", "B2"};
                const QStringList texts{"4", "1", "2", "5", "0", "0", "1", "2"};
                for (int k = 0; k < names.size(); ++k)
                    Child<QLineEdit>(Form12, names[k].toLatin1().constData())->setText(texts[k]);
                Child<QLineEdit>(Form12, "Edit3")->setText(QStringLiteral("3"));
            },
            [vector](int i) {
                // The refused field is X2 or A21, and the neighbour X1 or A22, both from the same
                // group of fields.
                const char* name = vector ? (i == 0 ? "X2" : "X1") : (i == 0 ? "A21" : "A22");
                return Entry{nullptr, 0, 0, Child<QLineEdit>(Form12, name)};
            },
            [] { Child<QPushButton>(Form12, "BitBtn2")->click(); },
            QStringLiteral("Ελειπή ή λάθος στοιχεία στους πίνακες!")};
}

Case Power(TForm22::Panel panel, bool vector) {
    // The Basic panel uses Edit1, Button1, StringGrid1, StringGrid2 and Edit3, and runs with
    // Button2. The other panel uses Edit7, Button6, StringGrid4, StringGrid5, Edit6 and Edit4, and
    // runs with Button3.
    const bool basic = panel == TForm22::Basic;
    return {[basic] {
                Form22->show();
                QLineEdit* dimension =
                    basic ? Widget<QLineEdit>(Form22, "Edit1") : Widget<QLineEdit>(Form22, "Edit7");
                dimension->setText(QStringLiteral("2"));
                (basic ? Widget<QPushButton>(Form22, "Button1")
                       : Widget<QPushButton>(Form22, "Button6"))
                    ->click();
                Type(basic ? Widget<nm::MatrixGrid>(Form22, "StringGrid1")
                           : Widget<nm::MatrixGrid>(Form22, "StringGrid4"),
                     kSystem);
                Type(basic ? Widget<nm::MatrixGrid>(Form22, "StringGrid2")
                           : Widget<nm::MatrixGrid>(Form22, "StringGrid5"),
                     {{"1"}, {"1"}});
                if (!basic)
                    Widget<QLineEdit>(Form22, "Edit6")->setText(QStringLiteral("1"));
                (basic ? Widget<QLineEdit>(Form22, "Edit3") : Widget<QLineEdit>(Form22, "Edit4"))
                    ->setText(QStringLiteral("2"));
            },
            [basic, vector](int i) {
                // For i = 0 the refused vector cell is row 2 and the neighbour row 1. In the
                // matrix the refused cell is (1, 2) and the neighbour (1, 1).
                if (vector)
                    return Entry{basic ? Widget<nm::MatrixGrid>(Form22, "StringGrid2")
                                       : Widget<nm::MatrixGrid>(Form22, "StringGrid5"),
                                 2 - i, 1, nullptr};
                return Entry{basic ? Widget<nm::MatrixGrid>(Form22, "StringGrid1")
                                   : Widget<nm::MatrixGrid>(Form22, "StringGrid4"),
                             1, 2 - i, nullptr};
            },
            [basic] {
                (basic ? Widget<QPushButton>(Form22, "Button2")
                       : Widget<QPushButton>(Form22, "Button3"))
                    ->click();
            },
            kWrongData};
}

Case InversePower() {
    return {[] {
                Form23->show();
                Widget<QLineEdit>(Form23, "Edit1")->setText(QStringLiteral("2"));
                Widget<QPushButton>(Form23, "Button1")->click();
                Type(Widget<nm::MatrixGrid>(Form23, "StringGrid1"), kSystem);
                Widget<QLineEdit>(Form23, "Edit2")->setText(QStringLiteral("2"));
            },
            [](int i) {
                // The refused cell is (2, 2), and its neighbour is (2, 1).
                return Entry{Widget<nm::MatrixGrid>(Form23, "StringGrid1"), 2, 2 - i, nullptr};
            },
            [] { Widget<QPushButton>(Form23, "Button2")->click(); },
            QStringLiteral("Μη αποδεκτοί χαρακτήρες.")};
}

// Any name not listed here falls through to the inverse power case; this is how "inverse power"
// from the data reaches it.
Case CaseNamed(const QString& name) {
    if (name == QLatin1String("direct matrix"))
        return DirectMatrix();
    if (name == QLatin1String("direct b"))
        return DirectRightHandSide();
    if (name == QLatin1String("jacobi matrix"))
        return Jacobi(false);
    if (name == QLatin1String("jacobi x0"))
        return Jacobi(true);
    if (name == QLatin1String("power matrix"))
        return Power(TForm22::Basic, false);
    if (name == QLatin1String("power x"))
        return Power(TForm22::Basic, true);
    if (name == QLatin1String("shifted matrix"))
        return Power(TForm22::Shifted, false);
    if (name == QLatin1String("shifted x"))
        return Power(TForm22::Shifted, true);
    return InversePower();
}

} // namespace

class EntryMarksTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> recorder_;

  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }
    void init() {
        // Each test gets a new recorder and starts with every window hidden, so neither messages
        // nor windows carry over from the row before.
        recorder_ = std::make_unique<MessageRecorder>();
        HideAllWindows();
    }
    void cleanup() {
        recorder_.reset();
        HideAllWindows();
    }

    void refusedEntriesAreMarkedUntilFixed_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("refused");
        for (const char* window :
             {"direct matrix", "direct b", "jacobi matrix", "jacobi x0", "power matrix", "power x",
              "shifted matrix", "shifted x", "inverse power"}) {
            // An empty entry, and one that is no number of the window's kind.
            QTest::addRow("%s empty", window) << window << QString();
            QTest::addRow("%s letter", window) << window << QStringLiteral("2a");
        }
    }

    void refusedEntriesAreMarkedUntilFixed() {
        QFETCH(QString, window);
        QFETCH(QString, refused);
        const Case c = CaseNamed(window);
        c.prepare();
        const Entry bad = c.entry(0);
        const Entry good = c.entry(1);

        // The refusal keeps the window's message and marks the refused entry alone.
        bad.Written(refused);
        // The recorder is cleared after the write, so only the run's messages are compared. There
        // must be exactly one, the window's own.
        recorder_->Clear();
        c.run();
        QCOMPARE(recorder_->Texts(), QStringList{c.message});
        QVERIFY(bad.Marked());
        // The neighbour in the same grid or group stays unmarked, so marks go to the refused entry
        // alone.
        QVERIFY(!good.Marked());

        // Typing into the cell takes its mark away, whatever is typed.
        bad.Typed(QStringLiteral("x"));
        // "x" is itself no number, yet the edit alone removes the mark.
        QVERIFY(!bad.Marked());

        // Refused again, then set right without an edit: the run that accepts it unmarks it.
        bad.Written(refused);
        // The recorder is not cleared here, because only the mark is checked.
        c.run();
        QVERIFY(bad.Marked());
        bad.Written(QStringLiteral("3"));
        recorder_->Clear();
        c.run();
        // The refusal message must not come back. Other messages are allowed.
        QVERIFY(!recorder_->Texts().contains(c.message));
        QVERIFY(!bad.Marked());
        QVERIFY(!good.Marked());
    }
};

NM_WINDOW_TEST_MAIN(EntryMarksTest)
#include "entry_marks_test.moc"
