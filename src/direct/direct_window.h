// SPDX-License-Identifier: GPL-3.0-or-later
// The direct methods window: size, matrix, method, run by steps or at once, |A|, Inv(A), A·x = b.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "common/method_window.h"
#include "direct/engine/direct_methods.h"
#include "direct/pivoting_window.h"
#include "direct/tridiagonal_notice_window.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QHideEvent;

namespace nm {

class MatrixGrid;

class TForm20 : public MethodWindow, public PivotingOwner, public TridiagonalNoticeOwner {
    Q_OBJECT
  public:
    TForm20();

    // Handlers, named after control and event.
    void FormShow();
    void Button1Click();           // the size step
    void StringGrid1SetEditText(); // the student changed a cell of A
    void StringGrid1Click();       // a click in A: the notice may come again
    void StringGrid1Enter();       // the focus enters A: pivoting may be applied again
    void RadioButton1Click();      // Gauss
    void RadioButton2Click();      // Doolittle
    void RadioButton3Click();      // Cholesky
    void RadioButton4Click();      // tridiagonal
    void CheckBox1Click();         // pivoting
    void CheckBox2Click();         // step mode
    void Button2Click();           // the run (also N2, F5, while Button2 is disabled)
    void Button3Click();           // solve A·x = b
    void Button4Click();           // L and U as fractions
    void N7Click();                // solve from the menu
    void N15Click();               // step mode from the menu
    void Pivoting1Click();         // pivoting from the menu
    void CellInspection(ShownGrid grid, int row, int column);
    // The pivot window's "Εντάξει": A := A', U := A', L := P; the method is to be chosen again.
    void TakePivotedMatrix(const TextGrid& exchanged, const TextGrid& permutation) override;
    // The tridiagonal notice's "OK".
    void OfferTridiagonalMethod() override;

    // The confirmed size, 0 before the first size step.
    int Size() const { return n_; }
    // Presses of the run in progress; 0 when none is in progress.
    int PressCounter() const { return pressCounter_; }
    // The chosen method, by the checked radio button.
    std::optional<DirectMethod> ChosenMethod() const;

    // Partial pivoting applied and Gauss not chosen since, nor the matrix entered.
    bool pivotApplied = false;
    // The tridiagonal notice has been shown for the matrix as it stands.
    bool noticeShown = false;
    // L and U show fractions; their decimal values are kept in the saved factors.
    bool fractionsShown = false;

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    MatrixGrid* StringGrid1 = nullptr; // A
    MatrixGrid* StringGrid2 = nullptr; // L
    MatrixGrid* StringGrid3 = nullptr; // U
    MatrixGrid* StringGrid4 = nullptr; // b
    MatrixGrid* StringGrid5 = nullptr; // x
    MatrixGrid* StringGrid6 = nullptr; // Inv(A)
    MatrixGrid* StringGrid7 = nullptr; // hidden identity, the inverse's work grid
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N5 = nullptr;
    QAction* N7 = nullptr;
    QAction* N9 = nullptr;
    QAction* N10 = nullptr;
    QAction* N11 = nullptr;
    QAction* N15 = nullptr;
    QAction* Pivoting1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    QString MethodPage() const;
    // The grids whose cells show in a box when selected, with the name their titles use.
    std::array<std::pair<MatrixGrid*, ShownGrid>, 4> InspectedGrids() const;
    QString UsagePage() const;

    // The grids as the engine reads them, and back.
    DirectGrids ReadGrids() const;
    void WriteGrids(const DirectGrids& g);
    void WriteFactors(const DirectGrids& g);

    // A method chosen: prepares its run and shows L and U in their first state.
    void PrepareChosenRun(DirectMethod method);
    void ChooseFactorisation(DirectMethod method);
    // The messages of a press in order, its status codes, then its fault.
    void ReportPress(const PressOutcome& outcome);
    void SetStepMode(bool on);
    void UpdateRunCaption();
    void UncheckMethods();
    void SetSolveEnabled(bool enabled);
    // Disables the run button without letting the focus fall into a grid on its own.
    void DisableRunButton();

    int n_ = 0;
    int pressCounter_ = 0;
    FactorRun run_;
    FractionState savedFactors_;
    bool placed_ = false;
};

} // namespace nm
