// SPDX-License-Identifier: GPL-3.0-or-later
// The Richardson extrapolation window: the function, the point, two accuracies and the table.
#include "integration/richardson_window.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/iteration_history.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "common/string_grid.h"
#include "common/window_lookup.h"
#include "integration/engine/richardson.h"
#include "integration/function_selector.h"
#include "integration/integrand_panel.h"

namespace nm {

namespace {

constexpr int kLeftWidth = 330;
constexpr int kRightWidth = 620;
// Same two-column layout as the other table windows: 974 pixels wide, but only 400 high.
const QSize kClientSize(8 + kLeftWidth + 8 + kRightWidth + 8, 400);

// font() returns a copy, so the bold font takes effect only once it is set back on the label.
QLabel* BoldLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    QLabel* label = MakeLabel(parent, name, text, geometry);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

void PaintSilver(QWidget* box) {
    // Without automatic fill, the palette's window colour would not be painted behind the group.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    // Silver, 0xC0 in each channel, the same colour the Romberg window sets on its options group.
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    box->setPalette(palette);
}

} // namespace

// No activation hook is installed, so the fields and table survive a visit elsewhere. Reset runs
// once here, after BuildMenu has stored N7, which Reset enables.
TForm41::TForm41() : TableRunWindow("Form41", QStringLiteral("Προεκβολή Richardson"), kClientSize) {
    BuildControls();
    BuildMenu();
    // FormCreate
    Reset();
    adjustSize();
    CentreOnScreen(this);
}

void TForm41::BuildControls() {
    QWidget* client = Client();
    GroupBox1 = MakeGroup(client, "GroupBox1", QStringLiteral("Επιλογές"),
                          QRect(8, 8, kLeftWidth, kClientSize.height() - 16));
    PaintSilver(GroupBox1);
    FunctionSelectorNames names;
    names.group = "GroupBox2";
    names.title = QStringLiteral("Επιλογή συνάρτησης ");
    names.pictures = {"Image1", "Image2", "Image3"};
    names.label = "Label6";
    names.firstLabel = QStringLiteral("Συνάρτηση : 1/3");
    names.spin = "CSpinButton1";
    // Three functions, each drawn from its own SVG resource and numbered 1 to 3 by the selector.
    selector_ = new FunctionSelector(GroupBox1, names,
                                     {QStringLiteral(":/images/derivative1.svg"),
                                      QStringLiteral(":/images/derivative2.svg"),
                                      QStringLiteral(":/images/derivative3.svg")},
                                     QRect(8, 22, kLeftWidth - 16, 130));
    // The point row reads χ = p Π / q for the third function.
    Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("χ"), QRect(12, 171, 20, 20));
    // Edit1 is the only point field for functions 1 and 2. For function 3 it is p, and Edit4 is q.
    Edit1 = MakeFlatEdit(GroupBox1, "Edit1", QRect(36, 170, 100, 21));
    Label4 = MakeLabel(GroupBox1, "Label4", QStringLiteral("Π"), QRect(142, 171, 14, 20));
    Label5 = MakeLabel(GroupBox1, "Label5", QStringLiteral("/"), QRect(160, 171, 10, 20));
    Edit4 = MakeFlatEdit(GroupBox1, "Edit4", QRect(174, 170, 100, 21));
    Label2 = BoldLabel(GroupBox1, "Label2", QStringLiteral("Ακρίβεια σφάλματος:"),
                       QRect(12, 208, 300, 20));
    Edit2 = MakeFlatEdit(GroupBox1, "Edit2", QRect(12, 230, 200, 21));
    Label3 = BoldLabel(GroupBox1, "Label3", QStringLiteral("Ακρίβεια σχετικού σφάλματος:"),
                       QRect(12, 262, 300, 20));
    Edit3 = MakeFlatEdit(GroupBox1, "Edit3", QRect(12, 284, 200, 21));
    Button1 = MakeButton(GroupBox1, "Button1", QStringLiteral("Εκτέλεση"),
                         QRect(8, 330, kLeftWidth - 16, 30));

    GroupBox3 = MakeGroup(client, "GroupBox3", QStringLiteral("Αποτελέσματα"),
                          QRect(8 + kLeftWidth + 8, 8, kRightWidth, kClientSize.height() - 16));
    PaintSilver(GroupBox3);
    StringGrid1 = new StringGrid(GroupBox3, "StringGrid1",
                                 QRect(8, 22, kRightWidth - 16, GroupBox3->height() - 30));

    ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // A spin step to another function resets the window, which in turn shows or hides the q field.
    UseSelector(selector_);
}

