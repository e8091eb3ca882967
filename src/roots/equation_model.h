// SPDX-License-Identifier: GPL-3.0-or-later
// The one equation of the roots chapter: its coefficients, its ready state and its evaluation.
#pragma once

#include <QString>

#include "roots/engine/equation.h"

class QWidget;

namespace nm {

// What the root-finding windows may ask of the window where the equation is typed. The entry
// window registers itself at creation; the root windows reach it only through this, so that
// neither kind of window includes the other.
class EquationEntry {
  public:
    virtual ~EquationEntry() = default;
    // Shows the entry window on top of the window that asked.
    virtual void OpenEntry() = 0;
    // The ready notice's own visibility flag, set even while the entry window is hidden.
    virtual bool NoticeFlagged() const = 0;
    // Whether the trigonometric formula is on show (the trigonometric type is applied).
    virtual bool HoldsTrigonometric() const = 0;
    // The text of the order field, as typed (applied or not).
    virtual QString OrderText() const = 0;
    // Whether the α0 row is flagged visible.
    virtual bool FirstRowShown() const = 0;
    // Locks the trigonometric entry against typing and withdraws the ready notice.
    virtual void LockTrigonometricEntry() = 0;
};

void SetEquationEntry(EquationEntry* entry);
// The registered entry window, or null before it exists.
EquationEntry* TheEquationEntry();

// The equation in force, kept in step with the entry window's fields so that an evaluation never
// has to read a widget (a graph evaluates it millions of times). Only the entry window changes it.
Equation& EditableEquation();
const Equation& CurrentEquation();

// f(x) of the equation in force; throws the conversion error of an unconvertible coefficient,
// and refuses an evaluation while no type has ever been applied.
double EvaluateEquation(double x);
// f'(x) of the polynomial in force (orders 2 to 7).
double EvaluateDerivative(double x);
// Whether the equation is ready: the entry window's notice is flagged visible.
bool EquationReady();

// The windows that evaluate the equation. The entry window behaves differently while one of them
// is on screen, and differently again while it is one that needs the derivative.
void AddEquationUser(QWidget* window, bool needsDerivative);
void RemoveEquationUser(QWidget* window);
bool AnyEquationUserVisible();
bool DerivativeUserVisible();

} // namespace nm
