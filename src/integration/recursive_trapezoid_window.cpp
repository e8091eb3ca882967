// SPDX-License-Identifier: GPL-3.0-or-later
// The recursive trapezoid window: the integrand, the number of levels and the list T_0 … T_N.
#include "integration/recursive_trapezoid_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "common/activation_tracker.h"
#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "common/string_grid.h"
#include "common/window_lookup.h"
#include "integration/engine/recursive_trapezoid.h"
#include "integration/integrand_panel.h"

namespace nm {

namespace {

// Object names for the shared integrand panel. Each limit row names five controls and leaves the
// frame null, so neither row gets a frame. The slash labels are named, so each π label carries
// only the π caption.
IntegrandPanelNames PanelNames() {
    IntegrandPanelNames names;
    names.selector.group = "GroupBox3";
    names.selector.pictures = {"Image1", "Image2", "Image3", "Image4", "Image5"};
    names.selector.label = "Label11";
    names.selector.firstLabel = QStringLiteral("Συνάρτηση: 1/5");
    names.selector.spin = "CSpinButton1";
    names.limitsLabel = "Label3";
    names.lower = {"Label1", "Edit1", "Label14", "Label12", "Edit7"};
    names.upper = {"Label2", "Edit2", "Label15", "Label13", "Edit8"};
    // This window writes a capital Π where the panel's default caption is a small π.
    names.piCaption = QStringLiteral("Π");
    names.parametersLabel = "Label10";
    names.parameterLabels = {"Label6", "Label7", "Label8"};
    names.parameterFields = {"Edit4", "Edit5", "Edit6"};
    names.parametersFrame = "Bevel1";
    return names;
}

constexpr int kLeftWidth = 330;
constexpr int kRightWidth = 620;
// Two groups side by side with 8-pixel margins: 8 + 330 + 8 + 620 + 8 = 974 pixels wide, 518 high.
const QSize kClientSize(8 + kLeftWidth + 8 + kRightWidth + 8, 518);

} // namespace

TForm40::TForm40()
    : TableRunWindow("Form40", QStringLiteral("Αναδρομικός τύπος Τραπεζίου"), kClientSize) {
    // The order matters. The menu's run command clicks Button1, so the controls come first. Reset
    // enables N3, which exists only after BuildMenu.
    BuildControls();
    BuildMenu();
    Reset();
    WatchFormActivation(this, [this] { FormActivate(); });
    adjustSize();
    CentreOnScreen(this);
}

void TForm40::BuildControls() {
    QWidget* client = Client();
    GroupBox1 = MakeGroup(client, "GroupBox1", QStringLiteral("Επιλογές"),
                          QRect(8, 8, kLeftWidth, kClientSize.height() - 16));
    panel_ = new IntegrandPanel(GroupBox1, PanelNames(), QPoint(8, 22));
    // The stopping condition starts 8 pixels below the panel, at 22 + 346 + 8 = 376. The rows
    // below step down from there to the buttons at 460.
    const int top = 22 + IntegrandPanel::kStackedSize.height() + 8;
    Label4 = MakeLabel(GroupBox1, "Label4", QStringLiteral("Συνθήκη τερματισμού"),
                       QRect(8, top, 300, 20));
    CheckBox1 = MakeCheckBox(GroupBox1, "CheckBox1", QStringLiteral("Επιλογή επαναλήψεων"),
                             QRect(8, top + 24, 300, 20));
    Label5 = MakeLabel(GroupBox1, "Label5", QStringLiteral("Αριθμών επναλήψεων:"),
                       QRect(28, top + 49, 170, 20));
    Edit3 = MakeFlatEdit(GroupBox1, "Edit3", QRect(206, top + 48, 108, 21));
    Button1 =
        MakeButton(GroupBox1, "Button1", QStringLiteral("Εκτέλεση"), QRect(8, top + 84, 149, 30));
    Button4 = MakeButton(GroupBox1, "Button4", QStringLiteral("Εκκαθάριση πεδίων"),
                         QRect(165, top + 84, 149, 30));

    // The list group starts at x = 8 + 330 + 8 = 346. The grid fills it less 22 pixels for the
    // title at the top and 8 pixels at the bottom.
    GroupBox2 = MakeGroup(client, "GroupBox2", QStringLiteral("Λίστα αναδρομικού τύπου Τραπεζίου"),
                          QRect(8 + kLeftWidth + 8, 8, kRightWidth, kClientSize.height() - 16));
    StringGrid1 = new StringGrid(GroupBox2, "StringGrid1",
                                 QRect(8, 22, kRightWidth - 16, GroupBox2->height() - 30));

    ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ConnectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // toggled is also emitted when Reset unticks a ticked box, so that path empties and disables
    // Edit3 too.
    ConnectGuarded(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    // Hands the spin buttons to the base class, where a step to another integrand resets this
    // window.
    UseSelector(panel_->Selector());
}

void TForm40::BuildMenu() {
    // N3 is the run command, kept so Reset and Button1Click can switch it together with Button1.
    N3 = BuildIntegrandMenus(
        Button1,
        {.menu = "N8",
         .methodHelpItem = "N9",
         .usageHelpItem = "N10",
         .usageHelpCaption = QStringLiteral("Βοήθεια Χρήσης..."),
         .separator = "N11",
         .aboutItem = "N12",
         .descriptionPage =
             [] { return QStringLiteral("description_of_recursive_trapezoid_rule.htm"); },
         .usagePage = [] { return QStringLiteral("usage_of_recursive_trapezoid_rule.htm"); }});
}

void TForm40::Reset() {
    // The panel empties the limits and parameters but keeps the selected integrand.
    panel_->Reset();
    CheckBox1->setChecked(false);
    // Clearing and disabling here covers a box that was already unticked, when setChecked emits no
    // toggled and CheckBox1Click does not run.
    Edit3->clear();
    Edit3->setEnabled(false);
    Label5->setEnabled(false);
    StringGrid1->Shrink();
    StringGrid1->setEnabled(false);
    // Running is allowed and clearing is not until a run has filled the grid.
    Button1->setEnabled(true);
    N3->setEnabled(true);
    Button4->setEnabled(false);
}

void TForm40::FormActivate() {
    Reset();
}

void TForm40::CheckBox1Click() {
    const bool on = CheckBox1->isChecked();
    Label5->setEnabled(on);
    Edit3->setEnabled(on);
    // Unticking empties the level count, so Button1Click then hands the engine an empty text
    // rather than a stale number.
    if (on)
        Edit3->setFocus(Qt::OtherFocusReason);
    else
        Edit3->clear();
}

void TForm40::Button4Click() {
    Reset();
}

void TForm40::Button1Click() {
    const RecursiveFields fields{panel_->Fields(), ToStd(Edit3->text())};
    // Level N adds 2^(N−1) evaluations; a deep list can be stopped.
    const RecursiveRun run = RunWithProgress(
        QStringLiteral("Υπολογισμός του αναδρομικού τύπου Τραπεζίου..."), "RecursiveProgress",
        [&fields](const auto& keepGoing) { return RunRecursiveTrapezoid(fields, keepGoing); });
    // A refused input leaves the window untouched and the run still enabled, so the fields can be
    // corrected.
    if (run.refusal) {
        ShowMessage(*run.refusal);
        return;
    }
    // From here on the run stays locked until Button4 or an activation resets the window.
    Button1->setEnabled(false);
    N3->setEnabled(false);
    Button4->setEnabled(true);
    StringGrid1->setEnabled(true);
    StringGrid1->Shrink();
    // The empty grid is two by two, with one fixed line on each side; this is the state a stopped
    // run leaves.
    StringGrid1->SetDimensions(2, 2);
    StringGrid1->SetFixed(1, 1);
    // A stopped run has no list: the grid stays empty.
    if (run.abandoned)
        return;
    StringGrid1->SetDimensions(2, static_cast<int>(run.texts.size()) + 1);
    for (std::size_t l = 0; l < run.texts.size(); ++l)
        StringGrid1->SetText(1, static_cast<int>(l) + 1, FromStd(run.texts[l]));
    StringGrid1->FitColumns();
    // The same texts go to the history window as a single column.
    ShowTableHistory(RunMethod::RecursiveTrapezoid, ListAsColumn(run.texts));
}

} // namespace nm
