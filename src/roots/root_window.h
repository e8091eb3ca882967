// SPDX-License-Identifier: GPL-3.0-or-later
// The shared base of the four root-finding windows (bisection, regula falsi, secant, Newton).
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/engine/run_record.h"
#include "common/method_window.h"
#include "roots/engine/root_results.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nm {

class IterationHistoryWindow;

// The texts in which the four windows differ; everything else of the common part is the same.
struct RootWindowSetup {
    const char* objectName;      // "Form3"
    QString caption;             // "Μέθοδος διχοτόμησης"
    QSize clientSize;            // 825 x 435
    const char* stepRadioName;   // "RadioButton3" in bisection, "RadioButton1" in the others
    const char* directRadioName; // "RadioButton4" in bisection, "RadioButton2" in the others
    QString modeGroupTitle; // "Τρόπος Επίλυσης" (regula falsi: "Τρόπος επίλυσης")
    QString startCaption;      // Button3: "Εκκίνηση μεθόδου " ...
    QString iterationsCaption; // Label14: "Αριθμός επαναλήψεων :" ...
    QString rootCaption;       // Label1: "Εξαγόμενη ρίζα:" ...
    QString graphCaption; // N3: "Γραφική παράσταση..." (secant: "...Παράσταση...")
    QString descriptionPage;                        // F1 help page
    QString usagePage;                              // Ctrl+F1 help page
    bool needsDerivative = false;                   // the method evaluates f' as well as f
    RunMethod historyMethod = RunMethod::Bisection; // the method its iteration history names
};

// A root-finding window. The base owns what the four windows have in common:
//
// - the group "Επιλογές" with the clear button Button2, the stopping condition (CheckBox1,
//   Label14, Edit10 for N; CheckBox2, Label15, Edit11 for ε), the confirmation Button1, the
//   start Button3 and the group of the two run-mode radio buttons with Button6 (next
//   iteration) and Button7 (stop) between them;
// - the group "Αποτελέσματα" with Edit2 (iterations), Edit3 (first point), Edit1 (root);
// - the menus "&Μέθοδος" (N2 equation entry, N3 graph, N7 efficiency, N8 back with the key
//   M, N4 exit) and "Βοήθεια" (N10 F1, N11 Ctrl+F1, N5 About);
// - the settings confirmation pattern, the start dispatch by run mode, stepping, stop, clear,
//   the enabled-state rules of settings changes, activation, hiding and the verdicts.
//
// A method adds its own controls in its constructor (into OptionsGroup() and ResultsGroup(),
// creating its edit fields with AddEdit so that the clear empties them in name order, and
// naming its settings fields with WatchSettingsField), then implements the hooks below.
class RootWindow : public MethodWindow {
    Q_OBJECT
  public:
    explicit RootWindow(const RootWindowSetup& setup, QWidget* parent = nullptr);
    ~RootWindow() override;

    // The handlers, public so that a graph window can perform them as clicks.
    void Button1Click(); // confirm the settings
    void Button2Click(); // clear every field and option
    void Button3Click(); // start: first step or whole run, by the run mode
    void Button6Click(); // next iteration
    void Button7Click(); // stop stepping
    void CheckBox1Click();
    void CheckBox2Click();
    void StepRadioClick();
    void DirectRadioClick();
    void Edit6Change(); // any change of a settings field
    void FormActivate();
    void FormHide();

    // The edit field EditN of this window (nullptr when the window has none).
    QLineEdit* Edit(int number) const;
    QRadioButton* StepRadio() const { return stepRadio_; }
    QRadioButton* DirectRadio() const { return directRadio_; }
    QAction* GraphItem() const { return N3; }
    // The buttons a graph enables and disables around the clicks it performs.
    QPushButton* ConfirmButton() const { return Button1; }
    QPushButton* StartButton() const { return Button3; }
    QPushButton* NextStepButton() const { return Button6; }

    // The iteration history of this window's runs, made when first asked for; the window owns
    // it. A start begins a new record, each iteration of a run or a step adds a row.
    IterationHistoryWindow* History();
    bool HistoryMade() const { return history_ != nullptr; }
    QAction* HistoryItem() const { return historyItem_; }
    // The rows of the last run, the figure of each iteration with them.
    const std::vector<RootHistoryRow>& HistoryRows() const { return historyRows_; }
    const RunRecord& HistoryRecord() const { return record_; }
    const std::vector<std::string>& HistoryAdvice() const { return advice_; }

