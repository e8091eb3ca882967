// SPDX-License-Identifier: GPL-3.0-or-later
// What the four root-finding methods report: the evaluated function, the verdicts and their
// texts, the run observer, and the step and run results of the bracketing methods.
#pragma once

#include <exception>
#include <functional>
#include <optional>

#include "roots/engine/root_iteration.h"

namespace nm {

enum class Verdict { Converges, DoesNotConverge };

// Message texts the windows show for the outcomes the engines report.
inline constexpr const char* kConvergesText = "Η μέθοδος συγκλίνει!";
inline constexpr const char* kDoesNotConvergeText = "Η μέθοδος δεν συγκλίνει!";
inline constexpr const char* kVerdictTitle = "Αποτελέσματα μεθόδου";
inline constexpr const char* kConditionText = "Η συνθήκη πρέπει να ισχύει";
inline constexpr const char* kConditionTitle = "Σφάλμα!";

inline const char* VerdictText(Verdict verdict) {
    return verdict == Verdict::Converges ? kConvergesText : kDoesNotConvergeText;
}

// A run that reached its iteration limit does not converge, even when its last difference
// was already below the accuracy.
inline Verdict VerdictAt(int count, int limit) {
    return count == limit ? Verdict::DoesNotConverge : Verdict::Converges;
}

// Called with a point as soon as it exists. The window shows it at once, so that it stays
// shown when a later operation of the same press fails.
using PointShown = std::function<void(double point)>;

// What a window may hook into a whole run.
struct RunObserver {
    // The first point, which the window shows before the run goes on.
    PointShown firstPoint;
    // Asked now and then with the count reached so far; returning false abandons the run (its
    // result then says so and holds nothing else). A window uses it to stay responsive and
    // cancellable through a run with a very large iteration limit.
    std::function<bool(int count)> keepGoing;
    // Each iteration as it is computed, for the iteration history.
    IterationSeen iteration;
};

// Which bound the newest point replaced in a bracketing method; with a zero sign product
// neither moves and the bound fields keep their texts.
enum class BoundChange { Unchanged, Lower, Upper };

// One step of a bracketing method (bisection, regula falsi), as the window shows it.
struct BracketStep {
    // The start's sign condition f(A)*f(B) < 0 failed; nothing else is set.
    bool conditionFailed = false;
    double point = 0.0; // the new midpoint or chord point
    BoundChange change = BoundChange::Unchanged;
    double lower = 0.0; // the bounds after the step (to show when change != Unchanged)
    double upper = 0.0;
    int count = 0;                  // the count to show
    std::optional<Verdict> verdict; // empty: stepping goes on (or the fault below)
    // A fault of the stopping test, which comes after the fields above are written: the window
    // writes them, then raises it.
    std::exception_ptr fault;
    // The iteration this step made; empty when it made none.
    std::optional<RootIteration> iteration;
};

// A whole bracketing run.
struct BracketRun {
    bool conditionFailed = false; // nothing else is set
    bool abandoned = false;       // the observer stopped the run; nothing else is set
    Verdict verdict = Verdict::Converges;
    double first = 0.0; // the first point
    double last = 0.0;  // the extracted root
    int count = 0;
    double lower = 0.0; // the final bounds
    double upper = 0.0;
};

} // namespace nm
