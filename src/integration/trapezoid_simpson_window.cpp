// SPDX-License-Identifier: GPL-3.0-or-later
// The trapezoid and Simpson window: two panels, each with its integrand, limits, n and result.
#include "integration/trapezoid_simpson_window.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/long_run.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "common/panel_colours.h"
#include "common/window_lookup.h"
#include "integration/integrand_panel.h"

namespace nm {

namespace {

// Each part is a group box stacked in one column with 8 pixels around and between them: part 0 at
// y = 8, part 1 at y = 8 + 254 = 262 ending at 508, so the client height of 2 * 246 + 24 = 516
// leaves 8 below, and the width of 560 + 16 leaves 8 at each side.
constexpr int kPartWidth = 560;
constexpr int kPartHeight = 246;
const QSize kClientSize(kPartWidth + 16, 2 * kPartHeight + 24);

// The names of one part's controls: the trapezoid part's, then the Simpson part's.
struct PartNames {
    // The object names given to each control of a part, so that lookups and tests find the same
    // control by name in either part; the two parts differ only in these names and the title.
    const char* group;
    QString title;
    const char* selectorGroup;
    std::vector<const char*> pictures;
    const char* functionLabel;
    const char* spin;
    IntegrandPanelNames::LimitRow lower;
    IntegrandPanelNames::LimitRow upper;
    std::array<const char*, 3> parameterLabels;
    std::array<const char*, 3> parameterFields;
    const char* subintervalsLabel;
    const char* subintervals;
    const char* resultLabel;
    const char* result;
    const char* run;
};

// Both tables are built once, on the first call; any part other than Trapezoid gets the Simpson
// names.
const PartNames& NamesOf(TForm25::Part part) {
    static const PartNames trapezoid{"GroupBox1",
                                     QStringLiteral("  Μέθοδος τραπεζίου  "),
                                     "GroupBox3",
                                     {"Image1", "Image2", "Image3", "Image4", "Image5"},
                                     "Label1",
                                     "CSpinButton1",
                                     {"Label2", "Edit1", "Label15", nullptr, "Edit2", "Bevel3"},
                                     {"Label3", "Edit3", "Label16", nullptr, "Edit4", "Bevel4"},
                                     {"Label4", "Label5", "Label6"},
                                     {"Edit5", "Edit6", "Edit7"},
                                     "Label17",
                                     "Edit15",
                                     "Label19",
                                     "Edit16",
                                     "Button5"};
    static const PartNames simpson{"GroupBox2",
                                   QStringLiteral("  Μέθοδος Simpson  "),
                                   "GroupBox4",
                                   {"Image6", "Image7", "Image8", "Image9", "Image10"},
                                   "Label7",
                                   "CSpinButton2",
                                   {"Label12", "Edit8", "Label13", nullptr, "Edit9", "Bevel5"},
                                   {"Label11", "Edit10", "Label14", nullptr, "Edit11", "Bevel6"},
                                   {"Label10", "Label9", "Label8"},
                                   {"Edit12", "Edit13", "Edit14"},
                                   "Label18",
                                   "Edit17",
                                   "Label20",
                                   "Edit18",
                                   "Button6"};
    return part == TForm25::Trapezoid ? trapezoid : simpson;
}

// Blue text on a light grey base is set for the active, inactive and disabled groups alike, so the
// read-only result looks the same whatever state the window or field is in.
void PaintResult(QLineEdit* field) {
    MarkAsResultField(field);
    QPalette palette = field->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, Qt::blue);
        palette.setColor(group, QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    }
    field->setPalette(palette);
}

} // namespace

// Both parts must be built before their controls are copied into the public fields, and the menu
// is built last; the window is sized to its contents before it is centred.
TForm25::TForm25()
    : MethodWindow("Form25", QStringLiteral("Μέθοδοι Τραπεζίου - Simpson"), kClientSize) {
    BuildPart(Trapezoid);
    BuildPart(Simpson);
    GroupBox1 = parts_[Trapezoid].group;
    GroupBox2 = parts_[Simpson].group;
    Edit15 = parts_[Trapezoid].subintervals;
    Edit16 = parts_[Trapezoid].result;
    Edit17 = parts_[Simpson].subintervals;
    Edit18 = parts_[Simpson].result;
    Button5 = parts_[Trapezoid].run;
    Button6 = parts_[Simpson].run;
    BuildMenu();
    // Neither part is in use until the chapter menu or a click says which.
    SetPanelColour(GroupBox1, SilverColour());
    SetPanelColour(GroupBox2, SilverColour());
    // Each lambda captures its own part by value, so a click anywhere on a panel marks that panel,
    // not the last one built.
    for (Part part : {Trapezoid, Simpson})
        WatchPanelUse(parts_[part].group, [this, part] { ActivatePart(part); });
    adjustSize();
    CentreOnScreen(this);
}

