// SPDX-License-Identifier: GPL-3.0-or-later
// The window shared by the Jacobi and Gauss-Seidel methods: size step, grids, sweeps, results.
#include "linear/iterative_window.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <vector>

#include "common/controls.h"
#include "common/entry_marks.h"
#include "common/handler_guard.h"
#include "common/iteration_history.h"
#include "common/long_run.h"
#include "common/message_box.h"
#include "common/numeric_field.h"

namespace nm {

namespace {

// Input fields wait in the colour of an inactive border until the size is confirmed.
const QColor kInactiveColour(212, 208, 200);
// Fields of a confirmed size are enabled and painted cream by BitBtn1Click. Edit1Change paints
// them back to the inactive colour.
const QColor kCreamColour(255, 251, 240);

// The grids: every field has the same size and pitch.
constexpr int kFieldHeight = 21;
// Rows of the grids stand 25 pixels apart, four more than a field's 21-pixel height, which leaves
// a 4-pixel gap between rows.
constexpr int kPitchY = 25;
constexpr int kGridLeft = 16;

// Wide enough for a result of fifteen digits with its sign and comma.
int FieldWidth() {
    // Worked out once, on the first call, from the grid font: the advance of the widest result
    // text plus 12 pixels of margin, but never under 96. Every later call reuses that width, so
    // all columns and both group boxes agree.
    static const int width = std::max(
        96, QFontMetrics(GridFont()).horizontalAdvance(QStringLiteral("-0,000000000000000")) + 12);
    return width;
}
int PitchX() {
    // One column step is a field plus a 6-pixel gap.
    return FieldWidth() + 6;
}
int BoxWidth() {
    // Room for seven columns: the left margin on both sides, six pitches to reach the last column,
    // and the last field itself. With a width of 96 this gives 32 + 6 * 102 + 96 = 740.
    return 2 * kGridLeft + 6 * PitchX() + FieldWidth();
}
QSize ClientSize() {
    // The group boxes sit at x 8, so 16 extra pixels leave 8 on each side. The results box ends at
    // 474 + 84 = 558, so 566 leaves 8 below it.
    return QSize(BoxWidth() + 16, 566);
}

// The base colour is set in all three palette groups so that the disabled fields of an unconfirmed
// size show the inactive colour rather than the style's own disabled base.
void Paint(QLineEdit* field, const QColor& base) {
    QPalette palette = field->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, base);
    field->setPalette(palette);
}

QLineEdit* FlatEdit(QWidget* parent, const char* name, const QRect& geometry,
                    bool readOnly = false) {
    QLineEdit* edit = MakeEdit(parent, name, geometry, readOnly);
    edit->setFrame(false);
    return edit;
}

// Grid fields start disabled and grey. Their names are built only from a letter and digits, so the
// Latin-1 conversion keeps them whole.
QLineEdit* GridField(QWidget* parent, const QString& name, int column, int top) {
    QLineEdit* edit =
        FlatEdit(parent, name.toLatin1().constData(),
                 QRect(kGridLeft + column * PitchX(), top, FieldWidth(), kFieldHeight));
    edit->setFont(GridFont());
    edit->setEnabled(false);
    Paint(edit, kInactiveColour);
    return edit;
}

const QString kErrorTitle = QStringLiteral("Σφάλμα");

} // namespace

IterativeSystemWindow::IterativeSystemWindow(const IterativeWindowProfile& profile)
    : MethodWindow(profile.objectName, profile.caption, ClientSize()), profile_(profile) {
    // The history window is made after the controls and before the menu, because the method
    // submenu built in BuildMenu asks history_ for its command.
    BuildControls();
    history_ = new IterationHistoryWindow(this);
    BuildMenu();
}

