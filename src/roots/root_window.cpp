// SPDX-License-Identifier: GPL-3.0-or-later
// The shared base of the four root-finding windows (bisection, regula falsi, secant, Newton).
#include "roots/root_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <exception>
#include <memory>

#include "common/activation_tracker.h"
#include "common/controls.h"
#include "common/engine/errors.h"
#include "common/engine/number_text.h"
#include "common/handler_guard.h"
#include "common/iteration_history.h"
#include "common/long_run.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "common/window_lookup.h"
#include "roots/efficiency_window.h"
#include "roots/equation_model.h"
#include "roots/roots_windows.h"

namespace nm {

namespace {

// Height of every edit field this base makes, both the settings fields and the result fields of
// AddResultRow.
constexpr int kEditHeight = 24;

} // namespace

// The record names the setup's method and has one point column, "xₙ", plus the function value. The
// window is registered as a user of the equation, with whether it needs the derivative, and the
// destructor removes it again.
RootWindow::RootWindow(const RootWindowSetup& setup, QWidget* parent)
    : MethodWindow(setup.objectName, setup.caption, setup.clientSize, parent),
      needsDerivative_(setup.needsDerivative),
      record_(setup.historyMethod, {"xₙ"}, ValueColumn::FunctionValue) {
    AddEquationUser(this, setup.needsDerivative);
    // The groups start at x = 8, so this leaves an 8 px margin at both sides; a client 825 wide
    // gives groups 809 wide.
    const int width = setup.clientSize.width() - 16;
    const int height = setup.clientSize.height();

    // Options: the method's own settings at the left (x < 300), the stopping condition in the
    // middle, the start and the run modes at the right.
    optionsGroup_ = MakeGroup(Client(), "GroupBox1", QStringLiteral("Επιλογές"),
                              QRect(8, kOptionsTop, width, kOptionsHeight));
    QWidget* o = optionsGroup_;
    Button2 = MakeButton(o, "Button2", QStringLiteral("Εκκαθάριση όλων των πεδίων"),
                         QRect(12, 206, 278, 32));

    // The stopping-condition column starts just right of the method's own column, which stays
    // below x = 300.
    const int mid = 306;
    Label13 =
        MakeLabel(o, "Label13", QStringLiteral("Συνθήκη τερματισμού"), QRect(mid, 22, 240, 20));
    // A bold copy of the label font, used here and again for the root label Label1.
    QFont bold = Label13->font();
    bold.setBold(true);
    Label13->setFont(bold);
    CheckBox1 = MakeCheckBox(o, "CheckBox1", QStringLiteral("Επιλογή επαναλήψεων"),
                             QRect(mid, 48, 250, 22));
    Label14 = MakeLabel(o, "Label14", setup.iterationsCaption, QRect(mid + 18, 76, 150, 20));
    // Edit10, the iteration limit, is editable but starts disabled, like Edit11; CheckBox1Click
    // and CheckBox2Click turn them on.
    AddEdit(o, 10, QRect(mid + 170, 74, 80, kEditHeight), false);
    CheckBox2 = MakeCheckBox(o, "CheckBox2", QStringLiteral("Επιλογή αριθμητικής ακρίβειας"),
                             QRect(mid, 110, 260, 22));
    Label15 = MakeLabel(o, "Label15", QStringLiteral("Αριθμητική ακρίβεια:"),
                        QRect(mid + 18, 138, 150, 20));
    AddEdit(o, 11, QRect(mid + 170, 136, 80, kEditHeight), false);
    Button1 =
        MakeButton(o, "Button1", QStringLiteral("Επιβεβαίωση ρυθμίσεων"), QRect(mid, 206, 250, 32));

    // The run-mode column is anchored to the right edge. With width 809 it starts at 565, and its
    // 232 px wide controls end at 797, 12 px inside the group.
    const int right = width - 244;
    Button3 = MakeButton(o, "Button3", setup.startCaption, QRect(right, 18, 232, 34));
    modeGroup_ = MakeGroup(o, "RadioGroup1", setup.modeGroupTitle, QRect(right, 60, 232, 180));
    stepRadio_ = MakeRadio(modeGroup_, setup.stepRadioName, QStringLiteral("Βηματική εκτέλεση"),
                           QRect(12, 24, 210, 22));
    Button6 = MakeButton(modeGroup_, "Button6", QStringLiteral("Επόμενη επανάληψη"),
                         QRect(22, 52, 198, 30));
    Button7 = MakeButton(modeGroup_, "Button7", QStringLiteral("Διακοπή"), QRect(22, 88, 198, 30));
    directRadio_ = MakeRadio(modeGroup_, setup.directRadioName, QStringLiteral("Άμεση εκτέλεση"),
                             QRect(12, 134, 210, 22));
    // This is checked before the toggled connections below exist, so DirectRadioClick does not run
    // here. FormActivate later unchecks both modes anyway.
    directRadio_->setChecked(true);

    // Results: iterations, first point and root in the left column; the method's own rows
    // go to the right.
    resultsGroup_ = MakeGroup(Client(), "GroupBox2", QStringLiteral("Αποτελέσματα"),
                              QRect(8, kResultsTop, width, height - kResultsTop - 6));
    // The label is 200 px wide, so each result field starts at x = 14 + 200 + 4 = 218 and is 170
    // px wide by default: Edit2, Edit3 and Edit1 from top to bottom.
    AddResultRow("Label2", QStringLiteral("Εκτελεσθείσες επαναλήψεις: "), 2, 14, kResultRow0, 200);
    AddResultRow("Label3", QStringLiteral("Ρίζα 1ης επανάληψης:"), 3, 14, kResultRow1, 200);
    AddResultRow("Label1", setup.rootCaption, 1, 14, kResultRow2, 200);
    // AddResultRow returns only the edit, so the labels are found by the names they were given.
    Label2 = resultsGroup_->findChild<QLabel*>(QStringLiteral("Label2"));
    Label3 = resultsGroup_->findChild<QLabel*>(QStringLiteral("Label3"));
    Label1 = resultsGroup_->findChild<QLabel*>(QStringLiteral("Label1"));
    Label1->setFont(bold);

    // The layout's starting states.
    for (QWidget* w : {static_cast<QWidget*>(Label14), static_cast<QWidget*>(Edit(10)),
                       static_cast<QWidget*>(Label15), static_cast<QWidget*>(Edit(11)),
                       static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button3),
                       static_cast<QWidget*>(Button6), static_cast<QWidget*>(Button7)})
        w->setEnabled(false);