// The group goes at y = 8 + part * 254, so the Simpson part sits directly below the trapezoid
// part. Its integrand panel is placed at (14, 22) in the Beside arrangement, and the row of n,
// result and run starts 10 pixels below the panel's height.
void TForm25::BuildPart(Part part) {
    const PartNames& n = NamesOf(part);
    PartControls& controls = parts_[part];
    controls.group = MakeGroup(Client(), n.group, n.title,
                               QRect(8, 8 + part * (kPartHeight + 8), kPartWidth, kPartHeight));
    IntegrandPanelNames names;
    names.arrangement = IntegrandPanelNames::Arrangement::Beside;
    names.selector.group = n.selectorGroup;
    names.selector.title = QStringLiteral("  Επιλογή συνάρτησης  ");
    names.selector.pictures = n.pictures;
    names.selector.label = n.functionLabel;
    names.selector.firstLabel = QStringLiteral("Συνάρτηση : 1/5");
    names.selector.spin = n.spin;
    names.lower = n.lower;
    names.upper = n.upper;
    names.lowerCaption = QStringLiteral("Χα");
    names.upperCaption = QStringLiteral("Xβ");
    names.parameterLabels = n.parameterLabels;
    names.parameterCaptions = {QStringLiteral("α"), QStringLiteral("β"), QStringLiteral("γ")};
    names.parameterFields = n.parameterFields;
    controls.integrand = new IntegrandPanel(controls.group, names, QPoint(14, 22));

    QWidget* box = controls.group;
    const int top = 22 + IntegrandPanel::kBesideSize.height() + 10;
    MakeLabel(box, n.subintervalsLabel, QStringLiteral("Υποδιαστήματα"),
              QRect(14, top + 1, 150, 20));
    controls.subintervals = MakeFlatEdit(box, n.subintervals, QRect(170, top, 100, 21));
    QLabel* resultLabel = MakeLabel(box, n.resultLabel, QStringLiteral("Τιμή ολοκληρώματος"),
                                    QRect(14, top + 33, 150, 20));
    QFont bold = resultLabel->font();
    bold.setBold(true);
    resultLabel->setFont(bold);
    controls.result = MakeEdit(box, n.result, QRect(170, top + 32, 200, 21), true);
    controls.result->setFrame(false);
    PaintResult(controls.result);
    controls.run = MakeButton(box, n.run, QStringLiteral("Εκτέλεση"),
                              QRect(kPartWidth - 150, top + 12, 130, 32));
    controls.run->setFont(bold);

    // The button and the spin arrows call the same named handlers that tests call, so a click and
    // a direct call take one path.
    ConnectGuarded(controls.run, &QPushButton::clicked, this,
                   [this, part] { part == Trapezoid ? Button5Click() : Button6Click(); });
    SpinButton* spin = controls.integrand->Selector()->Spin();
    ConnectGuarded(spin->Up, &QToolButton::clicked, this, [this, part] {
        part == Trapezoid ? CSpinButton1UpClick() : CSpinButton2UpClick();
    });
    ConnectGuarded(spin->Down, &QToolButton::clicked, this, [this, part] {
        part == Trapezoid ? CSpinButton1DownClick() : CSpinButton2DownClick();
    });
}

// The trapezoid graph command starts disabled and is enabled only by a trapezoid run that gives a
// result. The help pages are chosen when help is asked for, from the part in use at that moment.
void TForm25::BuildMenu() {
    BuildMenus(
        {{"N1",
          QStringLiteral("Μέθοδος"),
          {menu::Command("N2", QStringLiteral("  Εκτέλεση"), QKeySequence(Qt::Key_F5),
                         [this] { N2Click(); })
               .Keep(&N2),
           menu::Submenu("N13", QStringLiteral("Γραφική παράσταση"),
                         {menu::Command("N14", QStringLiteral("Μέθοδος τραπεζίου..."),
                                        QKeySequence(Qt::CTRL | Qt::Key_G), [this] { N14Click(); })
                              .Disabled()
                              .Keep(&N14)}),
           menu::Return("N12", QStringLiteral("  Μενού..."), QKeySequence(Qt::Key_M),
                        MenuWindow::Integration),
           menu::Return("N4", QStringLiteral("  Κύριο μενού..."),
                        QKeySequence(Qt::CTRL | Qt::Key_M), MenuWindow::Main),
           menu::Separator("N5"), menu::Exit("N6", QStringLiteral("  Έξοδος"))}}},
        {.menu = "N7",
         .methodHelpItem = "N8",
         .usageHelpItem = "N9",
         .separator = "N10",
         .aboutItem = "N11",
         .descriptionPage =
             [this] {
                 return ActivePart() == Trapezoid
                            ? QStringLiteral("description_of_trapezoid_rule.htm")
                            : QStringLiteral("description_of_simpson_rule.htm");
             },
         .usagePage =
             [this] {
                 return ActivePart() == Trapezoid ? QStringLiteral("usage_of_trapezoid_rule.htm")
                                                  : QStringLiteral("usage_of_simpson_rule.htm");
             }});
}

// The part in use is kept only as a colour: GroupBox1 in the button-face colour means Trapezoid,
// and anything else means Simpson, including at start, when both panels are silver.
TForm25::Part TForm25::ActivePart() const {
    return PanelColour(GroupBox1) == ButtonFaceColour() ? Trapezoid : Simpson;
}

