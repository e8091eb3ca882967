// SPDX-License-Identifier: GPL-3.0-or-later
// The power-methods window: the basic power method and the shifted power method side by side.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/method_window.h"
#include "eigen/engine/power_methods.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nm {

class IterationHistoryWindow;
class MatrixGrid;

class TForm22 : public MethodWindow {
    Q_OBJECT
  public:
    TForm22();

    // The panels by their place: the basic method on the left, the shifted one on the right.
    enum Panel { Basic = 0, Shifted = 1 };

    // Handlers, named after control and event.
    void Button1Click(); // "Εντάξει" of the basic panel: its dimension
    void Button6Click(); // "Εντάξει" of the shifted panel
    void Button2Click(); // the basic run
    void Button3Click(); // the shifted run
    void Button4Click(); // "Αντιγραφή >>"
    void Button5Click(); // "<< Αντιγραφή"
    void CheckBox1Click();
    void CheckBox2Click();
    void Edit3Change(); // the basic iterations
    void Edit4Change(); // the shifted iterations
    void Edit6Change(); // the shift
    void StringGrid1SetEditText();
    void StringGrid2SetEditText(int row);
    void StringGrid4SetEditText();
    void StringGrid5SetEditText(int row);
    void N2Click();  // "Εκτέλεση": the active panel's run
    void N10Click(); // "Βηματική εκτέλεση": the active panel's step check box
    void FormHide();

    // The panel whose group box has the button-face colour; the menu and help act on it.
    Panel ActivePanel() const;
    // Marks a panel as the one in use: its colour, the step item of the menu as its check box
    // stands, and a fresh count unless a step run is in progress.
    void ActivatePanel(Panel panel);
    // Shows the window as the chapter menu opens it on one method: that panel marked as the one
    // in use and the focus in its dimension field; nothing typed is touched.
    void OpenOnPanel(Panel panel);
    // Empties a panel back to the state before its dimension step.
    void ResetPanel(Panel panel);

    // Steps made by the step run in progress in a panel; 0 when none is.
    int StepCounter(Panel panel) const { return panels_[panel].k; }
    // A zero normalisation factor met by the shifted panel's last step, to be reported next.
    bool ZeroPending() const { return zeroPending_; }

    QGroupBox* GroupBox5 = nullptr; // the basic panel
    QGroupBox* GroupBox6 = nullptr; // the shifted panel
    QLabel* Label1 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr; // hidden: the normalisation factor
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    MatrixGrid* StringGrid1 = nullptr; // A of the basic panel
    MatrixGrid* StringGrid2 = nullptr; // its eigenvector
    MatrixGrid* StringGrid3 = nullptr; // hidden: its work vector
    MatrixGrid* StringGrid4 = nullptr; // A of the shifted panel
    MatrixGrid* StringGrid5 = nullptr; // its eigenvector
    MatrixGrid* StringGrid6 = nullptr; // hidden: its work vector
    MatrixGrid* StringGrid7 = nullptr; // hidden: B = A − σI
    QAction* N2 = nullptr;
    QAction* N10 = nullptr;

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    struct PanelControls {
        QGroupBox* group = nullptr;
        QLineEdit* dimension = nullptr;
        QPushButton* accept = nullptr;
        QLineEdit* iterations = nullptr;
        QCheckBox* stepBox = nullptr;
        QLabel* matrixCaption = nullptr;
        MatrixGrid* matrix = nullptr;
        QPushButton* copy = nullptr;
        MatrixGrid* vector = nullptr;
        QLineEdit* estimate = nullptr;
        QPushButton* run = nullptr;
        MatrixGrid* work = nullptr;
        int k = 0;
        // The dimension text of the last accepted dimension step, which the copy buttons carry.
        std::string acceptedDimension;
    };

    void BuildPanel(Panel panel);
    void BuildMenu();
    QString HelpPage(const char* basicPage, const char* shiftedPage) const;

    bool DimensionStep(Panel panel);
    void StepBoxClick(Panel panel);
    void IterationsChange(Panel panel);
    void GridEdited(Panel panel);
    void RunPress(Panel panel);
    // After a press: the entries of the panel's matrix and vector a refused run refuses are
    // marked; a press that went on clears the marks.
    void MarkRefusedEntries(Panel panel, bool refused);

    // The run control as the panel's controls show it, and back.
    RunControl ReadControl(Panel panel) const;
    void WriteControl(Panel panel, const RunControl& control);
    PowerPanel ReadBasic() const;
    void WriteBasic(const PowerPanel& panel);
    ShiftedPanel ReadShifted() const;
    void WriteShifted(const ShiftedPanel& panel);

    // The step item of the menu as the active panel's check box stands.
    void SyncModeItem();
    // Enables or disables a control of a panel; a control that loses its focus hands it to the
    // panel's dimension field, so that the focus does not wander into the other panel.
    void SetEnabledInPanel(Panel panel, QWidget* control, bool enabled);

    // A panel's matrix as numbers, prepared from its texts at the first press after a change.
    // Shared, so that a press keeps what it started with should the grid change meanwhile.
    std::shared_ptr<const PreparedMatrix> Prepared(Panel panel);
    // Shows the B the last press formed in the hidden StringGrid7.
    void ShowShiftedMatrix();

    std::array<PanelControls, 2> panels_{};
    bool zeroPending_ = false;
    // Forgotten whenever a cell of the panel's matrix grid changes, by the student or the
    // program: a step at n = 1000 must not read a million texts that have not changed.
    std::array<std::shared_ptr<const PreparedMatrix>, 2> prepared_{};
    // B of the shifted panel's run in progress.
    ShiftedMatrix shiftedB_;
    // Whether StringGrid7 holds the shifted matrix's texts off the diagonal, so that showing a
    // new B writes its diagonal only.
    bool shiftedTextsShown_ = false;
    // The steps of each panel's last run, and the window showing the last run pressed.
    std::array<PowerHistory, 2> histories_{};
    IterationHistoryWindow* history_ = nullptr;
    int historyPanel_ = -1;

  public:
    IterationHistoryWindow* History() const { return history_; }
};

} // namespace nm
