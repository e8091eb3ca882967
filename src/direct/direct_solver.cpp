// SPDX-License-Identifier: GPL-3.0-or-later
// The direct-methods window as another window's linear solver, acting on its own controls.
#include "direct/direct_solver.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/matrix_grid.h"
#include "common/numeric_field.h"
#include "direct/direct_window.h"
#include "direct/direct_windows.h"

namespace nm {
namespace {

// The direct-methods window's own settings, put back once another method has used it: a student
// may have left step mode or pivoting set there, which a factorisation asked from outside must
// not follow and should not undo.
class KeptSolverSettings {
  public:
    explicit KeptSolverSettings(TForm20* solver)
        : solver_(solver), stepChecked_(solver->CheckBox2->isChecked()),
          stepEnabled_(solver->CheckBox2->isEnabled()), stepItemEnabled_(solver->N15->isEnabled()),
          pivotChecked_(solver->CheckBox1->isChecked()),
          pivotEnabled_(solver->CheckBox1->isEnabled()),
          pivotItemEnabled_(solver->Pivoting1->isEnabled()) {
        // A step run of the solver's own does not survive the factorisation; its step mode
        // opens again, as at the end of a run.
        if (solver->PressCounter() != 0)
            stepEnabled_ = stepItemEnabled_ = true;
    }
    ~KeptSolverSettings() {
        // The boxes' own handlers set the menu marks and the run caption to match.
        solver_->CheckBox2->setChecked(stepChecked_);
        solver_->CheckBox2Click();
        solver_->CheckBox2->setEnabled(stepEnabled_);
        solver_->N15->setEnabled(stepItemEnabled_);
        solver_->CheckBox1->setChecked(pivotChecked_);
        solver_->CheckBox1Click();
        solver_->CheckBox1->setEnabled(pivotEnabled_);
        solver_->Pivoting1->setEnabled(pivotItemEnabled_);
    }
    KeptSolverSettings(const KeptSolverSettings&) = delete;
    KeptSolverSettings& operator=(const KeptSolverSettings&) = delete;

  private:
    TForm20* solver_;
    bool stepChecked_;
    bool stepEnabled_;
    bool stepItemEnabled_;
    bool pivotChecked_;
    bool pivotEnabled_;
    bool pivotItemEnabled_;
};

class DirectWindowSolver final : public DirectSolver {
  public:
    void TakeSize(const QString& sizeText) override {
        W()->Edit1->setText(sizeText);
        W()->Button1Click();
        W()->RadioButton1->setChecked(true);
    }

    void TakeMatrixCell(int row, int column, const QString& text) override {
        W()->Edit3->setText(QString::fromUtf8(kStatusClear));
        W()->StringGrid1->SetText(row, column, text);
    }

    void TakeRightHandSideEntry(int row, const QString& text) override {
        W()->StringGrid4->SetText(row, 1, text);
    }

    bool Factorise(const TextGrid& a) override {
        const int n = static_cast<int>(a.size());
        const KeptSolverSettings kept(W());
        // A solver that holds another size (it refused this one, or it was opened and cleared
        // since) or is in the middle of a step run of its own starts again from its size step.
        if (W()->Size() != n || W()->PressCounter() != 0) {
            W()->Edit1->setText(FormatCount(n));
            W()->Button1Click();
            if (W()->Size() != n)
                return false;
        }
        // A complete factorisation by Gauss, without pivoting, in one press.
        W()->CheckBox2->setChecked(false);
        W()->N15->setChecked(false);
        W()->CheckBox1->setChecked(false);
        W()->Pivoting1->setChecked(false);
        W()->RadioButton1->setChecked(true);
        W()->StringGrid1->SetTexts(a);
        W()->Button2Click();
        // The solver refuses a matrix its own entry check fails (a lone "-" passes the caller's)
        // with a message but no status code; its factors are then not this matrix's.
        return W()->Edit3->text() == QString::fromUtf8(kStatusClear) && MatrixComplete(a);
    }

    std::optional<TextColumn> Solve(const TextColumn& rhs) override {
        W()->StringGrid4->SetColumnTexts(rhs);
        W()->Button3Click();
        // The solver refuses a right-hand side its entry check fails with its message, leaving
        // its solution column as it was; what the program wrote in its own number form (a
        // component in exponent form) reads back.
        if (!ColumnComplete(rhs, std::vector<bool>(rhs.size(), true)))
            return std::nullopt;
        return W()->StringGrid5->ColumnTexts();
    }

    TextColumn Solution() const override { return W()->StringGrid5->ColumnTexts(); }

  private:
    // The window of the window set in force, looked up on every use.
    static TForm20* W() { return Form20; }
};

} // namespace

DirectSolver* TheDirectSolver() {
    static DirectWindowSolver solver;
    return Form20 == nullptr ? nullptr : &solver;
}

} // namespace nm