void IterativeSystemWindow::BuildControls() {
    QWidget* client = Client();
    GroupBox1 =
        MakeGroup(client, "GroupBox1", QStringLiteral("Επιλογές"), QRect(8, 6, BoxWidth(), 460));
    QWidget* box = GroupBox1;

    Label2 = MakeLabel(box, "Label2", QStringLiteral("Μέγεθος συστήματος"), QRect(16, 30, 140, 17));
    Edit1 = FlatEdit(box, "Edit1", QRect(164, 28, 32, kFieldHeight));
    Label1 = MakeLabel(box, "Label1", QStringLiteral("X"), QRect(203, 30, 12, 17));
    // Edit2 and Edit4 are read-only copies of the size, filled by Edit1Change. N2Click reads the
    // size n back from Edit4.
    Edit2 = FlatEdit(box, "Edit2", QRect(218, 28, 32, kFieldHeight), true);
    Edit2->setCursor(Qt::ForbiddenCursor);
    BitBtn1 = MakeButton(box, "BitBtn1", QStringLiteral("Εντάξει"), QRect(272, 26, 96, 26));

    Label3 = MakeLabel(box, "Label3", QStringLiteral("Αριθμός"), QRect(16, 60, 140, 17));
    Label4 = MakeLabel(box, "Label4", profile_.label4, QRect(16, 76, 140, 17));
    Edit3 = FlatEdit(box, "Edit3", QRect(164, 66, 86, kFieldHeight));
    Label5 = MakeLabel(box, "Label5", QStringLiteral("Όριο Τιμών N"), QRect(272, 68, 100, 17));
    Edit4 = FlatEdit(box, "Edit4", QRect(376, 66, 32, kFieldHeight), true);
    Edit4->setCursor(Qt::ForbiddenCursor);

    Label6 = MakeLabel(box, "Label6", profile_.label6, QRect(kGridLeft, 104, 400, 17));
    constexpr int gridTop = 124;
    // Fields are named A11 to A77 by row and column. Each row is one pitch lower and each column
    // one pitch to the right.
    for (int i = 0; i < kMaxSize; ++i)
        for (int j = 0; j < kMaxSize; ++j)
            A[i][j] = GridField(box, QStringLiteral("A%1%2").arg(i + 1).arg(j + 1), j,
                                gridTop + i * kPitchY);

    Label7 = MakeLabel(box, "Label7", profile_.label7, QRect(kGridLeft, 306, 400, 17));
    for (int j = 0; j < kMaxSize; ++j)
        X[j] = GridField(box, QStringLiteral("X%1").arg(j + 1), j, 326);

    Label8 = MakeLabel(box, "Label8", QStringLiteral("Πίνακας σταθερών όρων"),
                       QRect(kGridLeft, 358, 400, 17));
    for (int j = 0; j < kMaxSize; ++j)
        B[j] = GridField(box, QStringLiteral("B%1").arg(j + 1), j, 378);

    BitBtn2 = MakeButton(box, "BitBtn2", QStringLiteral("Εκκίνηση μεθόδου"),
                         QRect((BoxWidth() - 160) / 2, 416, 160, 30));

    GroupBox2 = MakeGroup(client, "GroupBox2", QStringLiteral("Αποτελέσματα"),
                          QRect(8, 474, BoxWidth(), 84));
    Label9 = MakeLabel(GroupBox2, "Label9", profile_.label9, QRect(kGridLeft, 24, 400, 17));
    for (int j = 0; j < kMaxSize; ++j) {
        // Result fields are read-only and show blue text while the window is active or inactive.
        // The disabled group keeps the palette's own text colour.
        FX[j] = FlatEdit(GroupBox2, QStringLiteral("FX%1").arg(j + 1).toLatin1().constData(),
                         QRect(kGridLeft + j * PitchX(), 46, FieldWidth(), kFieldHeight), true);
        FX[j]->setFont(GridFont());
        QPalette palette = FX[j]->palette();
        palette.setColor(QPalette::Active, QPalette::Text, Qt::blue);
        palette.setColor(QPalette::Inactive, QPalette::Text, Qt::blue);
        FX[j]->setPalette(palette);
    }

    Label10 = MakeLabel(client, "Label10", QStringLiteral("Label10"), QRect(0, 0, 1, 1));
    // Label10 starts disabled, so a run asked for before the size step is refused by
    // SizeConfirmed.
    Label10->hide();
    Label10->setEnabled(false);

    ConnectGuarded(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ConnectGuarded(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void IterativeSystemWindow::BuildMenu() {
    BuildStandardMenus({.returnItem = "N3",
                        .chapterMenu = MenuWindow::Linear,
                        .exitSeparator = "N4",
                        .exitItem = profile_.exitName,
                        .exitCaption = profile_.exitCaption,
                        // Leaving by the exit command is closing the window, whose close ends
                        // the program.
                        .exitByClosing = true,
                        .helpMenu = "N5",
                        .helpCaption = QStringLiteral("&Βοήθεια"),
                        .methodHelpItem = "N6",
                        .usageHelpItem = "N7",
                        .helpSeparator = "N8",
                        .aboutItem = profile_.aboutName,
                        .descriptionPage = profile_.descriptionPage,
                        .usagePage = profile_.usagePage},
                       [this](QMenu* method) {
                           // Both the menu item and BitBtn2 fire this one action, so there is a
                           // single path into a run.
                           N2 = AddCommand(method, "N2", QStringLiteral("Εκκίνηση μεθόδου"), {},
                                           [this] { N2Click(); });
                           method->addAction(history_->CreateCommand(this));
                       });
}

bool IterativeSystemWindow::SizeConfirmed() const {
    return Label10->isEnabled();
}

// Any change to the size text withdraws the confirmation, so a run can never use fields opened for
// another size. All 49 A fields and the 7 X and 7 B fields are emptied and disabled, not only
// those of the old size.
void IterativeSystemWindow::Edit1Change() {
    Edit2->setText(Edit1->text());
    Edit4->setText(Edit1->text());
    // The caption goes back to "OK"; BitBtn1Click sets "Ready" once a size is confirmed.
    BitBtn1->setText(QStringLiteral("OK"));
    Label10->setEnabled(false);
    auto clear = [](QLineEdit* field) {
        field->setEnabled(false);
        Paint(field, kInactiveColour);
        field->setText(QString());
    };
    for (auto& row : A)
        for (QLineEdit* field : row)
            clear(field);
    for (int j = 0; j < kMaxSize; ++j) {
        clear(X[j]);
        clear(B[j]);
    }
}

void IterativeSystemWindow::BitBtn1Click() {
    // Edit2 mirrors Edit1, so both checks see the same text.
    if (!FieldNumericCheck(Edit1) || !FieldNumericCheck(Edit2)) {
        ShowMessage(QStringLiteral("Μη αποδεκτός χαρακτήρας!"), kErrorTitle, MessageIcon::Error);
        return;
    }
    // Only the bare digits 1 to 7 name a size: no blanks, no sign, no leading zero.
    for (int k = 1; k <= kMaxSize; ++k) {
        // For example "3" is accepted, while " 3", "03", "+3" and "3,0" match no k and end at the
        // "Λάθος δεδομένα!" message, as does "8".
        if (Edit1->text() != QString::number(k))
            continue;
        auto open = [](QLineEdit* field) {
            field->setEnabled(true);
            Paint(field, kCreamColour);
        };
        // Only the top-left k×k block of A and the first k fields of X and B are opened; the rest
        // stay disabled. Opening does not clear text, so confirming the same size twice keeps the
        // entries.
        for (int i = 0; i < k; ++i) {
            for (int j = 0; j < k; ++j)
                open(A[i][j]);
            open(X[i]);
            open(B[i]);
        }
        BitBtn1->setText(QStringLiteral("Ready"));
        Label10->setEnabled(true);
        return;
    }
    ShowMessage(QStringLiteral("Λάθος δεδομένα!"), kErrorTitle, MessageIcon::Error);
}

std::int64_t IterativeSystemWindow::SweepCount(const QString& text) const {
    // The base reads the count as an integer. TForm13 overrides this to read a real number.
    return ParseInt(ToStd(text));
}

void IterativeSystemWindow::N2Click() {
    int n = 0;
    // n stays 0 unless the size is confirmed and Edit3 holds non-empty numeric text, and
    // AdjustResultFields then shows the refusal. After an accepted size, the result fields are
    // adjusted even when SolveSystem stopped early.
    if (SizeConfirmed() && FieldNumericCheck(Edit3) && !Edit3->text().isEmpty()) {
        n = FieldInt(Edit4);
        const std::int64_t sweeps = SweepCount(Edit3->text());
        if (n >= 1 && n <= kMaxSize)
            SolveSystem(n, sweeps);
    }
    AdjustResultFields(n);
}

void IterativeSystemWindow::BitBtn2Click() {
    N2->trigger();
}

void IterativeSystemWindow::SolveSystem(int n, std::int64_t sweeps) {
    std::vector<QLineEdit*> fields;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            fields.push_back(A[i][j]);
    for (int j = 0; j < n; ++j)
        fields.push_back(X[j]);
    for (int j = 0; j < n; ++j)
        fields.push_back(B[j]);
    // Every refused entry is marked, so the student sees which to fix; an accepted one is not.
    if (MarkRefusedFields(fields, [](const QLineEdit* field) {
            return !field->text().isEmpty() && FieldNumericCheck(field);
        })) {
        ShowMessage(QStringLiteral("Ελειπή ή λάθος στοιχεία στους πίνακες!"), kErrorTitle,
                    MessageIcon::Error);
        return;
    }

    // Values are read only once every field has passed, so FieldFloat sees numeric text.
    SquareMatrix a(n);
    std::vector<double> x0(n), b(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a(i, j) = FieldFloat(A[i][j]);
    for (int j = 0; j < n; ++j)
        x0[j] = FieldFloat(X[j]);
    for (int j = 0; j < n; ++j)
        b[j] = FieldFloat(B[j]);

    // The history starts with the advice, before the dominance test and the first sweep, and
    // gets the sweeps the run made however it ends.
    const SweepAdvice advice = AdviseSweeps(profile_.method, a);
    RunRecord record = NewSweepRecord(profile_.method, n);
    history_->StartRun(record, advice.lines);
    history_->SetTheoreticalRatio(advice.radius);
    // The destructor runs on every way out of SolveSystem after this point: a normal return, an
    // early return or an exception. It is declared after advice and record, so both are still
    // alive when it runs. It acts only once swept is set.
    struct HandOver {
        IterationHistoryWindow* history;
        const SweepAdvice& advice;
        RunRecord& record;
        bool swept = false;
        ~HandOver() {
            if (!swept)
                return;
            // Also while a fault unwinds: the history must never turn it into another.
            try {
                std::vector<std::string> lines = advice.lines;
                // The note is added only when the record holds more entries than
                // SweepRun::kRecordedSweeps.
                if (static_cast<std::int64_t>(record.Size()) > SweepRun::kRecordedSweeps)
                    lines.push_back(std::string("Το ιστορικό κρατά τις πρώτες ") +
                                    std::to_string(SweepRun::kRecordedSweeps) + " επαναλήψεις.");
                history->StartRun(std::move(record), lines);
                history->SetTheoreticalRatio(advice.radius);
            } catch (...) {
            }
        }
    } handOver{history_, advice, record};

    // A single unknown needs no dominance: it is one division, guarded against a zero.
    if (n > 1) {
        const DominanceVerdict verdict = DiagonalDominanceTest(a);
        // A dominant matrix shows the verdict as a hint and the run goes on. A non-dominant one
        // shows it as an error and stops before any sweep; swept is still false, so the history
        // keeps what StartRun gave it above.
        if (verdict.dominant) {
            ShowMessage(FromStd(verdict.message), QStringLiteral("Υπόδειξη"), MessageIcon::None);
        } else {
            ShowMessage(FromStd(verdict.message), kErrorTitle, MessageIcon::Error);
            return;
        }
    }

    // a, b and x0 are moved into the run and are not used here afterwards.
    SweepRun run(profile_.method, std::move(a), std::move(b), std::move(x0), sweeps);
    run.KeepRecord(&record);
    // Set only after the record is attached, so the hand-over happens only for a run that has
    // recorded sweeps.
    handOver.swept = true;
    // A stopped run shows no result. The sweeps it did make still reach the history through
    // handOver.
    if (!CompleteSweeps(run, n))
        return;
    if (run.ZeroDiagonal()) {
        // The row met a zero divisor and holds no value: nothing is shown as a solution.
        ShowMessage(profile_.zeroDiagonal, QStringLiteral("ΣΦΑΛΜΑ"), MessageIcon::Error);
        return;
    }
    for (int j = 0; j < n; ++j) {
        SetFieldNumber(FX[j], run.Result()[j]);
        // A long result is read from its first digit.
        FX[j]->setCursorPosition(0);
    }
}

bool IterativeSystemWindow::CompleteSweeps(SweepRun& run, int n) {
    // Portions of about the same work whatever the size, short enough to keep the window
    // answering while a very large sweep count is worked through.
    const std::int64_t portion = std::max(1, (1 << 22) / (n * n));
    // The first portion runs without a progress window, so a short run never opens one.
    if (run.Advance(portion))
        return true;

    LongRun longRun(this, QStringLiteral("Εκτέλεση επαναλήψεων..."), "SweepProgress");
    do {
        // The fraction of sweeps done so far is what the progress display receives. A false from
        // KeepGoing means the student stopped the run.
        const double done = static_cast<double>(run.Completed()) / static_cast<double>(run.Total());
        if (!longRun.KeepGoing(done))
            return false;
    } while (!run.Advance(portion));
    return true;
}

void IterativeSystemWindow::AdjustResultFields(int n) {
    // A refused run leaves the result fields as they were.
    if (n < 1 || n > kMaxSize) {
        ShowMessage(profile_.runRefusal, kErrorTitle, MessageIcon::Error);
        return;
    }
    // For n = 3, FX1 to FX3 are enabled and keep their values, while FX4 to FX7 are emptied and
    // disabled.
    for (int j = 0; j < kMaxSize; ++j) {
        if (j < n) {
            FX[j]->setEnabled(true);
        } else {
            FX[j]->setText(QString());
            FX[j]->setEnabled(false);
        }
    }
}

void IterativeSystemWindow::FormHide() {
    // Emptying Edit1 emits textChanged when the text actually changes. Edit1Change then also
    // empties and disables the grids and withdraws the size confirmation.
    Edit1->setText(QString());
    for (QLineEdit* field : FX)
        field->setText(QString());
    Edit3->setText(QString());
}

void IterativeSystemWindow::showEvent(QShowEvent* event) {
    MethodWindow::showEvent(event);
    // Centred when first opened; later it reopens where the student left it.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        CentreOnScreen(this);
    }
}

void IterativeSystemWindow::hideEvent(QHideEvent* event) {
    // Minimising is no leaving: only a hide asked for by the program resets the window.
    if (!event->spontaneous())
        RunGuarded([this] { FormHide(); });
    MethodWindow::hideEvent(event);
}

} // namespace nm
