// SPDX-License-Identifier: GPL-3.0-or-later
// The power-methods window: the basic power method and the shifted power method side by side.
#include "eigen/power_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <optional>

#include "common/controls.h"
#include "common/entry_marks.h"
#include "common/handler_guard.h"
#include "common/iteration_history.h"
#include "common/long_run.h"
#include "common/matrix_grid.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "common/panel_colours.h"
#include "common/window_lookup.h"

namespace nm {

namespace {

// Two panels side by side, each an input part (dimension, settings, the matrix) and an output
// part (the estimate, the run button, the eigenvector level with the matrix, so that row i of
// both reads across).
constexpr int kMargin = 8;
constexpr int kPanelWidth = 658;
// The output part is wide enough for an eigenvector of small components in exponent form (21
// characters) beside its caption and a scroll bar, as large matrices give them.
constexpr int kInputWidth = 354;
constexpr int kOutputLeft = 8 + kInputWidth + 8;
constexpr int kOutputWidth = kPanelWidth - kOutputLeft - 8;
constexpr int kTopGroupHeight = 108;
constexpr int kGridTop = 24 + kTopGroupHeight + 30;
constexpr int kCopyButtonHeight = 28;

// Thirteen rows of the grid's own height (the header row and twelve data rows), the frame and
// room for a horizontal scroll bar; larger matrices scroll.
int GridHeight() {
    const int row = QFontMetrics(GridFont()).height() + 6;
    return 13 * row + 6 + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int PartHeight() {
    return kGridTop + GridHeight() + 8 + kCopyButtonHeight + 10;
}

int PanelHeight() {
    return 24 + PartHeight() + 8;
}

QSize ClientSize() {
    return QSize(3 * kMargin + 2 * kPanelWidth, 2 * kMargin + PanelHeight());
}

// A thousand rows, a million cells, build at once and paste in well under a second; ten thousand
// would be a hundred million texts and exhaust the memory. The methods know no limit.
constexpr int kLargestDimension = 1000;
constexpr Message kDimensionTooLarge{"Η διάσταση του πίνακα δεν μπορεί να ξεπερνά το 1000.",
                                     kEigenErrorTitle, MessageIcon::Error};

// The wait cursor while a large grid is built.
class BusyCursor {
  public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

const QString kMatrixCaption = QStringLiteral("A");
const QString kVectorCaption = QStringLiteral("Ιδιοδιάνυσμα");

// The names and captions of one panel's controls: the basic panel's, then the shifted one's.
struct PanelNames {
    const char* group;
    QString title;
    const char* input;
    const char* output;
    const char* dimensionGroup;
    const char* dimension;
    const char* accept;
    const char* settings;
    const char* iterationsLabel;
    const char* iterations;
    const char* stepBox;
    const char* matrixCaption;
    const char* matrix;
    const char* copy;
    QString copyCaption;
    const char* vector;
    const char* estimateLabel;
    const char* estimate;
    const char* run;
    const char* work;
};

const PanelNames& NamesOf(TForm22::Panel panel) {
    static const PanelNames basic{"GroupBox5",
                                  QStringLiteral("  Μέθοδος δύναμης  "),
                                  "GroupBox2",
                                  "GroupBox4",
                                  "GroupBox1",
                                  "Edit1",
                                  "Button1",
                                  "GroupBox3",
                                  "Label2",
                                  "Edit3",
                                  "CheckBox1",
                                  "Label1",
                                  "StringGrid1",
                                  "Button4",
                                  QStringLiteral("Αντιγραφή >>"),
                                  "StringGrid2",
                                  "Label3",
                                  "Edit2",
                                  "Button2",
                                  "StringGrid3"};
    static const PanelNames shifted{"GroupBox6",
                                    QStringLiteral("  Μετατοπισμένη μέθοδος της δύναμης  "),
                                    "GroupBox8",
                                    "GroupBox9",
                                    "GroupBox10",
                                    "Edit7",
                                    "Button6",
                                    "GroupBox7",
                                    "Label4",
                                    "Edit4",
                                    "CheckBox2",
                                    "Label7",
                                    "StringGrid4",
                                    "Button5",
                                    QStringLiteral("<< Αντιγραφή"),
                                    "StringGrid5",
                                    "Label5",
                                    "Edit5",
                                    "Button3",
                                    "StringGrid6"};
    return panel == TForm22::Basic ? basic : shifted;
}

// A text the program writes into a field: the change is not the student's, so no change
// handler runs, and a long number is read from its first digit.
void WriteField(QLineEdit* field, const std::string& text) {
    const QString shown = FromStd(text);
    if (field->text() == shown)
        return;
    const QSignalBlocker quiet(field);
    field->setText(shown);
    field->setCursorPosition(0);
}

} // namespace

TForm22::TForm22()
    : MethodWindow("Form22", QStringLiteral("Εύρεση ιδιοτιμών - ιδιοδιανυσμάτων"), ClientSize()) {
    BuildPanel(Basic);
    BuildPanel(Shifted);
    GroupBox5 = panels_[Basic].group;
    GroupBox6 = panels_[Shifted].group;
    Label1 = panels_[Basic].matrixCaption;
    Label7 = panels_[Shifted].matrixCaption;
    Edit1 = panels_[Basic].dimension;
    Edit2 = panels_[Basic].estimate;
    Edit3 = panels_[Basic].iterations;
    Edit4 = panels_[Shifted].iterations;
    Edit5 = panels_[Shifted].estimate;
    Edit7 = panels_[Shifted].dimension;
    Button1 = panels_[Basic].accept;
    Button2 = panels_[Basic].run;
    Button3 = panels_[Shifted].run;
    Button4 = panels_[Basic].copy;
    Button5 = panels_[Shifted].copy;
    Button6 = panels_[Shifted].accept;
    CheckBox1 = panels_[Basic].stepBox;
    CheckBox2 = panels_[Shifted].stepBox;
    StringGrid1 = panels_[Basic].matrix;
    StringGrid2 = panels_[Basic].vector;
    StringGrid3 = panels_[Basic].work;
    StringGrid4 = panels_[Shifted].matrix;
    StringGrid5 = panels_[Shifted].vector;
    StringGrid6 = panels_[Shifted].work;
    history_ = new IterationHistoryWindow(this);
    BuildMenu();

    // The basic panel is the one in use until the chapter menu or a click says otherwise.
    SetPanelColour(GroupBox5, ButtonFaceColour());
    SetPanelColour(GroupBox6, SilverColour());
    for (Panel panel : {Basic, Shifted}) {
        ResetPanel(panel);
        WatchPanelUse(panels_[panel].group, [this, panel] { ActivatePanel(panel); });
    }
    CentreOnScreen(this);
}

void TForm22::BuildPanel(Panel panel) {
    const PanelNames& n = NamesOf(panel);
    PanelControls& c = panels_[panel];
    const int partHeight = PartHeight();
    const int gridHeight = GridHeight();
    c.group = MakeGroup(
        Client(), n.group, n.title,
        QRect(kMargin + panel * (kPanelWidth + kMargin), kMargin, kPanelWidth, PanelHeight()));
    MakeCaptionBold(c.group);
    QGroupBox* input = MakeGroup(c.group, n.input, QStringLiteral("  Είσοδος μεθόδου  "),
                                 QRect(8, 24, kInputWidth, partHeight));
    QGroupBox* output = MakeGroup(c.group, n.output, QStringLiteral("  Έξοδος μεθόδου  "),
                                  QRect(kOutputLeft, 24, kOutputWidth, partHeight));
    // The panel's title is bold; what it holds is not.
    for (QGroupBox* part : {input, output})
        MakePlain(part);

    // A dimension has four digits at most; the settings take the rest of the row, so that the
    // shift field beside its label holds a λ of fifteen digits.
    QGroupBox* dimensionGroup =
        MakeGroup(input, n.dimensionGroup, QStringLiteral("  Διάσταση πίνακα  "),
                  QRect(10, 24, 124, kTopGroupHeight));
    c.dimension = MakeFlatField(dimensionGroup, n.dimension, QRect(12, 34, 100, 22));
    c.accept =
        MakeButton(dimensionGroup, n.accept, QStringLiteral("Εντάξει"), QRect(12, 66, 100, 28));

    QGroupBox* settings = MakeGroup(input, n.settings, QStringLiteral("  Ρυθμίσεις  "),
                                    QRect(140, 24, kInputWidth - 148, kTopGroupHeight));
    const int fieldLeft = 90;
    const int fieldWidth = settings->width() - fieldLeft - 10;
    if (panel == Basic) {
        MakeLabel(settings, n.iterationsLabel, QStringLiteral("Επαναλήψεις"),
                  QRect(10, 36, 78, 20));
        c.iterations = MakeFlatField(settings, n.iterations, QRect(fieldLeft, 35, fieldWidth, 22));
        c.stepBox = MakeCheckBox(settings, n.stepBox, QStringLiteral("Βηματική Εκτέλεση"),
                                 QRect(10, 70, settings->width() - 20, 22));
    } else {
        MakeLabel(settings, "Label6", QStringLiteral("Ιδιοτιμή"), QRect(10, 25, 78, 20));
        Edit6 = MakeFlatField(settings, "Edit6", QRect(fieldLeft, 24, fieldWidth, 22));
        // The shift is mostly λ copied whole from the basic panel: fifteen digits with sign and
        // comma must show, and where the field is still too narrow its font is made to fit.
        FitFontToText(Edit6, QStringLiteral("-4,73213134513754"));
        MakeLabel(settings, n.iterationsLabel, QStringLiteral("Επαναλήψεις"),
                  QRect(10, 53, 78, 20));
        c.iterations = MakeFlatField(settings, n.iterations, QRect(fieldLeft, 52, fieldWidth, 22));
        c.stepBox = MakeCheckBox(settings, n.stepBox, QStringLiteral("Βηματική Εκτέλεση"),
                                 QRect(10, 80, settings->width() - 20, 22));
    }

    c.matrixCaption = MakeLabel(input, n.matrixCaption, QString(),
                                QRect(12, kGridTop - 24, kInputWidth - 24, 20));
    MakeCaptionBold(c.matrixCaption);
    c.matrix = MakeMatrixGrid(input, n.matrix, kMatrixCaption,
                              QRect(10, kGridTop, kInputWidth - 20, gridHeight));
    // The copy buttons face each other across the two panels.
    const int copyLeft = panel == Basic ? kInputWidth - 10 - 140 : 10;
    c.copy = MakeButton(input, n.copy, n.copyCaption,
                        QRect(copyLeft, kGridTop + gridHeight + 8, 140, kCopyButtonHeight));

    QLabel* estimateLabel = MakeLabel(output, n.estimateLabel, QStringLiteral("Ιδιοτιμή"),
                                      QRect(12, 30, kOutputWidth - 24, 20));
    MakeCaptionBold(estimateLabel);
    c.estimate = MakeFlatField(output, n.estimate, QRect(12, 52, kOutputWidth - 24, 22), true);
    c.run = MakeButton(output, n.run, QString(), QRect(12, 88, kOutputWidth - 24, 36));
    MakeCaptionBold(c.run);
    c.vector = MakeMatrixGrid(output, n.vector, kVectorCaption,
                              QRect(6, kGridTop, kOutputWidth - 12, gridHeight));

    // The work vectors, B and the normalisation factor belong to the method, not to the student.
    c.work = MakeMatrixGrid(c.group, n.work, kVectorCaption, QRect(0, 0, 10, 10));
    c.work->hide();
    if (panel == Shifted) {
        StringGrid7 = MakeMatrixGrid(c.group, "StringGrid7", QString(), QRect(0, 0, 10, 10), true,
                                     MatrixGrid::Headers::None);
        StringGrid7->hide();
        Edit8 = MakeEdit(c.group, "Edit8", QRect(0, 0, 10, 10), true);
        Edit8->hide();
    }

    // FormCreate: the run button's caption and an unticked step box.
    c.run->setText(QString::fromUtf8(kPowerRunCaption));
    c.stepBox->setChecked(false);

    ConnectGuarded(c.accept, &QPushButton::clicked, this,
                   [this, panel] { panel == Basic ? Button1Click() : Button6Click(); });
    ConnectGuarded(c.dimension, &QLineEdit::returnPressed, this,
                   [this, panel] { panel == Basic ? Button1Click() : Button6Click(); });
    ConnectGuarded(c.run, &QPushButton::clicked, this,
                   [this, panel] { panel == Basic ? Button2Click() : Button3Click(); });
    ConnectGuarded(c.copy, &QPushButton::clicked, this,
                   [this, panel] { panel == Basic ? Button4Click() : Button5Click(); });
    ConnectGuarded(c.stepBox, &QCheckBox::clicked, this,
                   [this, panel] { panel == Basic ? CheckBox1Click() : CheckBox2Click(); });
    ConnectGuarded(c.iterations, &QLineEdit::textChanged, this,
                   [this, panel] { panel == Basic ? Edit3Change() : Edit4Change(); });
    ConnectGuarded(c.matrix, &MatrixGrid::CellEdited, this, [this, panel] {
        panel == Basic ? StringGrid1SetEditText() : StringGrid4SetEditText();
    });
    connect(c.vector, &MatrixGrid::CellEdited, this, [this, panel](int row, int) {
        RunGuarded(
            [&] { panel == Basic ? StringGrid2SetEditText(row) : StringGrid5SetEditText(row); });
    });
    if (panel == Shifted)
        ConnectGuarded(Edit6, &QLineEdit::textChanged, this, [this] { Edit6Change(); });

    // Any change of the matrix grid's cells, its size included, makes the numbers stale.
    const auto forget = [this, panel] {
        prepared_[panel].reset();
        if (panel == Shifted)
            shiftedTextsShown_ = false;
    };
    connect(c.matrix->Model(), &TextGridModel::Changed, this, forget);
    if (panel == Shifted)
        connect(StringGrid7->Model(), &TextGridModel::Changed, this,
                [this] { shiftedTextsShown_ = false; });
}

void TForm22::BuildMenu() {
    BuildMenus(
        {{"N1",
          QStringLiteral("Μέθοδος"),
          {menu::Command("N2", QStringLiteral("Εκτέλεση"), QKeySequence(Qt::Key_F5),
                         [this] { N2Click(); })
               .Keep(&N2),
           menu::OwnCommands([this](QMenu* m) { m->addAction(history_->CreateCommand(this)); }),
           menu::Separator("N3"),
           menu::Return("N4", QStringLiteral("Μενού..."), QKeySequence(Qt::Key_M),
                        MenuWindow::Eigen),
           menu::Return("N5", QStringLiteral("Κύριο μενού..."), QKeySequence(Qt::CTRL | Qt::Key_M),
                        MenuWindow::Main),
           menu::Separator("N6"), menu::Exit("N7", QStringLiteral("Έξοδος"))}},
         {"N8",
          QStringLiteral("Τρόπος εκτέλεσης"),
          {menu::Command("N10", QStringLiteral("Βηματική εκτέλεση"), {}, [this] { N10Click(); })
               .Checkable()
               .Keep(&N10)}}},
        {.menu = "N9",
         .methodHelpItem = "N11",
         .usageHelpItem = "N12",
         .separator = "N13",
         .aboutItem = "N14",
         .descriptionPage =
             [this] {
                 return HelpPage("description_of_basic_power_method.htm",
                                 "description_of_shifted_power_method.htm");
             },
         .usagePage =
             [this] {
                 return HelpPage("usage_of_basic_power_method.htm",
                                 "usage_of_shifted_power_method.htm");
             }});
}

QString TForm22::HelpPage(const char* basicPage, const char* shiftedPage) const {
    return QString::fromLatin1(ActivePanel() == Basic ? basicPage : shiftedPage);
}

TForm22::Panel TForm22::ActivePanel() const {
    return PanelColour(GroupBox5) == ButtonFaceColour() ? Basic : Shifted;
}

void TForm22::OpenOnPanel(Panel panel) {
    show();
    panels_[panel].dimension->setFocus(Qt::OtherFocusReason);
    // Only the colours: a step run in progress in the panel keeps its count.
    SetPanelColour(panels_[panel].group, ButtonFaceColour());
    SetPanelColour(panels_[1 - panel].group, SilverColour());
}

void TForm22::ActivatePanel(Panel panel) {
    // A pasted block activates the panel once for every cell it changes: repainting a panel
    // that already has its colour would make a large paste crawl.
    QGroupBox* active = panels_[panel].group;
    QGroupBox* other = panels_[1 - panel].group;
    if (PanelColour(active) != ButtonFaceColour())
        SetPanelColour(active, ButtonFaceColour());
    if (PanelColour(other) != SilverColour())
        SetPanelColour(other, SilverColour());
    SyncModeItem();
    if (panels_[panel].stepBox->isEnabled())
        panels_[panel].k = 0;
}

void TForm22::SyncModeItem() {
    const QCheckBox* box = panels_[ActivePanel()].stepBox;
    N10->setChecked(box->isChecked());
    N10->setEnabled(box->isEnabled());
}

void TForm22::SetEnabledInPanel(Panel panel, QWidget* control, bool enabled) {
    if (!enabled && control->hasFocus())
        panels_[panel].dimension->setFocus();
    control->setEnabled(enabled);
}

void TForm22::ResetPanel(Panel panel) {
    PanelControls& c = panels_[panel];
    c.k = 0;
    std::vector<MatrixGrid*> grids{c.matrix, c.vector, c.work};
    if (panel == Shifted) {
        zeroPending_ = false;
        grids.push_back(StringGrid7);
    }
    for (MatrixGrid* grid : grids) {
        grid->ClearData();
        grid->SetDimensions(1, 1);
    }
    // Nothing can be typed into a matrix before its dimension is known.
    SetEnabledInPanel(panel, c.matrix, false);
    SetEnabledInPanel(panel, c.vector, false);
    WriteField(c.iterations, {});
    WriteField(c.estimate, {});
    if (panel == Shifted) {
        WriteField(Edit6, {});
        WriteField(Edit8, {});
    }
    c.matrixCaption->clear();
    c.stepBox->setChecked(false);
    c.stepBox->setEnabled(true);
    SetEnabledInPanel(panel, c.run, false);
    c.run->setText(QString::fromUtf8(kPowerRunCaption));
    SetEnabledInPanel(panel, c.copy, false);
    SyncModeItem();
}

bool TForm22::DimensionStep(Panel panel) {
    ActivatePanel(panel);
    PanelControls& c = panels_[panel];
    const std::string text = ToStd(c.dimension->text());
    const DimensionCheck check = CheckPowerDimension(text);
    if (check.refusal) {
        ShowMessage(*check.refusal);
        return false;
    }
    if (check.n > kLargestDimension) {
        ShowMessage(kDimensionTooLarge);
        return false;
    }
    const BusyCursor busy;
    ResetPanel(panel);
    ActivatePanel(panel);
    const int n = check.n;
    c.acceptedDimension = text;
    c.matrixCaption->setText(QStringLiteral("Πίνακας : %1 X %2").arg(n).arg(n));
    const PowerPanel sized = SizedPowerPanel(n);
    c.matrix->SetTexts(sized.a);
    c.vector->SetColumnTexts(sized.x);
    c.work->SetColumnTexts(sized.work);
    if (panel == Shifted)
        StringGrid7->SetTexts(sized.a);
    c.matrix->setEnabled(true);
    c.vector->setEnabled(true);
    WriteControl(panel, sized.control);
    c.copy->setEnabled(true);
    return true;
}

void TForm22::Button1Click() {
    DimensionStep(Basic);
}

void TForm22::Button6Click() {
    DimensionStep(Shifted);
}

RunControl TForm22::ReadControl(Panel panel) const {
    const PanelControls& c = panels_[panel];
    RunControl control;
    control.stepMode = c.stepBox->isChecked();
    control.stepBoxEnabled = c.stepBox->isEnabled();
    control.runEnabled = c.run->isEnabled();
    control.caption = ToStd(c.run->text());
    control.k = c.k;
    return control;
}

void TForm22::WriteControl(Panel panel, const RunControl& control) {
    PanelControls& c = panels_[panel];
    c.k = control.k;
    c.stepBox->setChecked(control.stepMode);
    c.stepBox->setEnabled(control.stepBoxEnabled);
    c.run->setText(FromStd(control.caption));
    SetEnabledInPanel(panel, c.run, control.runEnabled);
    SyncModeItem();
}

PowerPanel TForm22::ReadBasic() const {
    // The matrix is not read: a press takes it prepared.
    PowerPanel p;
    p.x = StringGrid2->ColumnTexts();
    p.xWritten = StringGrid2->WrittenColumn();
    p.work = StringGrid3->ColumnTexts();
    p.iterations = ToStd(Edit3->text());
    p.lambda = ToStd(Edit2->text());
    p.control = ReadControl(Basic);
    return p;
}

void TForm22::WriteBasic(const PowerPanel& p) {
    StringGrid2->SetColumnTexts(p.x);
    StringGrid3->SetColumnTexts(p.work);
    WriteField(Edit2, p.lambda);
    WriteControl(Basic, p.control);
}

ShiftedPanel TForm22::ReadShifted() const {
    // Neither A nor B is read: a press takes A prepared and keeps B from the start of the run.
    ShiftedPanel p;
    p.x = StringGrid5->ColumnTexts();
    p.xWritten = StringGrid5->WrittenColumn();
    p.work = StringGrid6->ColumnTexts();
    p.shift = ToStd(Edit6->text());
    p.iterations = ToStd(Edit4->text());
    p.mu = ToStd(Edit5->text());
    p.m = ToStd(Edit8->text());
    p.zeroPending = zeroPending_;
    p.control = ReadControl(Shifted);
    return p;
}

void TForm22::WriteShifted(const ShiftedPanel& p) {
    StringGrid5->SetColumnTexts(p.x);
    StringGrid6->SetColumnTexts(p.work);
    WriteField(Edit5, p.mu);
    WriteField(Edit8, p.m);
    zeroPending_ = p.zeroPending;
    WriteControl(Shifted, p.control);
}

void TForm22::RunPress(Panel panel) {
    ActivatePanel(panel);
    // Up to 2³¹ − 1 iterations may be asked for at once: a long direct run shows its progress
    // and can be stopped, keeping the steps it made.
    LongRun longRun(this, QStringLiteral("Εκτέλεση επαναλήψεων..."), "PowerProgress");
    const KeepGoing keepGoing = [&longRun](double progress) { return longRun.KeepGoing(progress); };
    std::optional<Message> message;
    // The history follows the press however it ends, a fault included.
    PowerHistory& history = histories_[panel];
    struct Follow {
        TForm22* window;
        Panel panel;
        ~Follow() {
            const PowerHistory& h = window->histories_[panel];
            if (h.record.Empty())
                return;
            // Also while a fault unwinds: the history must never turn it into another.
            try {
                window->history_->Follow(h.record, h.newRun || window->historyPanel_ != panel,
                                         h.advice, h.ratio);
                window->historyPanel_ = panel;
            } catch (...) {
            }
        }
    } follow{this, panel};
    // What a step wrote before a fault stays written, as the panel shows it.
    if (panel == Basic) {
        PowerPanel p = ReadBasic();
        const std::shared_ptr<const PreparedMatrix> a = Prepared(Basic);
        try {
            message = PressPowerRun(p, *a, keepGoing, &history);
        } catch (...) {
            WriteBasic(p);
            throw;
        }
        WriteBasic(p);
    } else {
        ShiftedPanel p = ReadShifted();
        const std::shared_ptr<const PreparedMatrix> a = Prepared(Shifted);
        const int formations = shiftedB_.formations;
        auto write = [&] {
            WriteShifted(p);
            if (shiftedB_.formations != formations)
                ShowShiftedMatrix();
        };
        try {
            message = PressShiftedRun(p, *a, shiftedB_, keepGoing, &history);
        } catch (...) {
            write();
            throw;
        }
        write();
    }
    MarkRefusedEntries(panel, message.has_value());
    if (message)
        ShowMessage(*message);
}

void TForm22::MarkRefusedEntries(Panel panel, bool refused) {
    const PanelControls& c = panels_[panel];
    // A press that went on found every entry accepted; only a refusal needs the cells read.
    const std::shared_ptr<const PreparedMatrix> a = Prepared(panel);
    if (refused && !(a->filled && a->decimal))
        MarkRefusedCells(
            c.matrix, [](const std::string& text, bool) { return PowerMatrixEntryAccepted(text); });
    else
        ClearRefusedCells(c.matrix);
    if (refused)
        MarkRefusedCells(c.vector, PowerVectorEntryAccepted);
    else
        ClearRefusedCells(c.vector);
}

std::shared_ptr<const PreparedMatrix> TForm22::Prepared(Panel panel) {
    if (!prepared_[panel])
        prepared_[panel] =
            std::make_shared<const PreparedMatrix>(PrepareMatrix(panels_[panel].matrix->Texts()));
    return prepared_[panel];
}

void TForm22::ShowShiftedMatrix() {
    if (!shiftedTextsShown_)
        StringGrid7->SetTexts(StringGrid4->Texts());
    const TextColumn& diagonal = shiftedB_.diagonal;
    for (std::size_t i = 0; i < diagonal.size(); ++i) {
        const int cell = static_cast<int>(i) + 1;
        StringGrid7->SetText(cell, cell, FromStd(diagonal[i]));
    }
    // Set last: the writes above report themselves as changes.
    shiftedTextsShown_ = true;
}

void TForm22::Button2Click() {
    RunPress(Basic);
}

void TForm22::Button3Click() {
    RunPress(Shifted);
}

void TForm22::StepBoxClick(Panel panel) {
    const PanelControls& c = panels_[panel];
    RunControl control = ReadControl(panel);
    SetStepMode(control, c.stepBox->isChecked(), ToStd(c.iterations->text()));
    ActivatePanel(panel);
    WriteControl(panel, control);
}

void TForm22::CheckBox1Click() {
    StepBoxClick(Basic);
}

void TForm22::CheckBox2Click() {
    StepBoxClick(Shifted);
}

void TForm22::IterationsChange(Panel panel) {
    RunControl control = ReadControl(panel);
    IterationsEdited(control, ToStd(panels_[panel].iterations->text()));
    WriteControl(panel, control);
}

void TForm22::Edit3Change() {
    IterationsChange(Basic);
}

void TForm22::Edit4Change() {
    IterationsChange(Shifted);
}

void TForm22::Edit6Change() {
    Button3->setEnabled(true);
}

void TForm22::GridEdited(Panel panel) {
    ActivatePanel(panel);
    panels_[panel].run->setEnabled(true);
}

void TForm22::StringGrid1SetEditText() {
    GridEdited(Basic);
}

void TForm22::StringGrid2SetEditText(int row) {
    GridEdited(Basic);
    StringGrid3->SetText(row, 1, StringGrid2->Text(row, 1));
}

void TForm22::StringGrid4SetEditText() {
    GridEdited(Shifted);
}

void TForm22::StringGrid5SetEditText(int row) {
    GridEdited(Shifted);
    StringGrid6->SetText(row, 1, StringGrid5->Text(row, 1));
}

void TForm22::Button4Click() {
    ActivatePanel(Basic);
    // The shifted panel takes the dimension the basic panel was built with, so that the matrix
    // always fits it, whatever has been typed into the dimension field since.
    WriteField(Edit7, panels_[Basic].acceptedDimension);
    if (!DimensionStep(Shifted))
        return;
    Edit6->setText(Edit2->text());
    Edit6->setCursorPosition(0);
    StringGrid4->SetTexts(StringGrid1->Texts());
}

void TForm22::Button5Click() {
    ActivatePanel(Shifted);
    WriteField(Edit1, panels_[Shifted].acceptedDimension);
    if (!DimensionStep(Basic))
        return;
    StringGrid1->SetTexts(StringGrid4->Texts());
}

void TForm22::N2Click() {
    QPushButton* run = panels_[ActivePanel()].run;
    if (run->isEnabled())
        run->click();
}

void TForm22::N10Click() {
    const Panel panel = ActivePanel();
    QCheckBox* box = panels_[panel].stepBox;
    if (box->isEnabled()) {
        box->setChecked(!box->isChecked());
        StepBoxClick(panel);
    }
    SyncModeItem();
}

void TForm22::FormHide() {
    ResetPanel(Basic);
    ResetPanel(Shifted);
    WriteField(Edit1, {});
    WriteField(Edit7, {});
}

void TForm22::hideEvent(QHideEvent* event) {
    MethodWindow::hideEvent(event);
    if (!event->spontaneous())
        RunGuarded([this] { FormHide(); });
}

} // namespace nm