void TForm41::BuildMenu() {
    // This window builds its own Method menu, with a return to the main menu but no item for the
    // integration menu.
    BuildMenus(
        {{"N1",
          QStringLiteral("Μέθοδος"),
          {menu::Command("N7", QStringLiteral("Εκτέλεση"), QKeySequence(Qt::Key_F5),
                         [this] { Button1->click(); })
               .Keep(&N7),
           menu::OwnCommands([this](QMenu* m) { m->addAction(History()->CreateCommand(this)); }),
           menu::Command("N8", QStringLiteral("Κύριο μενού..."), QKeySequence(Qt::CTRL | Qt::Key_M),
                         [this] { N8Click(); }),
           menu::Separator("N9"), menu::Exit("N10", QStringLiteral("Έξοδος"))}}},
        {.menu = "N2",
         .methodHelpItem = "N3",
         .usageHelpItem = "N4",
         .separator = "N5",
         .aboutItem = "N6",
         .descriptionPage =
             [] { return QStringLiteral("description_of_richardson_extrapolation.htm"); },
         .usagePage = [] { return QStringLiteral("usage_of_richardson_extrapolation.htm"); }});
}

void TForm41::Reset() {
    // Edit4 is cleared even when hidden, so a q left from function 3 never reaches the engine for
    // functions 1 and 2.
    for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4})
        field->clear();
    StringGrid1->Shrink();
    Button1->setEnabled(true);
    N7->setEnabled(true);
    // Only the third function takes its point in the π form.
    const bool piForm = selector_->Selected() == 3;
    Edit4->setVisible(piForm);
    Label4->setVisible(piForm);
    Label5->setVisible(piForm);
}

// The window keeps its fields and table while the student is away.
void TForm41::N8Click() {
    ReturnTo(ProgramWindow(MenuWindow::Main));
}

void TForm41::Button1Click() {
    // The engine receives the function number, then the texts of p, q and the two accuracies, in
    // that order.
    const RichardsonFields fields{selector_->Selected(), ToStd(Edit1->text()), ToStd(Edit4->text()),
                                  ToStd(Edit2->text()), ToStd(Edit3->text())};
    RichardsonRows rows;
    std::optional<Message> refusal;
    try {
        // RunRichardson fills rows in place; a returned message means the input was refused.
        refusal = RunRichardson(fields, rows);
    } catch (...) {
        // A fault ends the run with the table as far as it was built; a conversion that failed
        // before the first row leaves the grid alone.
        if (!rows.empty())
            ShowTable(rows);
        // The exception is passed on unchanged after the partial table is shown.
        throw;
    }
    if (refusal) {
        // A refusal leaves the previous table and the run command as they were.
        ShowMessage(*refusal);
        return;
    }
    ShowTable(rows);
    // After a run the table stays, and running again is blocked until Reset runs, as on a step of
    // the selector.
    Button1->setEnabled(false);
    N7->setEnabled(false);
    // A notice about the finished table, if the engine has one, comes after the table is on
    // screen.
    if (const auto notice = RichardsonTableNotice(rows))
        ShowMessage(*notice);
}

void TForm41::ShowTable(const RichardsonRows& rows) {
    // One header row and column, and at least one cell of values, as at the start of a run.
    const int size = std::max(2, static_cast<int>(rows.size()) + 1);
    StringGrid1->Shrink();
    StringGrid1->SetDimensions(size, size);
    StringGrid1->SetFixed(1, 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            StringGrid1->SetText(static_cast<int>(r) + 1, static_cast<int>(c) + 1,
                                 FromStd(rows[r][c]));
    StringGrid1->FitColumns();
    // The best value is the last diagonal entry, at the far right of a wide table: it is
    // brought into view, beside the fixed row and column that name it.
    if (!rows.empty() && !rows.back().empty()) {
        // For four rows whose last row holds four entries, the target is index(4, 4), the last
        // cell written.
        const int last = static_cast<int>(rows.size());
        const int column = static_cast<int>(rows.back().size());
        StringGrid1->scrollTo(StringGrid1->model()->index(last, column));
    }
    ShowTableHistory(RunMethod::Richardson, rows);
}

} // namespace nm
