// SPDX-License-Identifier: GPL-3.0-or-later
// The one equation of the roots chapter: its coefficients, its ready state and its evaluation.
#include "roots/equation_model.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace nm {

namespace {

struct User {
    QWidget* window;
    bool needsDerivative;
};

// Every function below shares this through TheModel; entry stays null until an entry window
// registers.
struct Model {
    Equation equation;
    EquationEntry* entry = nullptr;
    std::vector<User> users;
};

// A function-local static: one model for the program, built on first use.
Model& TheModel() {
    static Model model;
    return model;
}

} // namespace

void SetEquationEntry(EquationEntry* entry) {
    TheModel().entry = entry;
}

EquationEntry* TheEquationEntry() {
    return TheModel().entry;
}

Equation& EditableEquation() {
    return TheModel().equation;
}

const Equation& CurrentEquation() {
    return TheModel().equation;
}

double EvaluateEquation(double x) {
    return TheModel().equation.Evaluate(x);
}

double EvaluateDerivative(double x) {
    return TheModel().equation.Derivative(x);
}

bool EquationReady() {
    const EquationEntry* entry = TheModel().entry;
    // Without a registered entry the equation is never ready.
    return entry && entry->NoticeFlagged();
}

void AddEquationUser(QWidget* window, bool needsDerivative) {
    // A window added twice is listed twice; RemoveEquationUser drops every listing of it.
    TheModel().users.push_back({window, needsDerivative});
}

void RemoveEquationUser(QWidget* window) {
    std::erase_if(TheModel().users, [window](const User& u) { return u.window == window; });
}

bool AnyEquationUserVisible() {
    const auto& users = TheModel().users;
    // Each listed window is dereferenced, so a window must be removed before it is destroyed.
    return std::any_of(users.begin(), users.end(),
                       [](const User& u) { return u.window->isVisible(); });
}

bool DerivativeUserVisible() {
    const auto& users = TheModel().users;
    // True only for a visible window that was added with needsDerivative set.
    return std::any_of(users.begin(), users.end(),
                       [](const User& u) { return u.needsDerivative && u.window->isVisible(); });
}

} // namespace nm