    // Menus.
    BuildStandardMenus(
        {.methodMenu = "MethodMenu",
         .returnItem = "N8",
         .chapterMenu = MenuWindow::Roots,
         .exitItem = "N4",
         .helpMenu = "HelpMenu",
         .methodHelpItem = "N10",
         .usageHelpItem = "N11",
         .aboutItem = "N5",
         .descriptionPage = setup.descriptionPage,
         .usagePage = setup.usagePage},
        [this, &setup](QMenu* method) {
            // Opens the equation entry if there is one; without it the command does nothing.
            N2 = AddCommand(method, "N2", QStringLiteral("Εισαγωγή συνάρτησης..."), {}, [] {
                if (EquationEntry* entry = TheEquationEntry())
                    entry->OpenEntry();
            });
            // Ctrl+G runs the method's OpenGraph hook.
            N3 = AddCommand(method, "N3", setup.graphCaption, QKeySequence(Qt::CTRL | Qt::Key_G),
                            [this] { OpenGraph(); });
            // Brings EfficiencyForm forward.
            N7 = AddCommand(method, "N7", QStringLiteral("  Αποδοτικότητα μεθόδου..."), {},
                            [] { BringForward(EfficiencyForm); });
            // Made here rather than by the history window, which is made only when first
            // opened: four charts nobody asked for would slow the start-up.
            historyItem_ =
                IterationHistoryWindow::CreateCommand(this, [this] { History()->Open(); });
            // The history command is added last, below the other commands of the method menu.
            method->addAction(historyItem_);
        });
    // These items are made inside BuildStandardMenus, so they are looked up afterwards by the
    // names passed to it.
    N8 = findChild<QAction*>(QStringLiteral("N8"));
    N4 = findChild<QAction*>(QStringLiteral("N4"));
    N10 = findChild<QAction*>(QStringLiteral("N10"));
    N11 = findChild<QAction*>(QStringLiteral("N11"));
    N5 = findChild<QAction*>(QStringLiteral("N5"));

