// SPDX-License-Identifier: GPL-3.0-or-later
// The inverse power method window: the smallest eigenvalue, solved through the direct methods.
#include "eigen/inverse_power_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <optional>

#include "common/controls.h"
#include "common/entry_marks.h"
#include "common/handler_guard.h"
#include "common/iteration_history.h"
#include "common/long_run.h"
#include "common/matrix_grid.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "common/window_lookup.h"
#include "direct/direct_solver.h"

namespace nm {
namespace {

// The client area: the input group (dimension, settings, the matrix) beside the output group
// (the eigenvector, the eigenvalue, the run). Both grids have room for eight rows under their
// header row, and the matrix for eight columns of typed entries.
constexpr int kMargin = 8;
constexpr int kGap = 8;
constexpr int kInputWidth = 560;
constexpr int kOutputWidth = 300;
constexpr int kClientWidth = kMargin + kInputWidth + kGap + kOutputWidth + kMargin;
constexpr int kTitleRoom = 24;
constexpr int kSettingsTop = kTitleRoom;
constexpr int kSettingsHeight = 92;
constexpr int kCaptionTop = kSettingsTop + kSettingsHeight + 8;
constexpr int kGridTop = kCaptionTop + 26;

// A dimension the solver refuses is still taken, since the method itself allows any; its grids
// are built only up to this size, which keeps the window answering, as no run can be made on
// them anyway.
constexpr int kLargestGrid = 99;

int GridHeight() {
    // Nine rows of the grid's own height (the header row and eight data rows), the frame, and
    // room for a horizontal scroll bar under long values.
    const int row = QFontMetrics(GridFont()).height() + 6;
    return 9 * row + 6 + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

QSize ClientSize() {
    return QSize(kClientWidth, kGridTop + GridHeight() + 12 + 2 * kMargin);
}

} // namespace

TForm23::TForm23()
    : MethodWindow("Form23", QStringLiteral("Αντίστροφη μέθοδος δύναμης"), ClientSize()) {
    BuildControls();
    history_ = new IterationHistoryWindow(this);
    BuildMenu();
    Reset();
}

void TForm23::BuildControls() {
    QWidget* client = Client();
    const int height = ClientSize().height() - 2 * kMargin;
    const int gridHeight = GridHeight();

    GroupBox3 = MakeGroup(client, "GroupBox3", QStringLiteral("  Είσοδος μεθόδου  "),
                          QRect(kMargin, kMargin, kInputWidth, height));
    GroupBox1 = MakeGroup(GroupBox3, "GroupBox1", QStringLiteral("  Διάσταση πίνακα  "),
                          QRect(10, kSettingsTop, 200, kSettingsHeight));
    Edit1 = MakeFlatField(GroupBox1, "Edit1", QRect(14, 40, 64, 24));
    Button1 = MakeButton(GroupBox1, "Button1", QStringLiteral("Εντάξει"), QRect(88, 38, 98, 28));

    GroupBox2 = MakeGroup(GroupBox3, "GroupBox2", QStringLiteral("  Ρυθμίσεις  "),
                          QRect(220, kSettingsTop, kInputWidth - 230, kSettingsHeight));
    Label1 = MakeLabel(GroupBox2, "Label1", QStringLiteral("Επαναλήψεις"), QRect(14, 28, 110, 22));
    Edit2 = MakeFlatField(GroupBox2, "Edit2", QRect(128, 27, 90, 24));
    CheckBox1 = MakeCheckBox(GroupBox2, "CheckBox1", QStringLiteral("Βηματική Εκτέλεση"),
                             QRect(14, 58, 260, 22));

    Label3 = MakeLabel(GroupBox3, "Label3", QString(), QRect(12, kCaptionTop, 400, 22));
    MakeCaptionBold(Label3);
    StringGrid1 = MakeMatrixGrid(
        GroupBox3, "StringGrid1", QStringLiteral("A"),
        QRect(10, kGridTop, kInputWidth - 20, std::min(gridHeight, height - kGridTop - 8)));

    GroupBox4 = MakeGroup(client, "GroupBox4", QStringLiteral("  Έξοδος μεθόδου  "),
                          QRect(kMargin + kInputWidth + kGap, kMargin, kOutputWidth, height));
    StringGrid2 = MakeMatrixGrid(GroupBox4, "StringGrid2", QStringLiteral("Ιδιοδιάνυσμα"),
                                 QRect(10, kTitleRoom, kOutputWidth - 20, gridHeight));
    const int resultTop = kTitleRoom + gridHeight + 12;
    Label2 = MakeLabel(GroupBox4, "Label2", QStringLiteral("Ιδιοτιμή"),
                       QRect(12, resultTop + 2, 80, 22));
    MakeCaptionBold(Label2);
    Edit4 = MakeFlatField(GroupBox4, "Edit4", QRect(96, resultTop, kOutputWidth - 106, 24), true);
    // The reciprocal μ is kept for the method; the student reads λ.
    Edit3 = MakeEdit(GroupBox4, "Edit3", QRect(0, 0, 10, 10), true);
    Edit3->hide();
    Button2 = MakeButton(GroupBox4, "Button2", QString::fromUtf8(kPowerRunCaption),
                         QRect(10, resultTop + 36, kOutputWidth - 20, 34));
    MakeCaptionBold(Button2);

    ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ConnectGuarded(Edit1, &QLineEdit::returnPressed, this, [this] { Button1Click(); });
    ConnectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ConnectGuarded(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    ConnectGuarded(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(StringGrid1, &MatrixGrid::CellEdited, this, [this](int row, int column) {
        RunGuarded([&] { StringGrid1SetEditText(row, column); });
    });
    connect(StringGrid2, &MatrixGrid::CellEdited, this, [this](int row, int column) {
        RunGuarded([&] { StringGrid2SetEditText(row, column); });
    });
}

void TForm23::BuildMenu() {
    BuildMenus(
        {{"N1",
          QStringLiteral("Μέθοδος"),
          {menu::Command("N2", QStringLiteral("Εκτέλεση"), QKeySequence(Qt::Key_F5),
                         [this] { Button2Click(); })
               .Keep(&N2),
           menu::OwnCommands([this](QMenu* m) { m->addAction(history_->CreateCommand(this)); }),
           menu::Return("N3", QStringLiteral("Μενού..."), QKeySequence(Qt::Key_M),
                        MenuWindow::Eigen)
               .Keep(&N3),
           menu::Return("N4", QStringLiteral("Κύριο μενού"), QKeySequence(Qt::CTRL | Qt::Key_M),
                        MenuWindow::Main)
               .Keep(&N4),
           menu::Separator("N5"), menu::Exit("N6", QStringLiteral("Έξοδος")).Keep(&N6)}},
         {"N7",
          QStringLiteral("Τρόπος εκτέλεσης"),
          {menu::Command("N8", QStringLiteral("Βηματική Εεκτέλεση"), {}, [this] { N8Click(); })
               .Checkable()
               .Keep(&N8)}}},
        {.menu = "N9",
         .methodHelpItem = "N10",
         .usageHelpItem = "N11",
         .separator = "N12",
         .aboutItem = "N13",
         .descriptionPage =
             [] { return QStringLiteral("description_of_inverse_power_method.htm"); },
         .usagePage = [] { return QStringLiteral("usage_of_inverse_power_method.htm"); }});
}

InversePanel TForm23::ReadPanel() const {
    InversePanel p;
    p.dimension = ToStd(Edit1->text());
    p.iterations = ToStd(Edit2->text());
    p.a = StringGrid1->Texts();
    p.x = StringGrid2->ColumnTexts();
    p.mu = ToStd(Edit3->text());
    p.lambda = ToStd(Edit4->text());
    if (const DirectSolver* solver = TheDirectSolver())
        p.solution = solver->Solution();
    p.stepMode = CheckBox1->isChecked();
    p.runEnabled = Button2->isEnabled();
    p.caption = ToStd(Button2->text());
    p.k = k_;
    return p;
}

void TForm23::WritePanel(const InversePanel& p) {
    for (std::size_t i = 0; i < p.x.size(); ++i)
        StringGrid2->SetText(static_cast<int>(i) + 1, 1, FromStd(p.x[i]));
    Edit3->setText(FromStd(p.mu));
    Edit4->setText(FromStd(p.lambda));
    Edit4->setCursorPosition(0);
    Button2->setText(FromStd(p.caption));
    Button2->setEnabled(p.runEnabled);
    k_ = p.k;
}

void TForm23::Reset() {
    for (MatrixGrid* grid : {StringGrid1, StringGrid2}) {
        grid->ClearData();
        grid->SetDimensions(1, 1);
        // Nothing can be typed before a dimension is given.
        grid->setEnabled(false);
    }
    Label3->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    k_ = 0;
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(true);
    N8->setChecked(false);
    N8->setEnabled(true);
    Button2->setText(QString::fromUtf8(kPowerRunCaption));
    Button2->setEnabled(true);
}

void TForm23::Button1Click() {
    const std::string text = ToStd(Edit1->text());
    const DimensionCheck check = CheckInverseDimension(text);
    if (check.refusal) {
        ShowMessage(*check.refusal);
        return;
    }
    Reset();
    const int n = check.n;
    Label3->setText(QStringLiteral("Πίνακας %1 X %2").arg(Edit1->text()).arg(n));
    const int shown = std::min(n, kLargestGrid);
    StringGrid1->SetDimensions(shown, shown);
    StringGrid2->SetDimensions(shown, 1);
    StringGrid1->setEnabled(true);
    StringGrid2->setEnabled(true);
    // The solver takes the size as typed, and refuses one outside its range with its own
    // message; runs on such a size are refused again when they factorise.
    if (DirectSolver* solver = TheDirectSolver())
        solver->TakeSize(Edit1->text());
    WritePanel(SizedInversePanel(text, shown));
}

void TForm23::Button2Click() {
    InversePanel panel = ReadPanel();
    std::optional<Message> message;
    {
        // Up to 2³¹ − 1 solutions may be asked for: the window keeps answering and lets the
        // student stop, keeping the steps made.
        LongRun longRun(this, QStringLiteral("Εκτέλεση επαναλήψεων..."), "InverseProgress");
        auto follow = [this] {
            if (!powerHistory_.record.Empty())
                history_->Follow(powerHistory_.record, powerHistory_.newRun, powerHistory_.advice,
                                 powerHistory_.ratio);
        };
        try {
            message = PressInverseRun(
                Solver(), panel, [&longRun](double done) { return longRun.KeepGoing(done); },
                &powerHistory_);
        } catch (...) {
            WritePanel(panel);
            follow();
            throw;
        }
        follow();
    }
    WritePanel(panel);
    // A refused run marks the matrix cells the check refuses; a run that went on has none.
    if (message)
        MarkRefusedCells(StringGrid1, [](const std::string& text, bool) {
            return PowerMatrixEntryAccepted(text);
        });
    else
        ClearRefusedCells(StringGrid1);
    if (message)
        ShowMessage(*message);
}

void TForm23::CheckBox1Click() {
    InversePanel panel = ReadPanel();
    SetInverseStepMode(panel, CheckBox1->isChecked());
    N8->setChecked(CheckBox1->isChecked());
    WritePanel(panel);
}

void TForm23::N8Click() {
    CheckBox1->setChecked(N8->isChecked());
    CheckBox1Click();
}

void TForm23::Edit2Change() {
    InversePanel panel = ReadPanel();
    InverseIterationsEdited(panel);
    WritePanel(panel);
}

void TForm23::StringGrid1SetEditText(int row, int column) {
    // The factors no longer fit the matrix: the solver's refusal of the old one is forgotten and
    // the next press factorises again.
    if (DirectSolver* solver = TheDirectSolver())
        solver->TakeMatrixCell(row, column, StringGrid1->Text(row, column));
    InversePanel panel = ReadPanel();
    InverseMatrixEdited(panel);
    WritePanel(panel);
}

void TForm23::StringGrid2SetEditText(int row, int column) {
    Button2->setEnabled(true);
    if (DirectSolver* solver = TheDirectSolver())
        solver->TakeRightHandSideEntry(row, StringGrid2->Text(row, column));
}

void TForm23::FormHide() {
    Reset();
    Edit1->clear();
}

LinearSolver TForm23::Solver() {
    // Without the direct-methods window nothing can be factorised, so no step is made.
    return {[](const TextGrid& a) {
                DirectSolver* solver = TheDirectSolver();
                return solver != nullptr && solver->Factorise(a);
            },
            [](const TextColumn& rhs) -> std::optional<TextColumn> {
                return TheDirectSolver()->Solve(rhs);
            }};
}

void TForm23::showEvent(QShowEvent* event) {
    MethodWindow::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred when first opened; later it reopens where the student left it.
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(this);
    }
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm23::hideEvent(QHideEvent* event) {
    // Minimising is no leaving: only a hide asked for by the program clears the window.
    if (!event->spontaneous())
        RunGuarded([this] { FormHide(); });
    MethodWindow::hideEvent(event);
}

} // namespace nm
