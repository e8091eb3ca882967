// SPDX-License-Identifier: GPL-3.0-or-later
// The direct methods window: size, matrix, method, run by steps or at once, |A|, Inv(A), A·x = b.
#include "direct/direct_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <exception>
#include <string>

#include "common/controls.h"
#include "common/engine/errors.h"
#include "common/engine/number_text.h"
#include "common/entry_marks.h"
#include "common/handler_guard.h"
#include "common/matrix_grid.h"
#include "common/message_box.h"
#include "common/window_lookup.h"
#include "direct/direct_windows.h"
#include "direct/pivoting_window.h"
#include "direct/tridiagonal_notice_window.h"

namespace nm {
namespace {

// A push button whose caption wraps onto several lines: the fractions button's caption is a
// whole sentence, and the column of controls it stands in is narrow.
class WrappingButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(rect().adjusted(8, 2, -8, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

// The client area: three bands of grids (A with b and x; L and U; the inverse), each tall
// enough for eight rows under the header row, beside a column of controls. An 8×8 inverse of
// fifteen-digit values fits the bottom band's width without scrolling on a 1366-pixel screen.
constexpr int kMargin = 8;
constexpr int kGap = 10;
constexpr int kClientWidth = 1336;
constexpr int kControlsWidth = 262;
constexpr int kRightLeft = kMargin + kControlsWidth + kGap;
constexpr int kRightWidth = kClientWidth - kMargin - kRightLeft;
constexpr int kSolveGroupWidth = 452;

int GridHeight() {
    // Nine rows of the grid's own height (the header row and eight data rows) and the frame.
    const int row = QFontMetrics(GridFont()).height() + 6;
    return 9 * row + 6;
}

// Room for a horizontal scroll bar under a grid whose long values need it, so that it never
// hides the last row.
int ScrollBarRoom() {
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

constexpr int kSolveTitleRoom = 22;

QSize ClientSize() {
    return QSize(kClientWidth,
                 3 * GridHeight() + ScrollBarRoom() + kSolveTitleRoom + 2 * kGap + 2 * kMargin);
}

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TForm20::TForm20() : MethodWindow("Form20", QStringLiteral("Ανάλυση LU"), ClientSize()) {
    BuildControls();
    BuildMenu();
    FormShow();
}

void TForm20::BuildControls() {
    QWidget* client = Client();
    const int gridHeight = GridHeight();

    // The column of controls, top to bottom in the order a student uses them.
    GroupBox1 = MakeGroup(client, "GroupBox1", QStringLiteral("  Διάσταση πίνακα  "),
                          QRect(kMargin, kMargin, kControlsWidth, 58));
    Edit1 = MakeEdit(GroupBox1, "Edit1", QRect(12, 24, 60, 24));
    Button1 = MakeButton(GroupBox1, "Button1", QStringLiteral("Εντάξει"), QRect(84, 22, 110, 28));

    Label1 = MakeLabel(client, "Label1", QString(), QRect(kMargin + 4, 70, kControlsWidth, 20));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    GroupBox2 = MakeGroup(client, "GroupBox2", QStringLiteral("Επιλογή μεθόδου"),
                          QRect(kMargin, 94, kControlsWidth, 78));
    RadioButton1 =
        MakeRadio(GroupBox2, "RadioButton1", QStringLiteral("Gauss"), QRect(12, 22, 110, 22));
    RadioButton2 =
        MakeRadio(GroupBox2, "RadioButton2", QStringLiteral("Doolittle"), QRect(128, 22, 126, 22));
    RadioButton3 =
        MakeRadio(GroupBox2, "RadioButton3", QStringLiteral("Cholesky"), QRect(12, 48, 110, 22));
    RadioButton4 = MakeRadio(GroupBox2, "RadioButton4", QStringLiteral("Τριδιαγώνιος"),
                             QRect(128, 48, 126, 22));

    CheckBox2 = MakeCheckBox(client, "CheckBox2", QStringLiteral("Βηματική εκτέλεση"),
                             QRect(kMargin + 4, 178, kControlsWidth - 4, 22));
    CheckBox1 = MakeCheckBox(client, "CheckBox1", QStringLiteral("Pivoting με μερική οδήγηση"),
                             QRect(kMargin + 4, 202, kControlsWidth - 4, 22));

    Button2 =
        MakeButton(client, "Button2", Text(kRunCaption), QRect(kMargin, 230, kControlsWidth, 34));
    QFont boldButton = Button2->font();
    boldButton.setBold(true);
    Button2->setFont(boldButton);

    Button4 = new WrappingButton(
        QStringLiteral("Εμφάνιση των στοιχείων των πινάκων L και U με μορφή κλάσματος"), client);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setGeometry(kMargin, 272, kControlsWidth, 46);

    GroupBox3 = MakeGroup(client, "GroupBox3", QStringLiteral("  Ορίζουσα  "),
                          QRect(kMargin, 326, kControlsWidth, 60));
    Label2 = MakeLabel(GroupBox3, "Label2", QStringLiteral("  | A |  = "), QRect(6, 26, 62, 22));
    Edit2 = MakeEdit(GroupBox3, "Edit2", QRect(70, 24, kControlsWidth - 82, 24), true);
    MarkAsResultField(Edit2);

    // The status code for the inverse power method; the student never sees it.
    Edit3 = MakeEdit(client, "Edit3", QRect(0, 0, 10, 10), true);
    Edit3->hide();

    // First band: the matrix, and the system's right-hand side and solution beside it, their
    // grids level with the matrix under the group's title.
    const int band1 = kMargin + kSolveTitleRoom;
    const int matrixWidth = kRightWidth - kSolveGroupWidth - kGap;
    StringGrid1 = MakeMatrixGrid(client, "StringGrid1", QStringLiteral("A"),
                                 QRect(kRightLeft, band1, matrixWidth, gridHeight), true);
    GroupBox4 = MakeGroup(client, "GroupBox4",
                          QStringLiteral("  Υπολογισμός γραμμικού συστήματος   ( Ax = b )  "),
                          QRect(kRightLeft + matrixWidth + kGap, kMargin - 2, kSolveGroupWidth,
                                gridHeight + kSolveTitleRoom + 8));
    const int vectorTop = kSolveTitleRoom + 2;
    StringGrid4 = MakeMatrixGrid(GroupBox4, "StringGrid4", QStringLiteral("b"),
                                 QRect(8, vectorTop, 126, gridHeight), true);
    StringGrid5 = MakeMatrixGrid(GroupBox4, "StringGrid5", QStringLiteral("x"),
                                 QRect(140, vectorTop, 196, gridHeight), false);
    Button3 = MakeButton(GroupBox4, "Button3", Text(kRunCaption),
                         QRect(344, vectorTop + gridHeight / 2 - 16, 100, 32));

    // Second band: the factors.
    const int band2 = band1 + gridHeight + kGap;
    const int factorWidth = (kRightWidth - kGap) / 2;
    const int factorHeight = gridHeight + ScrollBarRoom();
    StringGrid2 = MakeMatrixGrid(client, "StringGrid2", QStringLiteral("L"),
                                 QRect(kRightLeft, band2, factorWidth, factorHeight), false);
    StringGrid3 = MakeMatrixGrid(
        client, "StringGrid3", QStringLiteral("U"),
        QRect(kRightLeft + factorWidth + kGap, band2, factorWidth, factorHeight), false);

    // Third band: the inverse across the whole window.
    const int band3 = band2 + factorHeight + kGap;
    StringGrid6 =
        MakeMatrixGrid(client, "StringGrid6", QStringLiteral("Inv (A)"),
                       QRect(kMargin, band3, kClientWidth - 2 * kMargin, gridHeight), false);
    StringGrid7 = MakeMatrixGrid(client, "StringGrid7", QString(), QRect(0, 0, 10, 10), false,
                                 MatrixGrid::Headers::None);
    StringGrid7->hide();

    // Entering A by the mouse or the keyboard is what the pivoting and notice rules watch;
    // coming back to the window is not.
    StringGrid1->installEventFilter(this);
    StringGrid1->viewport()->installEventFilter(this);

    ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ConnectGuarded(Edit1, &QLineEdit::returnPressed, this, [this] { Button1Click(); });
    ConnectGuarded(StringGrid1, &MatrixGrid::CellEdited, this,
                   [this] { StringGrid1SetEditText(); });
    ConnectGuarded(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    ConnectGuarded(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    ConnectGuarded(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    ConnectGuarded(RadioButton4, &QRadioButton::clicked, this, [this] { RadioButton4Click(); });
    ConnectGuarded(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    ConnectGuarded(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    ConnectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ConnectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ConnectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    // The grids report a selection from inside their mouse handling; the box waits until that
    // is over, so the grid never sees its own press again under a modal box.
    for (const auto& [grid, shown] : InspectedGrids()) {
        connect(
            grid, &MatrixGrid::CellSelected, this,
            [this, shown = shown](int row, int column) {
                RunGuarded([&] { CellInspection(shown, row, column); });
            },
            Qt::QueuedConnection);
        // A click on the cell that is already the current one selects nothing new, yet the
        // student asks to see it all the same.
        grid->viewport()->installEventFilter(this);
        // Tab passes these result grids as one stop: walking their cells would open a box for
        // every cell on the way to the next control. The arrow keys still move to a cell to
        // see it whole.
        grid->setTabKeyNavigation(false);
    }
}

std::array<std::pair<MatrixGrid*, ShownGrid>, 4> TForm20::InspectedGrids() const {
    return {{{StringGrid2, ShownGrid::L},
             {StringGrid3, ShownGrid::U},
             {StringGrid5, ShownGrid::X},
             {StringGrid6, ShownGrid::Inverse}}};
}

void TForm20::BuildMenu() {
    BuildMenus(
        {{"N1",
          QStringLiteral("Μέθοδος"),
          {menu::Command("N2", QStringLiteral("Εκτέλεση ανάλυσης LU"), QKeySequence(Qt::Key_F5),
                         [this] { Button2Click(); })
               .Keep(&N2),
           menu::Command("N7", QStringLiteral("Υπολογισμός γραμμικού συστήματος"), {},
                         [this] { N7Click(); })
               .Keep(&N7),
           menu::Separator("N13"),
           menu::Return("N3", QStringLiteral("Κύριο μενού..."), QKeySequence(Qt::CTRL | Qt::Key_M),
                        MenuWindow::Main)
               .Keep(&N3),
           menu::Separator("N4"), menu::Exit("N5", QStringLiteral("Έξοδος")).Keep(&N5)}},
         {"N14",
          QStringLiteral("Τρόπος εκτέλεσης"),
          {menu::Command("N15", QStringLiteral("Βηματική εκτέλεση"), {}, [this] { N15Click(); })
               .Checkable()
               .Keep(&N15),
           menu::Command("Pivoting1", QStringLiteral("Pivoting με μερική οδήγηση"), {},
                         [this] { Pivoting1Click(); })
               .Checkable()
               .Keep(&Pivoting1)}}},
        {.menu = "N8",
         .methodHelpItem = "N9",
         .methodHelpCaption = QStringLiteral("Βοήθεια μεθόδου"),
         .usageHelpItem = "N10",
         .separator = "N12",
         .aboutItem = "N11",
         .descriptionPage = [this] { return MethodPage(); },
         .usagePage = [this] { return UsagePage(); }});
    N9 = findChild<QAction*>(QStringLiteral("N9"));
    N10 = findChild<QAction*>(QStringLiteral("N10"));
    N11 = findChild<QAction*>(QStringLiteral("N11"));
}

QString TForm20::MethodPage() const {
    if (RadioButton1->isChecked())
        return QStringLiteral("decription_of_gaussian_elimination.htm");
    if (RadioButton2->isChecked())
        return QStringLiteral("description_of_doolittle_lu_factorization.htm");
    if (RadioButton3->isChecked())
        return QStringLiteral("description_of_cholesky_lu_factorization.htm");
    if (RadioButton4->isChecked())
        return QStringLiteral("description_of_tridiagonal_matrix.htm");
    return QStringLiteral("lu_factorization.htm");
}

QString TForm20::UsagePage() const {
    if (RadioButton1->isChecked())
        return QStringLiteral("usage_of_gaussian_elimination.htm");
    if (RadioButton2->isChecked())
        return QStringLiteral("usage_of_doolittle_lu_factorization.htm");
    if (RadioButton3->isChecked())
        return QStringLiteral("usage_of_cholesky_lu_factorization.htm");
    if (RadioButton4->isChecked())
        return QStringLiteral("usage_of_tridiagonal_matrix.htm");
    return QStringLiteral("lu_factorization.htm");
}

std::optional<DirectMethod> TForm20::ChosenMethod() const {
    if (RadioButton1->isChecked())
        return DirectMethod::Gauss;
    if (RadioButton2->isChecked())
        return DirectMethod::Doolittle;
    if (RadioButton3->isChecked())
        return DirectMethod::Cholesky;
    if (RadioButton4->isChecked())
        return DirectMethod::Tridiagonal;
    return std::nullopt;
}

DirectGrids TForm20::ReadGrids() const {
    DirectGrids g;
    g.a = StringGrid1->Texts();
    g.l = StringGrid2->Texts();
    g.u = StringGrid3->Texts();
    g.b = StringGrid4->ColumnTexts();
    g.bWritten = StringGrid4->WrittenColumn();
    g.x = StringGrid5->ColumnTexts();
    g.inverse = StringGrid6->Texts();
    g.work = StringGrid7->Texts();
    g.determinant = Edit2->text().toStdString();
    return g;
}

void TForm20::WriteFactors(const DirectGrids& g) {
    StringGrid2->SetTexts(g.l);
    StringGrid3->SetTexts(g.u);
}

void TForm20::WriteGrids(const DirectGrids& g) {
    WriteFactors(g);
    StringGrid4->SetColumnTexts(g.b);
    StringGrid5->SetColumnTexts(g.x);
    StringGrid6->SetTexts(g.inverse);
    StringGrid7->SetTexts(g.work);
    Edit2->setText(QString::fromStdString(g.determinant));
    Edit2->setCursorPosition(0);
}

void TForm20::UncheckMethods() {
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
        // An exclusive radio button refuses to be unchecked while it is the checked one.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void TForm20::SetSolveEnabled(bool enabled) {
    GroupBox4->setEnabled(enabled);
    N7->setEnabled(enabled);
}

void TForm20::SetStepMode(bool on) {
    CheckBox2->setChecked(on);
    N15->setChecked(on);
    UpdateRunCaption();
}

void TForm20::UpdateRunCaption() {
    if (!CheckBox2->isChecked()) {
        Button2->setText(Text(kRunCaption));
        return;
    }
    const int total = RadioButton1->isChecked() ? n_ - 1 : n_;
    Button2->setText(QString::fromStdString(StepCaption(0, total)));
}

void TForm20::DisableRunButton() {
    // A disabled button hands its focus to the next control, which may be the matrix grid;
    // that would count as entering A. The fractions button is the natural next step.
    if (Button2->hasFocus())
        (Button4->isEnabled() ? static_cast<QWidget*>(Button4) : Edit1)->setFocus();
    Button2->setEnabled(false);
}

void TForm20::FormShow() {
    n_ = 0;
    pressCounter_ = 0;
    run_ = FactorRun{};
    savedFactors_ = FractionState{};
    pivotApplied = false;
    noticeShown = false;
    fractionsShown = false;
    Edit3->setText(Text(kStatusClear));
    N2->setEnabled(false);
    SetSolveEnabled(false);
    for (MatrixGrid* grid : {StringGrid1, StringGrid2, StringGrid3, StringGrid4, StringGrid5,
                             StringGrid6, StringGrid7}) {
        grid->ClearData();
        grid->SetDimensions(1, 1);
    }
    StringGrid1->setEnabled(false);
    Edit1->clear();
    Edit2->clear();
    Label1->clear();
    UncheckMethods();
    GroupBox2->setEnabled(false);
    RadioButton3->setEnabled(false);
    RadioButton4->setEnabled(false);
    for (QCheckBox* box : {CheckBox1, CheckBox2}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (QAction* item : {N15, Pivoting1}) {
        item->setChecked(false);
        item->setEnabled(false);
    }
    Button2->setText(Text(kRunCaption));
    Button2->setEnabled(false);
    Button4->setEnabled(false);
}

void TForm20::Button1Click() {
    const SizeCheck size = CheckSize(Edit1->text().toStdString());
    if (size.refusal) {
        ShowMessage(*size.refusal);
        return;
    }
    const int n = size.n;
    n_ = n;
    pressCounter_ = 0;
    run_ = FactorRun{};
    // A new matrix: no method is chosen yet, so neither mode may be set.
    SetStepMode(false);
    CheckBox2->setEnabled(false);
    N15->setEnabled(false);
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
    Pivoting1->setChecked(false);
    Pivoting1->setEnabled(false);
    pivotApplied = false;
    noticeShown = false;
    fractionsShown = false;
    savedFactors_ = FractionState{};
    StringGrid1->setEnabled(true);
    SetSolveEnabled(false);
    Edit2->clear();
    Button2->setEnabled(true);
    N2->setEnabled(true);
    Button4->setEnabled(false);
    Label1->setText(QStringLiteral("Πίνακας : %1 x %2").arg(n).arg(n));
    for (MatrixGrid* grid : {StringGrid1, StringGrid2, StringGrid3, StringGrid6}) {
        grid->ClearData();
        grid->SetDimensions(n, n);
    }
    for (MatrixGrid* grid : {StringGrid4, StringGrid5}) {
        grid->ClearData();
        grid->SetDimensions(n, 1);
    }
    StringGrid7->SetTexts(IdentityGrid(n));
    UncheckMethods();
    GroupBox2->setEnabled(false);
    RadioButton3->setEnabled(false);
    RadioButton4->setEnabled(false);
}

void TForm20::StringGrid1SetEditText() {
    if (n_ == 0)
        return;
    const TextGrid a = StringGrid1->Texts();
    const WrittenCells written = StringGrid1->WrittenCells();
    if (MatrixComplete(a, written)) {
        GroupBox2->setEnabled(true);
        RadioButton3->setEnabled(SymmetricTexts(a));
        if (TridiagonalTest(a, written)) {
            RadioButton4->setEnabled(true);
            if (!noticeShown && Form32 != nullptr) {
                noticeShown = true;
                Form32->show();
                Form32->raise();
            }
        } else {
            noticeShown = false;
            RadioButton4->setEnabled(false);
        }
    } else {
        RadioButton3->setEnabled(false);
        RadioButton4->setEnabled(false);
        GroupBox2->setEnabled(false);
        SetSolveEnabled(false);
    }
    UncheckMethods();
    // With no method chosen Tab stops at Gauss, which every matrix allows. Left to itself the
    // group keeps its one Tab stop on the method focused last; when that is Cholesky or the
    // tridiagonal method and this matrix switches it off, Tab could reach no method at all.
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        radio->setFocusPolicy(radio == RadioButton1
                                  ? Qt::FocusPolicy(radio->focusPolicy() | Qt::TabFocus)
                                  : Qt::FocusPolicy(radio->focusPolicy() & ~Qt::TabFocus));
}

void TForm20::StringGrid1Click() {
    noticeShown = false;
}

void TForm20::StringGrid1Enter() {
    pivotApplied = false;
}

void TForm20::PrepareChosenRun(DirectMethod method) {
    DirectGrids g = ReadGrids();
    run_ = PrepareRun(method, g);
    // A fresh run starts from its first step, whatever the previous one reached.
    pressCounter_ = 0;
    fractionsShown = false;
    savedFactors_ = FractionState{};
    WriteGrids(g);
}

void TForm20::RadioButton1Click() {
    PrepareChosenRun(DirectMethod::Gauss);
    Button2->setEnabled(true);
    CheckBox2->setEnabled(true);
    CheckBox1->setEnabled(true);
    N15->setEnabled(true);
    Pivoting1->setEnabled(true);
    SetStepMode(false);
    CheckBox1->setChecked(false);
    Pivoting1->setChecked(false);
    if (pivotApplied) {
        // Pivoting is applied at most once to a matrix.
        CheckBox1->setEnabled(false);
        Pivoting1->setEnabled(false);
    }
    pivotApplied = false;
}

void TForm20::RadioButton2Click() {
    ChooseFactorisation(DirectMethod::Doolittle);
}

// Doolittle and Cholesky: step mode on offer, pivoting (a Gauss matter) not.
void TForm20::ChooseFactorisation(DirectMethod method) {
    Button2->setEnabled(true);
    if (pivotApplied) {
        ShowMessage(kGaussRequired);
        Button2->setEnabled(false);
        return;
    }
    PrepareChosenRun(method);
    CheckBox2->setEnabled(true);
    SetStepMode(false);
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
    Pivoting1->setChecked(false);
    Pivoting1->setEnabled(false);
    N15->setEnabled(true);
}

void TForm20::RadioButton3Click() {
    ChooseFactorisation(DirectMethod::Cholesky);
}

void TForm20::RadioButton4Click() {
    Button2->setEnabled(true);
    if (pivotApplied) {
        ShowMessage(kGaussRequired);
        Button2->setEnabled(false);
        return;
    }
    PrepareChosenRun(DirectMethod::Tridiagonal);
    // The tridiagonal method runs whole: no step mode, no pivoting.
    SetStepMode(false);
    CheckBox2->setEnabled(false);
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
    N15->setEnabled(false);
    Pivoting1->setChecked(false);
    Pivoting1->setEnabled(false);
}

void TForm20::CheckBox1Click() {
    Pivoting1->setChecked(CheckBox1->isChecked());
}

void TForm20::CheckBox2Click() {
    N15->setChecked(CheckBox2->isChecked());
    UpdateRunCaption();
}

void TForm20::N15Click() {
    CheckBox2->setChecked(N15->isChecked());
    CheckBox2Click();
}

void TForm20::Pivoting1Click() {
    CheckBox1->setChecked(Pivoting1->isChecked());
}

void TForm20::ReportPress(const PressOutcome& outcome) {
    for (const Message& message : outcome.messages)
        ShowMessage(message);
    if (outcome.zeroPivot)
        Edit3->setText(Text(kStatusZeroPivot));
    if (outcome.zeroDeterminant)
        Edit3->setText(Text(kStatusZeroDeterminant));
    if (outcome.fault)
        std::rethrow_exception(outcome.fault);
}

void TForm20::Button2Click() {
    if (n_ == 0)
        return;
    // Fractions shown during a step run go back to the values they stand for: the next step
    // reads L and U.
    if (fractionsShown) {
        for (std::size_t r = 0; r < savedFactors_.savedL.size(); ++r)
            for (std::size_t c = 0; c < savedFactors_.savedL[r].size(); ++c) {
                const int row = static_cast<int>(r) + 1, column = static_cast<int>(c) + 1;
                StringGrid2->SetText(
                    row, column, QString::fromStdString(FormatGeneral(savedFactors_.savedL[r][c])));
                StringGrid3->SetText(
                    row, column, QString::fromStdString(FormatGeneral(savedFactors_.savedU[r][c])));
            }
    }
    Button4->setEnabled(true);
    fractionsShown = false;
    savedFactors_ = FractionState{};

    DirectGrids g = ReadGrids();
    // The entry check of MatrixComplete, cell by cell: the refused cells are marked.
    if (MarkRefusedCells(StringGrid1, MatrixEntryAccepted)) {
        ShowMessage(kWrongData);
        DisableRunButton();
        return;
    }
    const std::optional<DirectMethod> method = ChosenMethod();
    if (!method) {
        ShowMessage(kChooseMethod);
        DisableRunButton();
        return;
    }
    const bool stepMode = CheckBox2->isChecked() && *method != DirectMethod::Tridiagonal;
    if (pressCounter_ == 0) {
        run_ = PrepareRun(*method, g);
        WriteGrids(g);
        if (stepMode) {
            CheckBox2->setEnabled(false);
            N15->setEnabled(false);
        } else {
            SetSolveEnabled(true);
            pressCounter_ = 1;
        }
    }

    if (stepMode) {
        const PressOutcome outcome = StepPress(run_, g);
        WriteGrids(g);
        pressCounter_ = run_.nextStep - 1;
        ReportPress(outcome);
        Button2->setText(
            QString::fromStdString(StepCaption(pressCounter_, StepCount(*method, n_))));
        if (run_.Finished(n_)) {
            pressCounter_ = 0;
            CheckBox2->setEnabled(true);
            N15->setEnabled(true);
            if (outcome.finished)
                SetSolveEnabled(true);
        }
    } else if (*method == DirectMethod::Gauss && CheckBox1->isChecked()) {
        const PivotResult pivoted = PartialPivoting(g.a);
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
        Pivoting1->setChecked(false);
        Pivoting1->setEnabled(false);
        // Nothing is factorised by this press, so there is nothing to solve with yet.
        SetSolveEnabled(false);
        pressCounter_ = 0;
        pivotApplied = true;
        if (Form31 != nullptr)
            Form31->ShowPivoting(pivoted, n_);
    } else {
        const PressOutcome outcome = DirectPress(run_, g);
        WriteGrids(g);
        pressCounter_ = 0;
        ReportPress(outcome);
    }

    if (Edit2->text() == QStringLiteral("0"))
        SetSolveEnabled(false);
    DisableRunButton();
}

void TForm20::Button3Click() {
    if (n_ == 0)
        return;
    // Factors a run left unfinished solve nothing: the solution stays empty and says why.
    if (const std::optional<Message> refusal = UnfinishedRunRefusal(run_)) {
        StringGrid5->ClearData();
        ShowMessage(*refusal);
        return;
    }
    // The right-hand side's entries the solution refuses are marked (its message follows).
    MarkRefusedCells(StringGrid4, MatrixEntryAccepted);
    DirectGrids g = ReadGrids();
    savedFactors_.shown = fractionsShown;
    const DirectMethod method =
        RadioButton4->isChecked() ? DirectMethod::Tridiagonal : DirectMethod::Gauss;
    std::optional<Message> message;
    std::exception_ptr fault;
    try {
        message = SolveSystem(method, g, savedFactors_);
    } catch (const NumericError&) {
        fault = std::current_exception();
    }
    WriteFactors(g);
    StringGrid5->SetColumnTexts(g.x);
    fractionsShown = savedFactors_.shown;
    if (message)
        ShowMessage(*message);
    if (fault)
        std::rethrow_exception(fault);
}

void TForm20::N7Click() {
    if (GroupBox4->isEnabled())
        Button3Click();
}

void TForm20::Button4Click() {
    if (n_ == 0)
        return;
    DirectGrids g = ReadGrids();
    std::exception_ptr fault;
    try {
        ShowFractions(g, savedFactors_);
    } catch (const NumericError&) {
        fault = std::current_exception();
    }
    WriteFactors(g);
    fractionsShown = savedFactors_.shown;
    if (fault)
        std::rethrow_exception(fault);
    Button4->setEnabled(false);
}

void TForm20::CellInspection(ShownGrid grid, int row, int column) {
    const MatrixGrid* shown = grid == ShownGrid::L   ? StringGrid2
                              : grid == ShownGrid::U ? StringGrid3
                              : grid == ShownGrid::X ? StringGrid5
                                                     : StringGrid6;
    ShowMessage(shown->Text(row, column), QString::fromStdString(CellTitle(grid, row, column)),
                MessageIcon::Information);
}

void TForm20::TakePivotedMatrix(const TextGrid& exchanged, const TextGrid& permutation) {
    show();
    raise();
    activateWindow();
    RadioButton1->setAutoExclusive(false);
    RadioButton1->setChecked(false);
    RadioButton1->setAutoExclusive(true);
    StringGrid1->SetTexts(exchanged);
    StringGrid3->SetTexts(exchanged);
    StringGrid2->SetTexts(permutation);
    // The methods A' allows are offered anew; the copy is no edit, so no notice comes.
    RadioButton3->setEnabled(SymmetricTexts(exchanged));
    RadioButton4->setEnabled(TridiagonalTest(exchanged, StringGrid1->WrittenCells()));
}

void TForm20::OfferTridiagonalMethod() {
    RadioButton4->setVisible(true);
    RadioButton4->setEnabled(true);
}

void TForm20::showEvent(QShowEvent* event) {
    MethodWindow::showEvent(event);
    if (event->spontaneous())
        return;
    RunGuarded([this] { FormShow(); });
    // Centred when first opened; later it reopens where the student left it.
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(this);
    }
}

void TForm20::hideEvent(QHideEvent* event) {
    // The pivoting and notice windows belong to this window's work and leave with it.
    if (!event->spontaneous()) {
        if (Form31 != nullptr)
            Form31->hide();
        if (Form32 != nullptr)
            Form32->hide();
    }
    MethodWindow::hideEvent(event);
}

bool TForm20::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1 && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            RunGuarded([this] { StringGrid1Enter(); });
    } else if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
        RunGuarded([this] { StringGrid1Click(); });
    } else if (event->type() == QEvent::MouseButtonPress) {
        for (const auto& [grid, shown] : InspectedGrids()) {
            if (watched != grid->viewport())
                continue;
            const auto* press = static_cast<QMouseEvent*>(event);
            const QModelIndex cell = grid->indexAt(press->position().toPoint());
            // Header cells (row or column 0) are never inspected.
            if (press->button() != Qt::LeftButton || !cell.isValid() || cell.row() < 1 ||
                cell.column() < 1 || cell != grid->currentIndex())
                break;
            QMetaObject::invokeMethod(
                this,
                [this, shown = shown, row = cell.row(), column = cell.column()] {
                    RunGuarded([&] { CellInspection(shown, row, column); });
                },
                Qt::QueuedConnection);
            break;
        }
    }
    return MethodWindow::eventFilter(watched, event);
}

} // namespace nm