    // Handlers.
    ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Each button runs its public handler, the same one a graph window calls directly.
    ConnectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ConnectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ConnectGuarded(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    ConnectGuarded(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    // A check box reacts to a change of its mark, from the user or from code.
    ConnectGuarded(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    ConnectGuarded(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    // A radio button reacts to a click (also on the checked one) and to being checked from
    // code; running its handler twice for one click does no harm.
    ConnectGuarded(stepRadio_, &QRadioButton::clicked, this, [this] { StepRadioClick(); });
    ConnectGuarded(directRadio_, &QRadioButton::clicked, this, [this] { DirectRadioClick(); });
    // The toggled signal is plain-connected, so the handler is wrapped in RunGuarded here. An
    // unchecked state (on == false) is ignored, so UncheckModes runs neither mode handler.
    connect(stepRadio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RunGuarded([this] { StepRadioClick(); });
    });
    connect(directRadio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RunGuarded([this] { DirectRadioClick(); });
    });
    // The limit and the precision count as settings. A method adds its own fields, such as its
    // starting values, through the same call.
    WatchSettingsField(Edit(10));
    WatchSettingsField(Edit(11));
    // Each activation of this window runs FormActivate, which unchecks both modes.
    WatchFormActivation(this, [this] { FormActivate(); });

    // FormCreate: the graph item waits for a start whose condition holds.
    N3->setEnabled(false);

    // Sized to the finished layout before centring, so the centring uses the final size.
    adjustSize();
    CentreOnScreen(this);
}

// Balances the AddEquationUser registration made by the constructor.
RootWindow::~RootWindow() {
    RemoveEquationUser(this);
}

// Edit fields are keyed by number. Adding the same number twice replaces the map entry, so Edit()
// and the clear reach only the newer field.
QLineEdit* RootWindow::AddEdit(QWidget* parent, int number, const QRect& geometry, bool readOnly) {
    const QByteArray name = "Edit" + QByteArray::number(number);
    QLineEdit* edit = MakeEdit(parent, name.constData(), geometry, readOnly);
    edits_[number] = edit;
    return edit;
}

// The label sits 2 px lower than its 24 px field so that their texts line up, with a 4 px gap
// between them.
QLineEdit* RootWindow::AddResultRow(const char* labelName, const QString& caption, int editNumber,
                                    int x, int y, int labelWidth, int editWidth) {
    MakeLabel(resultsGroup_, labelName, caption, QRect(x, y + 2, labelWidth, 20));
    return AddEdit(resultsGroup_, editNumber, QRect(x + labelWidth + 4, y, editWidth, kEditHeight),
                   true);
}

// An unknown number gives nullptr. The callers in this class use only Edit6, Edit7, Edit10 and
// Edit11, and Edit10 and Edit11 are always made by the constructor.
QLineEdit* RootWindow::Edit(int number) const {
    const auto it = edits_.find(number);
    return it == edits_.end() ? nullptr : it->second;
}

// Every watched field reports to Edit6Change, whatever its number.
void RootWindow::WatchSettingsField(QLineEdit* field) {
    ConnectGuarded(field, &QLineEdit::textChanged, this, [this] { Edit6Change(); });
}

RootFunction RootWindow::Function() {
    return EvaluateEquation;
}
RootFunction RootWindow::Derivative() {
    return EvaluateDerivative;
}

// keepGoing holds the progress monitor through a shared pointer, so the box lasts as long as some
// copy of the observer; the iteration count it is given is ignored. The iteration hook passes on
// RecordIteration's answer, false once the record is closed.
RunObserver RootWindow::DirectRunObserver(PointShown firstPoint) {
    auto monitor =
        std::make_shared<LongRun>(this, QStringLiteral("Η μέθοδος εκτελείται..."), "RunProgress");
    RunObserver observer;
    observer.firstPoint = std::move(firstPoint);
    observer.keepGoing = [monitor](int) { return monitor->KeepGoing(); };
    observer.iteration = [this](const RootIteration& iteration) {
        return RecordIteration(iteration);
    };
    return observer;
}

// Made only on the first request. It is filled at once with the current record and advice, so a
// run made before the history was opened still shows. The selection is connected only at this
// point, and only once.
IterationHistoryWindow* RootWindow::History() {
    if (!history_) {
        history_ = new IterationHistoryWindow(this);
        history_->StartRun(record_, advice_);
        connect(history_->Table()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { RunGuarded([this] { HistorySelectionChanged(); }); });
    }
    return history_;
}

// Reads Edit6 as the start. Newton-type windows get tangent advice at that point; the others get
// sign-change advice over [Edit6, Edit7]. A field that does not convert leaves the advice empty
// and the record without its starting row. The emitted IterationCleared lets the graphs drop their
// highlight.
void RootWindow::StartRecord() {
    // The advice reads the settings as the run will; settings that do not read leave it out,
    // and the run itself reports them.
    advice_.clear();
    record_.Clear();
    historyRows_.clear();
    recordClosed_ = false;
    try {
        const double start = FieldFloat(Edit(6));
        if (needsDerivative_)
            advice_ = TangentAdvice(Function(), Derivative(), start);
        else
            advice_ = SignChangeAdvice(Function(), start, FieldFloat(Edit(7)));
        RecordIteration(StartIteration(start));
    } catch (const std::exception&) {
    }
    Q_EMIT IterationCleared();
    if (history_)
        history_->StartRun(record_, advice_);
}

// Whether the record accepted the iteration is not needed by a step.
void RootWindow::RecordStep(const std::optional<RootIteration>& iteration) {
    if (iteration)
        RecordIteration(*iteration);
}

// Rows must come in consecutive counts. With rows 0, 1, 2 recorded, an iteration counted 5 closes
// the record. From then on every call returns false until the next StartRecord. The first accepted
// row's count becomes the record's first number. During a direct run, rows go only to the record,
// and the open history receives them at the run's end.
bool RootWindow::RecordIteration(const RootIteration& iteration) {
    if (recordClosed_)
        return false;
    // A gap in the counts is a run jumping over cycles that repeat its state: the rows would
    // repeat too, and their numbers would no longer say which iteration they are.
    const bool follows =
        historyRows_.empty() || iteration.count == historyRows_.back().iteration.count + 1;
    if (!follows || historyRows_.size() >= static_cast<std::size_t>(kMostRecordedIterations)) {
        recordClosed_ = true;
        return false;
    }
    if (historyRows_.empty())
        record_.SetFirstNumber(iteration.count);
    historyRows_.push_back(MakeRootHistoryRow(iteration, Function()));
    const RootHistoryRow& row = historyRows_.back();
    record_.Append(row.iteration.point, row.text, row.value);
    if (history_ && !directRunning_)
        history_->AppendIteration(row.iteration.point, row.text, row.value);
    return true;
}

// Only the first selected row counts. Its table index is taken as an index into historyRows_, and
// an index past their end emits nothing.
void RootWindow::HistorySelectionChanged() {
    if (!history_)
        return;
    const QModelIndexList selected = history_->Table()->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        Q_EMIT IterationCleared();
        return;
    }
    const auto row = static_cast<std::size_t>(selected.front().row());
    if (row < historyRows_.size())
        Q_EMIT IterationSelected(historyRows_[row]);
}

void RootWindow::ShowVerdict(Verdict verdict) {
    ShowMessage(QString::fromUtf8(VerdictText(verdict)), QString::fromUtf8(kVerdictTitle),
                MessageIcon::Information);
}

// The condition message always turns off the graph item. The start button is turned off only when
// the caller asks for it.
void RootWindow::ReportConditionFailure(bool disableStart) {
    ShowMessage(QString::fromUtf8(kConditionText), QString::fromUtf8(kConditionTitle),
                MessageIcon::Error);
    N3->setEnabled(false);
    if (disableStart)
        Button3->setEnabled(false);
}

// Button6 and Button7 are enabled only while a stepped run is open; EndStepping turns both off.
void RootWindow::BeginStepping() {
    Button6->setEnabled(true);
    Button7->setEnabled(true);
}

void RootWindow::EndStepping() {
    Button6->setEnabled(false);
    Button7->setEnabled(false);
}

void RootWindow::UncheckModes() {
    // Exclusive radio buttons cannot be unchecked one by one while they are exclusive.
    for (QRadioButton* radio : {stepRadio_, directRadio_}) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

// The && short-circuits, so once the fields are found empty, the equation is missing or the
// settings are refused, no numeric check runs. After the first non-numeric field, none of the
// later fields is checked either. Only a full pass enables the start and disables the
// confirmation.
void RootWindow::Button1Click() {
    if (!ConfirmPrecheck())
        return;
    const QList<QLineEdit*> fields = SettingsFields();
    bool accepted = true;
    for (QLineEdit* field : fields)
        accepted = accepted && !field->text().isEmpty();
    if (!EquationReady()) {
        // The settings are refused below as well.
        ShowMessage(QStringLiteral("Δεν υπάρχει συνάρτηση!"), QStringLiteral("Προσοχή!"),
                    MessageIcon::Error);
        accepted = false;
    }
    if (RefusesSettings())
        accepted = false;
    for (QLineEdit* field : fields)
        accepted = accepted && FieldNumericCheck(field);
    // A limit of no iterations would still make one and call that convergence.
    accepted = accepted && !LimitRefused();
    if (!accepted) {
        ShowMessage(QStringLiteral("Μη αποδεκτές τιμές ή άδεια κελιά"), QStringLiteral("Προσοχή!"),
                    MessageIcon::Error);
        return;
    }
    Button3->setEnabled(true);
    Button1->setEnabled(false);
    SettingsConfirmed();
}

// "0" or "-3" refuse the settings. Text that does not convert to a whole number is not refused
// here; it fails at the start instead.
bool RootWindow::LimitRefused() const {
    // A limit that is no whole number is left to the start, whose conversion reports it.
    try {
        return ParseInt(Edit(10)->text().toStdString()) <= 0;
    } catch (const ConversionError&) {
        return false;
    }
}

// Unchecking the boxes goes through their toggled handlers, which disable the limit and precision
// fields.
void RootWindow::Button2Click() {
    // In name order; emptying a settings field counts as a settings change.
    for (const auto& [number, edit] : edits_)
        edit->clear();
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    UncheckModes();
}

void RootWindow::Button3Click() {
    BeforeStart();
    // Both modes are unchecked after each activation, so a start with neither mode checked asks
    // for one instead of running.
    if (directRadio_->isChecked()) {
        StartRecord();
        // An open history takes the rows of a whole run at once, when the run ends or fails.
        directRunning_ = true;
        // The destructor also runs if RunDirect throws. The flag is cleared and an open history
        // gets the whole record either way.
        struct HandOver {
            RootWindow* window;
            ~HandOver() {
                window->directRunning_ = false;
                if (window->history_)
                    window->history_->StartRun(window->record_, window->advice_);
            }
        } handOver{this};
        RunDirect();
    } else if (stepRadio_->isChecked()) {
        // In step mode each row reaches an open history as soon as it is recorded.
        StartRecord();
        RunFirstStep();
    } else
        ShowMessage(QStringLiteral("Τρόπος επίλυσης;;;"), QStringLiteral("Επιλογές"),
                    MessageIcon::None);
}

void RootWindow::Button6Click() {
    RunNextStep();
}

void RootWindow::Button7Click() {
    EndStepping();
}

// Focus moves to the limit field only when it has just been enabled.
void RootWindow::CheckBox1Click() {
    const bool on = CheckBox1->isChecked();
    Label14->setEnabled(on);
    Edit(10)->setEnabled(on);
    if (on)
        Edit(10)->setFocus();
}

void RootWindow::CheckBox2Click() {
    const bool on = CheckBox2->isChecked();
    Label15->setEnabled(on);
    Edit(11)->setEnabled(on);
    if (on)
        Edit(11)->setFocus();
}

// Choosing a mode requires a new confirmation. Stepping buttons are enabled only by BeginStepping,
// never here.
void RootWindow::StepRadioClick() {
    Button1->setEnabled(true);
    Button3->setEnabled(false);
}

// Leaving for direct mode also closes any stepped run.
void RootWindow::DirectRadioClick() {
    Button1->setEnabled(true);
    Button3->setEnabled(false);
    EndStepping();
}

// Whether the change closes stepping is left to the method's SettingsChangeEndsStepping hook.
void RootWindow::Edit6Change() {
    Button1->setEnabled(true);
    Button3->setEnabled(false);
    if (SettingsChangeEndsStepping())
        EndStepping();
}

void RootWindow::FormActivate() {
    // A mode has to be chosen again before every start from a freshly activated window.
    UncheckModes();
}

// Button2Click already unchecks the modes. The fields are disabled explicitly because toggled
// fires only when a box actually changes, so an already unchecked box would not disable them.
void RootWindow::FormHide() {
    Button2Click();
    UncheckModes();
    for (QWidget* w : {static_cast<QWidget*>(Label14), static_cast<QWidget*>(Edit(10)),
                       static_cast<QWidget*>(Label15), static_cast<QWidget*>(Edit(11))})
        w->setEnabled(false);
}

// The base hide handling runs first; FormHide then runs guarded, so a failure in it is handled
// there and goes no further.
void RootWindow::hideEvent(QHideEvent* event) {
    MethodWindow::hideEvent(event);
    // Minimising is no hiding of the window.
    if (!event->spontaneous())
        RunGuarded([this] { FormHide(); });
}

} // namespace nm
