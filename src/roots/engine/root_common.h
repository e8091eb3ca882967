// What the four root-finding methods share: the evaluated function, the verdict and its texts.
#pragma once

#include <functional>
#include <optional>

namespace nm {

// The equation as the methods see it (f, or f' for Newton-Raphson). It may throw the
// conversion and floating-point errors of the coefficient texts and their arithmetic.
using RootFunction = std::function<double(double)>;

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

// Which bound the newest point replaced in a bracketing method; with a zero sign product
// neither moves and the bound fields keep their texts.
enum class BoundChange { Unchanged, Lower, Upper };

// One step of a bracketing method (bisection, regula falsi), as the window shows it.
struct BracketStep {
    // The start's sign condition f(A)*f(B) < 0 failed; nothing else is set.
    bool conditionFailed = false;
    double point = 0.0; // the new midpoint or chord point
    BoundChange change = BoundChange::Unchanged;
    double lower = 0.0; // the bounds after the step (valid when change != Unchanged)
    double upper = 0.0;
    int count = 0;                  // the count to show
    std::optional<Verdict> verdict; // empty: stepping goes on
};

// A whole bracketing run.
struct BracketRun {
    bool conditionFailed = false; // nothing else is set
    Verdict verdict = Verdict::Converges;
    double first = 0.0; // the first point
    double last = 0.0;  // the extracted root
    int count = 0;
    double lower = 0.0; // the final bounds
    double upper = 0.0;
};

} // namespace nm
