// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton divided-difference interpolation window: the table of differences, the
// coefficients α, the polynomial in powers of x, its value at a typed x, points added later,
// and its graph.
#pragma once

#include <array>

#include "fitting/engine/signed_terms.h"
#include "fitting/point_entry_window.h"
#include "fitting/polynomial_graph_window.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nm {

class StringGrid;

class TForm19 : public PointEntryWindow, public PolynomialSource {
    Q_OBJECT
  public:
    TForm19();

    // The count's "Εντάξει": the whole window emptied, then the rows of the count opened.
    void Button2Click();
    // "Εκτέλεση": the checks, the table of differences, α and the polynomial. A count that is no
    // digit from 2 to 8 makes it do nothing at all.
    void Button7Click();
    void N2Click();
    // The evaluation group's "Εντάξει": the value of the last polynomial at the typed x.
    void Button1Click();
    // "Προστιθέμενα σημεία": the count grows by the typed number; the rows typed so far stay.
    void Button3Click();
    // A cell of the table shown whole in a message.
    void StringGrid1SelectCell(int row, int column);
    // A new graph window of the polynomial.
    void N13Click();
    void FormHide() override;
    void FormActivate();

    // α_p is Edit(17+p).
    QLineEdit* Alpha(int p) const { return alpha_[static_cast<std::size_t>(p)]; }
    // The final list of the last run; empty when there is none.
    const TermList& Polynomial() const override { return polynomial_; }
    QAction* GraphCommand() const override { return N13; }
    // Whether a count has been accepted since the window was made: later additions then keep
    // the rows typed so far.
    bool KeepsRows() const { return keepRows_; }

    QGroupBox* GroupBox1 = nullptr; // the evaluation group
    QGroupBox* GroupBox2 = nullptr; // the count
    QGroupBox* GroupBox3 = nullptr; // the added points
    QLabel* Label3 = nullptr;       // "α"
    QLabel* Label4 = nullptr;       // "Πίνακας διαφορών"
    QLabel* Label5 = nullptr;       // "P(x) = "
    QLabel* Label6 = nullptr;       // "X = "
    QLabel* Label7 = nullptr;       // "P(x) = " of the evaluation
    QLabel* PolynomialView = nullptr;
    StringGrid* StringGrid1 = nullptr;
    QLineEdit* Edit26 = nullptr;
    QLineEdit* Edit27 = nullptr;
    QLineEdit* Edit28 = nullptr;
    QLineEdit* Edit29 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button7 = nullptr;
    QAction* N2 = nullptr;
    QAction* N13 = nullptr;

  private:
    void BuildControls();
    void BuildMenu();
    // Every field but the count emptied, the evaluation closed, the table shrunk, the
    // polynomial forgotten.
    void FullReset();
    // Rows below n shown and enabled, the others hidden and disabled; texts stay.
    void ShowRows(int n);

    std::array<QLineEdit*, kMaxPoints> alpha_{};
    TermList polynomial_;
    bool keepRows_ = false;
};

} // namespace nm
