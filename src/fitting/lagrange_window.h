// SPDX-License-Identifier: GPL-3.0-or-later
// The Lagrange interpolation window: the polynomial through 2 to 8 points in powers of x, its
// value at a typed x, and its graph.
#pragma once

#include "fitting/engine/signed_terms.h"
#include "fitting/point_rows_window.h"
#include "fitting/polynomial_graph_window.h"

namespace nm {

class TForm18 : public PointRowsWindow, public PolynomialSource {
    Q_OBJECT
  public:
    TForm18();

    // The count's "Εντάξει": opens the rows of the count, emptied.
    void BitBtn1Click();
    // "Εκτέλεση": the checks, then the polynomial into "P(x) =".
    void Button1Click();
    void N2Click();
    // The evaluation group's "Εντάξει": the value of the last polynomial at the typed x.
    void Button3Click();
    // "Εκκαθάριση κελιών": the points and the results, and the polynomial they came from.
    void Button2Click() override;
    // A new graph window of the polynomial.
    void N12Click();
    void FormShow() override;
    void FormActivate();

    // The final list of the last run; empty when there is none.
    const TermList& Polynomial() const override { return polynomial_; }
    QAction* GraphCommand() const override { return N12; }

    QLabel* Label4 = nullptr; // "P(x) ="
    QLineEdit* Edit26 = nullptr;
    QLabel* PolynomialView = nullptr;
    QGroupBox* GroupBox4 = nullptr; // the evaluation group
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Edit28 = nullptr;
    QLineEdit* Edit29 = nullptr;
    QPushButton* Button3 = nullptr;
    QAction* N12 = nullptr;

  private:
    // The polynomial and what was drawn from it go together.
    void ForgetPolynomial();

    TermList polynomial_;
};

} // namespace nm
