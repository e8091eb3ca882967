// SPDX-License-Identifier: GPL-3.0-or-later
// One iteration of a root finder as data: the iterate, what produced it, and its history row.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nm {

// The equation as the methods see it (f, or f' for Newton-Raphson). It may throw the
// conversion and floating-point errors of the coefficient texts and their arithmetic.
using RootFunction = std::function<double(double)>;

// What an iterate was taken from, for a graph to draw beside it.
enum class IterationFigure {
    Start,   // the value the first iterate is compared with (A, X0): nothing produced it
    Bracket, // the midpoint of the interval [from, to] (bisection)
    Chord,   // where the chord through from and to meets the axis (regula falsi, secant)
    Tangent, // where the tangent at from meets the axis (Newton-Raphson)
};

// One iteration as the engine computed it, for a direct run and a step alike.
struct RootIteration {
    int count = 0;      // the iteration count the window shows with it, 0 for the start
    double point = 0.0; // the new iterate x_n
    IterationFigure figure = IterationFigure::Bracket;
    double from = 0.0; // see IterationFigure; for a tangent, x_(n-1)
    double to = 0.0;   // for a tangent, equal to from
};

// Called by a whole run with each iteration it computes, until it returns false: a run of
// millions of iterations then pays nothing more for a history that keeps no more rows. A run
// that jumps over whole cycles of a repeating state does not report the iterations it jumps
// over (its counts then leave a gap).
using IterationSeen = std::function<bool(const RootIteration&)>;

// A row of the iteration history: the iterate's text exactly as the root field shows it, f at
// the iterate, and f at the points the figure is drawn through. A value f cannot give (a fault
// or a non-finite value) is empty: recording a row never fails and never stops a run.
struct RootHistoryRow {
    RootIteration iteration;
    std::string text;
    std::optional<double> value;     // f(x_n)
    std::optional<double> fromValue; // f(from)
    std::optional<double> toValue;   // f(to)
};

RootHistoryRow MakeRootHistoryRow(const RootIteration& iteration, const RootFunction& f);

// Row 0 of a history: the value each method compares its first iterate with in its stopping
// test (A in the bracketing methods, X0 in the secant and Newton-Raphson), so that e1 is the
// change that test measures.
RootIteration StartIteration(double start);

// The rows a history keeps of one run. A run with a limit of millions of iterations that does
// not converge would otherwise fill the memory with rows no one reads.
inline constexpr int kMostRecordedIterations = 100000;

// Advice before the first iteration, never stopping a run. Bracketing methods and the secant
// start from a sign change between a and b: whether f changes sign there, and what sampling
// inside finds. Newton-Raphson: whether f'(X0) is near zero. A fault of f gives no line for it.
std::vector<std::string> SignChangeAdvice(const RootFunction& f, double a, double b);
std::vector<std::string> TangentAdvice(const RootFunction& f, const RootFunction& derivative,
                                       double x0);

} // namespace nm