void TForm25::OpenOnPart(Part part) {
    show();
    ActivatePart(part);
}

// 1 - part is the other index (0 gives 1, 1 gives 0), so exactly one panel is marked and the other
// returns to silver.
void TForm25::ActivatePart(Part part) {
    SetPanelColour(parts_[part].group, ButtonFaceColour());
    SetPanelColour(parts_[1 - part].group, SilverColour());
}

// The part is marked as in use even when Step refuses to move at the first or last function; only
// a real change of function clears its limits, parameters, n and result. Up steps by -1, down by
// +1.
void TForm25::StepIntegrand(Part part, int delta) {
    ActivatePart(part);
    PartControls& controls = parts_[part];
    if (!controls.integrand->Selector()->Step(delta))
        return;
    controls.integrand->Reset();
    controls.subintervals->clear();
    controls.result->clear();
}

void TForm25::CSpinButton1UpClick() {
    StepIntegrand(Trapezoid, -1);
}
void TForm25::CSpinButton1DownClick() {
    StepIntegrand(Trapezoid, +1);
}
void TForm25::CSpinButton2UpClick() {
    StepIntegrand(Simpson, -1);
}
void TForm25::CSpinButton2DownClick() {
    StepIntegrand(Simpson, +1);
}

void TForm25::Button5Click() {
    RunPart(Trapezoid);
}

void TForm25::Button6Click() {
    RunPart(Simpson);
}

// F5 clicks the run button of the part in use, so it goes through the same guarded connection as a
// mouse click.
void TForm25::N2Click() {
    parts_[ActivePart()].run->click();
}

// The fields are read once before the run. Exchanged limits are written back through the callback:
// the Q fields only in the π-fraction form. A refusal shows its message, and a run the student
// stopped leaves the previous result in place.
void TForm25::RunPart(Part part) {
    ActivatePart(part);
    PartControls& controls = parts_[part];
    IntegrandPanel* panel = controls.integrand;
    const PanelFields fields{panel->Fields(), ToStd(controls.subintervals->text())};
    const bool piForm = LimitFormOf(fields.integrand.k) == LimitForm::PiFraction;
    // Reversed limits are exchanged in the fields at once, and stay so whatever follows.
    const LimitsExchanged exchanged = [panel, piForm](const LimitFields& limits) {
        panel->LowerP()->setText(FromStd(limits.lowerP));
        panel->UpperP()->setText(FromStd(limits.upperP));
        if (piForm) {
            panel->LowerQ()->setText(FromStd(limits.lowerQ));
            panel->UpperQ()->setText(FromStd(limits.upperQ));
        }
    };
    // A very fine subdivision takes long: it shows its progress and can be stopped.
    LongRun longRun(this, QStringLiteral("Υπολογισμός του ολοκληρώματος..."), "IntegralProgress");
    const CompositeRule rule =
        part == Trapezoid ? CompositeRule::Trapezoid : CompositeRule::Simpson;
    const CompositeRun run = RunCompositeRule(rule, fields, exchanged, [&longRun](double progress) {
        return longRun.KeepGoing(progress);
    });
    // A refusal is checked before abandonment, so a refused run always explains itself even when
    // no computation began.
    if (run.refusal) {
        ShowMessage(*run.refusal);
        return;
    }
    if (run.abandoned)
        return;
    controls.result->setText(FromStd(run.text));
    // A Simpson run leaves lastTrapezoid_ untouched, so the graph still shows the last trapezoid
    // run.
    if (part == Trapezoid) {
        lastTrapezoid_ =
            TrapezoidPlot{fields.integrand.k, IntegrandParameters(fields.integrand.parameters),
                          run.lower, run.upper, run.h};
        N14->setEnabled(true);
    }
}

void TForm25::N14Click() {
    // The command is on only after a trapezoid run; the graph shows the last one.
    if (!lastTrapezoid_)
        return;
    // Each click makes a new graph owned by this window and given N14, so closing that graph
    // disables the command again.
    auto* graph = new TForm35(this, N14);
    graph->show();
    graph->Plot(*lastTrapezoid_);
}

// Clears every limit, parameter, n and result field of both parts; the chosen function of each
// part and its pictures stay as they were.
void TForm25::FormHide() {
    for (const PartControls& controls : parts_) {
        IntegrandPanel* panel = controls.integrand;
        for (QLineEdit* field : {panel->LowerP(), panel->LowerQ(), panel->UpperP(), panel->UpperQ(),
                                 panel->Parameter(0), panel->Parameter(1), panel->Parameter(2),
                                 controls.subintervals, controls.result})
            field->clear();
    }
}

// Only a hide made by the program, such as a return to a menu, clears the fields; a spontaneous
// hide, such as minimising, keeps what the student typed. The base class handles the event first.
void TForm25::hideEvent(QHideEvent* event) {
    MethodWindow::hideEvent(event);
    if (!event->spontaneous())
        RunGuarded([this] { FormHide(); });
}

} // namespace nm