  Q_SIGNALS:
    // A row of the history was selected: the graphs of this window draw what produced it.
    void IterationSelected(const nm::RootHistoryRow& row);
    // No row is selected any more, or a new run began.
    void IterationCleared();

  protected:
    // --- hooks of a method -------------------------------------------------------------
    // The fields the confirmation requires filled and numeric, in the order they are tested.
    virtual QList<QLineEdit*> SettingsFields() const = 0;
    // Tests made before the common confirmation; false stops it (the hook shows its message).
    virtual bool ConfirmPrecheck() { return true; }
    // A refusal of settings that are filled and numeric; reported with the common message.
    virtual bool RefusesSettings() const { return false; }
    // After a successful confirmation (Button3 enabled, Button1 disabled): the values shown.
    virtual void SettingsConfirmed() = 0;
    // Runs at every start before the run mode is looked at.
    virtual void BeforeStart() {}
    virtual void RunDirect() = 0;
    virtual void RunFirstStep() = 0;
    virtual void RunNextStep() = 0;
    // Whether a settings change also ends stepping (disables Button6 and Button7).
    virtual bool SettingsChangeEndsStepping() const { return true; }
    // The graph command N3.
    virtual void OpenGraph() = 0;

    // --- helpers for the methods -------------------------------------------------------
    QGroupBox* OptionsGroup() const { return optionsGroup_; }
    QGroupBox* ResultsGroup() const { return resultsGroup_; }
    // Creates the edit field EditN on parent; read-only fields read as results.
    QLineEdit* AddEdit(QWidget* parent, int number, const QRect& geometry, bool readOnly);
    // A label and a result field to its right, on one row of the results group.
    QLineEdit* AddResultRow(const char* labelName, const QString& caption, int editNumber, int x,
                            int y, int labelWidth, int editWidth = 170);
    // A change of this field's text counts as a settings change.
    void WatchSettingsField(QLineEdit* field);
    // The equation's value f(x) and derivative, as the engines take them.
    static RootFunction Function();
    static RootFunction Derivative();
    // The hooks of a whole run: firstPoint as the method wants it shown, and, for a run that
    // lasts, a progress box whose "Διακοπή" abandons the run while the program stays
    // responsive.
    RunObserver DirectRunObserver(PointShown firstPoint);
    // "Η μέθοδος (δεν) συγκλίνει!".
    static void ShowVerdict(Verdict verdict);
    // "Η συνθήκη πρέπει να ισχύει"; the graph item goes off, and the start too when asked.
    void ReportConditionFailure(bool disableStart);
    void EndStepping();
    void BeginStepping();
    void UncheckModes();
    // Adds the iteration a step made to the history (nothing when the step made none).
    void RecordStep(const std::optional<RootIteration>& iteration);

    void hideEvent(QHideEvent* event) override;

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button6;
    QPushButton* Button7;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QAction* N2;
    QAction* N3;
    QAction* N4;
    QAction* N5;
    QAction* N7;
    QAction* N8;
    QAction* N10;
    QAction* N11;

  private:
    // Whether the iteration limit in Edit10 is a whole number below 1.
    bool LimitRefused() const;
    // A new record, with the advice the settings give before the first iteration.
    void StartRecord();
    // False once the record takes no more rows of this run.
    bool RecordIteration(const RootIteration& iteration);
    void HistorySelectionChanged();

    QGroupBox* optionsGroup_;
    QGroupBox* resultsGroup_;
    QGroupBox* modeGroup_;
    QRadioButton* stepRadio_;
    QRadioButton* directRadio_;
    std::map<int, QLineEdit*> edits_; // by number, the order in which the clear empties them

    bool needsDerivative_;
    QAction* historyItem_ = nullptr;
    IterationHistoryWindow* history_ = nullptr; // a child: it lives as long as this window
    RunRecord record_;
    std::vector<RootHistoryRow> historyRows_;
    std::vector<std::string> advice_;
    // Rows stop being recorded past the cap or after a run jumped over repeating cycles.
    bool recordClosed_ = false;
    // A direct run hands its rows to an open history once, at its end.
    bool directRunning_ = false;
};

// Layout of the common part, for methods placing their own controls beside it.
inline constexpr int kOptionsTop = 4;
inline constexpr int kOptionsHeight = 252;
inline constexpr int kResultsTop = kOptionsTop + kOptionsHeight + 6;
inline constexpr int kResultRow0 = 30; // the three rows of the results group
inline constexpr int kResultRow1 = 66;
inline constexpr int kResultRow2 = 102;

} // namespace nm
