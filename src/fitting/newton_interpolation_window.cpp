// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton divided-difference interpolation window: the table of differences, the
// coefficients α, the polynomial in powers of x, its value at a typed x, points added later,
// and its graph.
#include "fitting/newton_interpolation_window.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "common/activation_tracker.h"
#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "common/string_grid.h"
#include "common/window_lookup.h"
#include "fitting/engine/newton_interpolation.h"
#include "fitting/newton_interpolation_graph_window.h"

namespace nm {

namespace {

// The client area's size in pixels; the α column, the polynomial and the table of differences are
// all placed from these two values.
constexpr int kClientWidth = 1100;
constexpr int kClientHeight = 612;
// The α column beside the rows, the polynomial to the right of them, the table below them
// across the whole window: eight points make nine columns of up to fifteen digits.
constexpr int kAlphaLeft = 200;
// α fields are 160 wide, so the "α" label, 20 wide, sits at 200 + 80 - 4 = 276, over the middle of
// the column.
constexpr int kAlphaWidth = 160;
constexpr int kPolynomialLeft = 432;
// The grid starts 20 below this heading line, at 386, and fills the rest of the client: 612 - 8 -
// 366 - 20 = 218 pixels high.
constexpr int kTableTop = 366;
// Narrow data columns: most differences are short numbers, and a long one widens its column.
constexpr int kNarrowestTableColumn = 92;

// The settings the base window builds its count group from; a maximum length of 1 lets the count
// field hold one character only.
PointEntryLayout Layout() {
    PointEntryLayout layout;
    layout.objectName = "Form19";
    layout.caption = QStringLiteral("Παρεμβολή Newton");
    layout.clientSize = QSize(kClientWidth, kClientHeight);
    layout.countGroupTitle = QStringLiteral("  Πλήθος σημείων  ");
    layout.countButtonName = "Button2";
    layout.countMaxLength = 1;
    layout.rowsGroupName = nullptr;
    return layout;
}

} // namespace

// The count group and button come from the base before BuildControls, which connects Button2 and
// would otherwise connect a null button.
TForm19::TForm19() : PointEntryWindow(Layout()) {
    GroupBox2 = CountGroup();
    Button2 = CountButton();
    BuildControls();
    BuildMenu();
    WatchFormActivation(this, [this] { FormActivate(); });
}

void TForm19::BuildControls() {
    QWidget* client = Client();
    GroupBox3 = MakeGroup(client, "GroupBox3", QStringLiteral("  Προστιθέμενα σημεία"),
                          QRect(216, 6, 184, 58));
    Edit27 = MakeEdit(GroupBox3, "Edit27", QRect(16, 26, 40, 21));
    // Added points are typed as a single character, like the count.
    Edit27->setMaxLength(1);
    Button3 = MakeButton(GroupBox3, "Button3", QStringLiteral("Εντάξει"), QRect(72, 23, 96, 27));
    PressOnEnter(Edit27, Button3);

    const EvaluationGroup evaluation =
        MakeEvaluationGroup(client, {.groupName = "GroupBox1",
                                     .geometry = QRect(408, 6, kClientWidth - 416, 58),
                                     .xLabelName = "Label6",
                                     .xCaption = QStringLiteral("X = "),
                                     .valueLabelName = "Label7",
                                     .valueCaption = QStringLiteral("P(x) = "),
                                     .buttonName = "Button1"});
    GroupBox1 = evaluation.group;
    Label6 = evaluation.xLabel;
    Edit28 = evaluation.x;
    Label7 = evaluation.valueLabel;
    Edit29 = evaluation.value;
    Button1 = evaluation.button;
    // Nothing can be evaluated before a run builds a polynomial; Button7Click enables the group
    // and FullReset disables it again.
    GroupBox1->setEnabled(false);

    // The α column and the polynomial stand level with the point rows, which lie in a holder
    // of their own on the client area.
    const int rowsTop = RowsParent()->y();
    // The point rows lie in their own holder, so a row's top inside it is shifted by the holder's
    // y to place the client's α fields level with it.
    auto rowTop = [this, rowsTop](int i) { return rowsTop + RowTop(i); };
    Label3 = MakeLabel(client, "Label3", QStringLiteral("α"),
                       QRect(kAlphaLeft + kAlphaWidth / 2 - 4, rowsTop + LabelTop(), 20, 17));
    // α_p is named Edit(17+p) and stands beside point row p.
    for (int p = 0; p < kMaxPoints; ++p) {
        const QByteArray name = QStringLiteral("Edit%1").arg(17 + p).toLatin1();
        alpha_[static_cast<std::size_t>(p)] =
            MakeEdit(client, name.constData(), QRect(kAlphaLeft, rowTop(p), kAlphaWidth, 21), true);
    }

    // Right edge 8 pixels in from the client: 1100 - 8 - 432 = 660 wide.
    const int polynomialWidth = kClientWidth - 8 - kPolynomialLeft;
    Label5 = MakeLabel(client, "Label5", QStringLiteral("P(x) = "),
                       QRect(kPolynomialLeft - 52, rowTop(0) + 2, 50, 17));
    Edit26 =
        MakeEdit(client, "Edit26", QRect(kPolynomialLeft, rowTop(0), polynomialWidth, 21), true);
    PolynomialView = MakePolynomialView(
        client, QRect(kPolynomialLeft, rowTop(1), polynomialWidth, rowTop(6) - 8 - rowTop(1)),
        Edit26);
    // Right-aligned at 1100 - 8 - 100 = 992, and 3 pixels above row 7 so the 27-high button
    // centres on a 21-high row.
    Button7 = MakeButton(client, "Button7", QStringLiteral("Εκτέλεση"),
                         QRect(kClientWidth - 8 - 100, rowTop(7) - 3, 100, 27));

    Label4 = MakeLabel(client, "Label4", QStringLiteral("Πίνακας διαφορών"),
                       QRect(16, kTableTop, 200, 17));
    QFont bold = Label4->font();
    bold.setBold(true);
    Label4->setFont(bold);
    StringGrid1 = new StringGrid(
        client, "StringGrid1",
        QRect(8, kTableTop + 20, kClientWidth - 16, kClientHeight - 8 - kTableTop - 20));
    StringGrid1->setFont(GridFont());

    // Nothing to type before a count is accepted.
    OpenRows(0, false);
    for (QLineEdit* field : alpha_)
        field->hide();

    ConnectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ConnectGuarded(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ConnectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // The box waits until the grid has finished with the click or key that chose the cell.
    connect(
        StringGrid1, &StringGrid::CellChosen, this,
        [this](int row, int column) { RunGuarded([&] { StringGrid1SelectCell(row, column); }); },
        Qt::QueuedConnection);
}

// F5 runs the method; the graph item starts disabled and is enabled only by a run that builds a
// polynomial.
void TForm19::BuildMenu() {
    BuildMenus(
        {{"N1",
          QStringLiteral("Μέθοδος"),
          {menu::Command("N2", QStringLiteral("  Εκτέλεση"), QKeySequence(Qt::Key_F5),
                         [this] { N2Click(); })
               .Keep(&N2),
           menu::Command("N13", QStringLiteral("Γραφική παράσταση..."),
                         QKeySequence(Qt::CTRL | Qt::Key_G), [this] { N13Click(); })
               .Disabled()
               .Keep(&N13),
           menu::Separator("N3"),
           menu::Return("N4", QStringLiteral("  Μενού..."), QKeySequence(Qt::Key_M),
                        MenuWindow::Interpolation),
           menu::Return("N5", QStringLiteral("  Κύριο μενού..."),
                        QKeySequence(Qt::CTRL | Qt::Key_M), MenuWindow::Main),
           menu::Separator("N6"), menu::Exit("N7", QStringLiteral("  Έξοδος"))}}},
        {.menu = "N8",
         .methodHelpItem = "N9",
         .usageHelpItem = "N10",
         .separator = "N11",
         .aboutItem = "N12",
         .descriptionPage =
             [] { return QStringLiteral("description_of_newton_interpolation_polynominals.htm"); },
         .usagePage =
             [] { return QStringLiteral("usage_of_newton_interpolation_polynominals.htm"); }});
}

// The count field Edit25 is not touched here; Button2Click keeps the newly accepted count and
// FormHide clears it after this.
void TForm19::FullReset() {
    EmptyRows();
    for (QLineEdit* field : alpha_)
        field->clear();
    for (QLineEdit* field : {Edit26, Edit27, Edit28, Edit29})
        field->clear();
    GroupBox1->setEnabled(false);
    StringGrid1->Shrink();
    polynomial_.clear();
    // Nothing is left to draw until the next run.
    N13->setEnabled(false);
}

void TForm19::ShowRows(int n) {
    OpenRows(n, false);
}

// An unaccepted count with no refusal message is ignored silently; an accepted one empties
// everything before its rows open.
void TForm19::Button2Click() {
    const CountCheck count = CheckNewtonCount(ToStd(Edit25->text()), CountStep::Accept);
    if (!count.accepted) {
        if (count.refusal)
            ShowMessage(*count.refusal);
        return;
    }
    FullReset();
    ShowRows(count.n);
    for (QLineEdit* field : alpha_)
        field->hide();
    // Marks that a count has been accepted, so Button3Click keeps the rows already typed.
    keepRows_ = true;
    PointX(0)->setFocus();
}

// A run that did not start does nothing; one that started shows all its messages, and only a built
// one replaces the polynomial, the table and α.
void TForm19::Button7Click() {
    const NewtonRun run = RunNewton(ToStd(Edit25->text()), Fields());
    if (!run.ran)
        return;
    for (const Message& message : run.messages)
        ShowMessage(message);
    if (!run.Built())
        return;
    polynomial_ = run.build.polynomial;

    const int size = static_cast<int>(run.tableTexts.size());
    StringGrid1->Shrink();
    // The table is square, one row and one column per text line of the run.
    StringGrid1->SetDimensions(size, size);
    StringGrid1->SetFixed(1, 2);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            StringGrid1->SetText(row, column,
                                 FromStd(run.tableTexts[static_cast<std::size_t>(row)]
                                                       [static_cast<std::size_t>(column)]));
    // Columns are fitted to their texts but never narrower than 92 pixels.
    StringGrid1->FitColumns(kNarrowestTableColumn);

    const int n = static_cast<int>(run.alphaTexts.size());
    // For example, 3 coefficients after an earlier run of 5: fields 0 to 2 get the new texts, and
    // fields 3 and 4 are emptied and hidden.
    for (int p = 0; p < kMaxPoints; ++p) {
        // Coefficients of a longer run before would read as this polynomial's.
        Alpha(p)->setText(p < n ? FromStd(run.alphaTexts[static_cast<std::size_t>(p)]) : QString());
        Alpha(p)->setVisible(p < n);
        // Shows a long coefficient from its first digit.
        Alpha(p)->setCursorPosition(0);
    }
    Edit26->setText(FromStd(run.text));
    // A text longer than its field is read from its highest power.
    Edit26->setCursorPosition(0);
    GroupBox1->setEnabled(true);
    N13->setEnabled(true);
}

void TForm19::N2Click() {
    Button7->click();
}

// A refused x is reported and leaves the previous value in Edit29.
void TForm19::Button1Click() {
    const EvaluationRun value = EvaluatePolynomialAt(polynomial_, ToStd(Edit28->text()));
    if (value.refusal) {
        ShowMessage(*value.refusal);
        return;
    }
    Edit29->setText(FromStd(value.valueText));
}

// The check reads both the current count and the number to add; a refusal brings its own title and
// icon.
void TForm19::Button3Click() {
    const AddedPoints added = AddNewtonPoints(ToStd(Edit25->text()), ToStd(Edit27->text()));
    if (added.refusal) {
        ShowMessage(FromStd(added.text), QString::fromUtf8(added.refusal->title),
                    added.refusal->icon);
        return;
    }
    // The count was read as a number just now.
    const int before = FieldInt(Edit25);
    SetFieldCount(Edit25, added.count);
    polynomial_.clear();
    N13->setEnabled(false);
    for (QLineEdit* field : {Edit26, Edit28, Edit29})
        field->clear();
    // The rows typed so far stay; the new ones start empty.
    for (int i = keepRows_ ? std::max(before, 0) : 0; i < added.count; ++i)
        for (QLineEdit* field : {PointX(i), PointY(i)})
            field->clear();
    // The rows up to the new count are opened; the old polynomial has been dropped, so a new run
    // is needed.
    ShowRows(added.count);
}

void TForm19::StringGrid1SelectCell(int row, int column) {
    // Runs through a queued connection, after the grid has finished handling the click or key.
    ShowMessage(StringGrid1->Text(row, column), QString::fromUtf8(kCellTitle), kCellIcon);
}

void TForm19::N13Click() {
    // This window is both the owner and the source of the polynomial, so the graph draws whatever
    // Polynomial() holds.
    OpenNewtonInterpolationGraph(this, this);
}

void TForm19::FormHide() {
    // On top of the full reset, the count is emptied and every row and α field is closed.
    FullReset();
    Edit25->clear();
    ShowRows(0);
    for (QLineEdit* field : alpha_)
        field->hide();
}

void TForm19::FormActivate() {
    // Each activation disables the graph item, so it is enabled again only by a new successful
    // run.
    N13->setEnabled(false);
}

} // namespace nm
