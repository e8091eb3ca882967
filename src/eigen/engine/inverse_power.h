// SPDX-License-Identifier: GPL-3.0-or-later
// The inverse power method: checks, the step on a linear solver's answers, and the run control.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "eigen/engine/power_methods.h"

namespace nm {

// The run's dimension or iterations field left empty (capitals, unlike the other refusals).
inline constexpr Message kEmptyInverseField{"Μη Αποδεκτοί Χαρακτήρες.", kEigenErrorTitle,
                                            MessageIcon::Error};

// The linear solver the window drives (the direct-methods window in the program). Its own
// refusals are its to show; the engine only learns that it refused.
struct LinearSolver {
    // Copies A into the solver and factorises it by a direct Gauss run: true when the solver's
    // status reads "0" afterwards, so that its factors can be solved with.
    std::function<bool(const TextGrid& a)> factorise;
    // Writes the right-hand side and solves with the factors of the last factorisation: the n
    // solution texts, or nothing when the solver refused the right-hand side (a component in
    // exponent form fails its entry check). Its solution column then keeps what it held.
    std::function<std::optional<TextColumn>(const TextColumn& rhs)> solve;
};

// The inverse power window as its controls hold it, with what the solver's solution column
// holds. The window fills it before a call and writes it back after, also when the call throws.
struct InversePanel {
    std::string dimension;  // as typed
    std::string iterations; // as typed
    TextGrid a;             // the matrix as typed, n×n
    TextColumn x;           // the eigenvector grid, rows 1 … n
    std::string mu;         // the hidden reciprocal μ = m / x_p
    std::string lambda;     // the estimate λ = x_p / m
    TextColumn solution;    // the solver's solution column: emptied by each factorisation
    bool stepMode = false;  // the step check box is ticked
    bool runEnabled = true;
    std::string caption = kPowerRunCaption;
    int k = 0;
};

// The window after its dimension step with n: empty matrix cells, an all-ones vector, empty
// fields, the run enabled, step mode off, caption "Εκτέλεση".
InversePanel SizedInversePanel(const std::string& dimensionText, int n);

// The dimension step: empty, failing the power-method decimal check or not positive gives
// kRefusedCharacters; a text that passes the check but is no whole number ("2,5", "-") throws
// ConversionError. Any n ≥ 1 is accepted here; the solver has its own limits.
DimensionCheck CheckInverseDimension(const std::string& text);

// The run validation, in its order: an empty dimension or iterations field; either failing the
// decimal check or not positive as a whole number (ConversionError when it is none); a matrix
// cell empty or failing the check (one message however many); then the vector read as
// numbers, not text-checked (ConversionError for a text that is no number), all zero.
std::optional<Message> ValidateInverseRun(const InversePanel& panel);

// What one step met besides what it wrote into the panel.
struct InverseStepDetails {
    bool solverRefused = false; // y is the solution the solver held before
    int p = 0;                  // the row of m, counted from 0
};

// One step: solve A·y = x (y stays the previous solution when the solver refuses), p = the
// first row of largest |y_i|, m = y_p, μ = m / x_p, λ = x_p / m, x′ = y/m; every value through
// its text, written in that order. x_p = 0 throws FloatingPointError before λ is written.
InverseStepDetails InversePowerStep(const LinearSolver& solver, InversePanel& panel);

// A press of the run button (also by the menu, which presses it even while it is disabled):
// validation, then in step mode one step (factorising first when k is 0) or the end of the
// step run, in direct mode a factorisation and N steps, ending early at a step whose solve the
// solver refused (the steps after it would repeat it exactly, message included). No step is made
// or counted when the factorisation is refused. Faults are thrown with the panel as the step
// left it.
// With a history, the run's record is kept as the power methods keep theirs (PressPowerRun).
std::optional<Message> PressInverseRun(const LinearSolver& solver, InversePanel& panel,
                                       const KeepGoing& keepGoing = {},
                                       PowerHistory* history = nullptr);

// The check box ticked or unticked: the run enabled and the caption of the mode; k is kept.
void SetInverseStepMode(InversePanel& panel, bool ticked);
// The iterations field edited: the run enabled; in step mode the caption shows the new text.
void InverseIterationsEdited(InversePanel& panel);
// A matrix cell edited: the run enabled and restarted (k = 0), since the factors no longer fit.
void InverseMatrixEdited(InversePanel& panel);

} // namespace nm
