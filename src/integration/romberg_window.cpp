// SPDX-License-Identifier: GPL-3.0-or-later
// The Romberg window: the integrand, the two stopping conditions and the whole Romberg table.
#include "integration/romberg_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "common/string_grid.h"
#include "common/window_lookup.h"
#include "integration/engine/romberg.h"
#include "integration/integrand_panel.h"

namespace nm {

namespace {

// The limit rows have no frames, and the panel keeps its default small π caption, unlike the Π of
// the recursive trapezoid window.
IntegrandPanelNames PanelNames() {
    IntegrandPanelNames names;
    names.selector.group = "GroupBox2";
    names.selector.pictures = {"Image1", "Image2", "Image3", "Image4", "Image5"};
    names.selector.label = "Label15";
    names.selector.firstLabel = QStringLiteral("Συνάρτηση: 1/5");
    names.selector.spin = "CSpinButton1";
    names.limitsLabel = "Label1";
    names.lower = {"Label2", "Edit1", "Label5", "Label4", "Edit2"};
    names.upper = {"Label3", "Edit3", "Label6", "Label7", "Edit4"};
    names.parametersLabel = "Label14";
    names.parameterLabels = {"Label11", "Label12", "Label13"};
    names.parameterFields = {"Edit7", "Edit8", "Edit9"};
    names.parametersFrame = "Bevel1";
    return names;
}

constexpr int kLeftWidth = 330;
constexpr int kRightWidth = 620;
// 974 pixels wide and 570 high, the tallest of the three table windows, to fit the second stopping
// condition.
const QSize kClientSize(8 + kLeftWidth + 8 + kRightWidth + 8, 570);

} // namespace

// Reset needs N3 through SetRunEnabled, so it runs only after BuildMenu. No activation hook is
// installed, so a table outlives visits to other windows.
TForm39::TForm39() : TableRunWindow("Form39", QStringLiteral("Μέθοδος Romberg"), kClientSize) {
    BuildControls();
    BuildMenu();
    // FormCreate
    Reset();
    adjustSize();
    CentreOnScreen(this);
}

void TForm39::BuildControls() {
    QWidget* client = Client();
    GroupBox1 = MakeGroup(client, "GroupBox1", QStringLiteral("Επιλογές"),
                          QRect(8, 8, kLeftWidth, kClientSize.height() - 16));
    // The options stand on silver, as the other integration windows' options do.
    GroupBox1->setAutoFillBackground(true);
    // The palette is a copy. The silver window colour takes effect only once it is set back, and
    // only with automatic fill on.
    QPalette silver = GroupBox1->palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    GroupBox1->setPalette(silver);

    panel_ = new IntegrandPanel(GroupBox1, PanelNames(), QPoint(8, 22));
    // The conditions start at 22 + 346 + 8 = 376. The run button ends at 376 + 136 + 30 = 542,
    // inside the 554-pixel group.
    const int top = 22 + IntegrandPanel::kStackedSize.height() + 8;
    Label8 = MakeLabel(GroupBox1, "Label8", QStringLiteral("Συνθήκη τερματισμού"),
                       QRect(8, top, 300, 20));
    CheckBox1 = MakeCheckBox(GroupBox1, "CheckBox1", QStringLiteral("Επιλογή επαναλήψεων"),
                             QRect(8, top + 24, 300, 20));
    Label9 = MakeLabel(GroupBox1, "Label9", QStringLiteral("Αριθμός επαναλήψεων:"),
                       QRect(28, top + 49, 170, 20));
    Edit5 = MakeFlatEdit(GroupBox1, "Edit5", QRect(206, top + 48, 108, 21));
    CheckBox2 =
        MakeCheckBox(GroupBox1, "CheckBox2", QStringLiteral("Επιλογή αριθμητικής ακρίβειας:"),
                     QRect(8, top + 76, 300, 20));
    Label10 = MakeLabel(GroupBox1, "Label10", QStringLiteral("Αριθμητική ακρίβεια:"),
                        QRect(28, top + 101, 170, 20));
    Edit6 = MakeFlatEdit(GroupBox1, "Edit6", QRect(206, top + 100, 108, 21));
    Button1 =
        MakeButton(GroupBox1, "Button1", QStringLiteral("Εκτέλεση"), QRect(8, top + 136, 306, 30));

    GroupBox3 = MakeGroup(client, "GroupBox3", QStringLiteral("Αποτέλεσμα"),
                          QRect(8 + kLeftWidth + 8, 8, kRightWidth, kClientSize.height() - 16));
    // The table sits in its own titled group nested inside the result group, and the grid fills
    // that inner group.
    GroupBox4 = MakeGroup(GroupBox3, "GroupBox4", QStringLiteral("Πίνακας του Romberg"),
                          QRect(8, 22, kRightWidth - 16, GroupBox3->height() - 30));
    StringGrid1 = new StringGrid(GroupBox4, "StringGrid1",
                                 QRect(8, 22, GroupBox4->width() - 16, GroupBox4->height() - 30));

    ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // A check box reacts to a change of its mark, from the user or from the reset.
    ConnectGuarded(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    ConnectGuarded(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    UseSelector(panel_->Selector());
}

void TForm39::BuildMenu() {
    N3 = BuildIntegrandMenus(
        Button1,
        {.menu = "N8",
         .methodHelpItem = "N9",
         .methodHelpCaption = QStringLiteral("Βοήθεια μεθόδου.."),
         .usageHelpItem = "N10",
         .separator = "N11",
         .aboutItem = "N12",
         .descriptionPage = [] { return QStringLiteral("description_of_romberg_method.htm"); },
         .usagePage = [] { return QStringLiteral("usage_of_romberg_method.htm"); }});
}

// The button and the menu item always change together, so F5 cannot run what the button refuses.
void TForm39::SetRunEnabled(bool enabled) {
    Button1->setEnabled(enabled);
    N3->setEnabled(enabled);
}

void TForm39::Reset() {
    panel_->Reset();
    Edit5->clear();
    Edit6->clear();
    // Unticking a ticked box goes through its handler, which also re-enables the run. The explicit
    // calls below cover boxes that were already unticked.
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    Edit5->setEnabled(false);
    Edit6->setEnabled(false);
    Label9->setEnabled(false);
    Label10->setEnabled(false);
    StringGrid1->Shrink();
    StringGrid1->setEnabled(false);
    SetRunEnabled(true);
}

void TForm39::CheckBox1Click() {
    const bool on = CheckBox1->isChecked();
    Label9->setEnabled(on);
    Edit5->setEnabled(on);
    // Unticking re-enables the run even after a table is shown. The old table stays until the next
    // run, which shrinks the grid before writing.
    if (on) {
        Edit5->setFocus(Qt::OtherFocusReason);
    } else {
        Edit5->clear();
        SetRunEnabled(true);
    }
}

void TForm39::CheckBox2Click() {
    const bool on = CheckBox2->isChecked();
    Label10->setEnabled(on);
    Edit6->setEnabled(on);
    if (on) {
        Edit6->setFocus(Qt::OtherFocusReason);
    } else {
        Edit6->clear();
        // The same rule as in CheckBox1Click, for the accuracy condition.
        SetRunEnabled(true);
    }
}

void TForm39::Button1Click() {
    // An unticked box has an empty field, so the engine gets an empty text for that stopping
    // condition.
    const RombergFields fields{panel_->Fields(), ToStd(Edit5->text()), ToStd(Edit6->text())};
    // A deep table can be stopped, keeping the rows already built.
    const RombergRun run =
        RunWithProgress(QStringLiteral("Υπολογισμός του πίνακα του Romberg..."), "RombergProgress",
                        [&fields](const auto& keepGoing) { return RunRomberg(fields, keepGoing); });
    // A wrong-data message still comes with the rows built so far, so the table is drawn first.
    // Any other message is shown alone and leaves the grid and run command as they were.
    const bool tableStarted = !run.message || *run.message == kTableWrongData;
    if (!tableStarted) {
        ShowMessage(*run.message);
        return;
    }
    SetRunEnabled(false);
    StringGrid1->setEnabled(true);
    StringGrid1->Shrink();
    for (int c = 0; c < 4; ++c)
        StringGrid1->SetText(0, c, QString::fromUtf8(kRombergHeaders[c]));
    std::size_t widest = 0;
    // Each table row goes one line down, below the header line: its label in cell 0 and its
    // entries from cell 1 on.
    for (std::size_t r = 0; r < run.rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        StringGrid1->SetText(row, 0, FromStd(run.rows[r].label));
        for (std::size_t c = 0; c < run.rows[r].entries.size(); ++c)
            StringGrid1->SetText(row, static_cast<int>(c) + 1, FromStd(run.rows[r].entries[c]));
        // widest is the longest row of entries, so the grid gets at least one column per entry
        // plus the label column.
        widest = std::max(widest, run.rows[r].entries.size());
    }
    // The column count is kept when it is already wider than needed. With three rows whose longest
    // has three entries, the call is (4, max(current, 4)).
    StringGrid1->SetDimensions(static_cast<int>(run.rows.size()) + 1,
                               std::max(StringGrid1->columnCount(), static_cast<int>(widest) + 1));
    StringGrid1->SetFixed(1, 1);
    StringGrid1->FitColumns();
    // The history receives only the entries, taken from the rows by RombergEntries.
    ShowTableHistory(RunMethod::Romberg, RombergEntries(run.rows));
    // The wrong-data message comes after the table, so it is read with the rows on screen.
    if (run.message)
        ShowMessage(*run.message);
}

} // namespace nm
