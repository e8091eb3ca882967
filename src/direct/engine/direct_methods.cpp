// SPDX-License-Identifier: GPL-3.0-or-later
// The direct methods' grids, checks, labels and captions, and the presses that drive a run.
#include "direct/engine/direct_methods.h"

#include <cmath>
#include <exception>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"
#include "direct/engine/direct_cells.h"

namespace nm {

// Builds and checks the direct methods' grids, makes the labels and captions they show, and drives
// a factorisation run one press at a time. PrepareRun must come first: it clears every result,
// seeds L and U with each method's starting values or symbolic labels, and returns a fresh
// FactorRun. StepPress makes one step per press and DirectPress makes all remaining steps; both
// share the run's step counter and its flags, complete the factorisation once the steps run out,
// and turn a caught NumericError into a fault that clears Inv(A) and x. UnfinishedRunRefusal reads
// the same flags to decide whether A·x = b may be solved.
TextGrid IdentityGrid(int n) {
    TextGrid grid = EmptyGrid(n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            grid[r][c] = r == c ? direct::kOneText : direct::kZeroText;
    return grid;
}

// The square grids start as empty n×n texts, b and x as n empty texts, and the hidden work grid as
// the identity the inverse is built from.
DirectGrids SizedGrids(int n) {
    DirectGrids g;
    g.a = g.l = g.u = g.inverse = EmptyGrid(n);
    g.b = g.x = TextColumn(static_cast<std::size_t>(n));
    g.work = IdentityGrid(n);
    return g;
}

// Only digits pass the first check, so a sign, a space or a decimal point gives kSizeRefused
// before any parsing; "12a" is refused, while a digit string outside the limits gives
// kSizeOutOfRange.
SizeCheck CheckSize(const std::string& text) {
    if (text.empty())
        return {0, kSizeRefused};
    for (char c : text)
        if (c < '0' || c > '9')
            return {0, kSizeRefused};
    const int n = ParseInt(text);
    if (n < kMinimumSize || n > kMaximumSize)
        return {0, kSizeOutOfRange};
    return {n, std::nullopt};
}

bool EntryTextCheck(const std::string& text) {
    return SignedDecimalCheck(text, kDirectMethodsEdges);
}

// An empty cell is never accepted; the program's own number form counts only in cells the program
// wrote itself.
bool MatrixEntryAccepted(const std::string& text, bool writtenByProgram) {
    if (text.empty())
        return false;
    return EntryTextCheck(text) || (writtenByProgram && OwnNumberForm(text));
}

bool MatrixComplete(const TextGrid& a, const WrittenCells& written) {
    for (std::size_t r = 0; r < a.size(); ++r)
        for (std::size_t c = 0; c < a[r].size(); ++c)
            if (!MatrixEntryAccepted(a[r][c], WrittenByProgram(written, r, c)))
                return false;
    return true;
}

// written may be shorter than b; a row without a flag is judged as typed by the student.
bool ColumnComplete(const TextColumn& b, const std::vector<bool>& written) {
    for (std::size_t i = 0; i < b.size(); ++i)
        if (!MatrixEntryAccepted(b[i], i < written.size() && written[i]))
            return false;
    return true;
}

// Texts are compared, not values, so "1" against "1.0" makes the matrix count as not symmetric.
bool SymmetricTexts(const TextGrid& a) {
    const int n = static_cast<int>(a.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (a[i][j] != a[j][i])
                return false;
    return true;
}

// Checks column-wise diagonal dominance, then that every entry two or more places off the diagonal
// is zero. For n = 3: |a00| > |a10|, |a22| > |a12| and |a01| + |a21| ≤ |a11|. A matrix smaller
// than 2 or with an unaccepted cell fails at once.
bool TridiagonalTest(const TextGrid& a, const WrittenCells& written) {
    const int n = static_cast<int>(a.size());
    if (n < 2 || !MatrixComplete(a, written))
        return false;
    auto magnitude = [&a](int r, int c) { return std::fabs(direct::Value(a, r, c)); };
    if (!(magnitude(0, 0) > magnitude(1, 0)) ||
        !(magnitude(n - 1, n - 1) > magnitude(n - 2, n - 1)))
        return false;
    for (int j = 1; j < n - 1; ++j)
        if (!(CheckedAdd(magnitude(j - 1, j), magnitude(j + 1, j)) <= magnitude(j, j)))
            return false;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (std::abs(r - c) >= 2 && direct::Value(a, r, c) != 0.0)
                return false;
    return true;
}

std::string EntryLabel(char factor, int row, int column) {
    return std::string(1, factor) + " (" + std::to_string(row) + " , " + std::to_string(column) +
           ")";
}

std::string DeltaLabel(int i) {
    return "δ" + std::to_string(i);
}
std::string GammaLabel(int i) {
    return "γ" + std::to_string(i);
}
std::string EpsilonLabel(int i) {
    return "ε" + std::to_string(i);
}

std::string CellTitle(ShownGrid grid, int row, int column) {
    const std::string place = std::to_string(row) + " , " + std::to_string(column) + ")";
    switch (grid) {
    case ShownGrid::L:
        return "L (" + place;
    case ShownGrid::U:
        return "U (" + place;
    case ShownGrid::X:
        return "X (" + place;
    case ShownGrid::Inverse:
        return "Inv(A) (" + place + "      ";
    }
    return place;
}

// StepCaption(2, 5) gives "2/5 Επόμενο ->".
std::string StepCaption(int done, int total) {
    return std::to_string(done) + "/" + std::to_string(total) + " Επόμενο ->";
}

// Gauss eliminates below n − 1 pivots, so n = 4 takes 3 presses; the tridiagonal method computes
// all of its factors in a single step.
int StepCount(DirectMethod method, int n) {
    switch (method) {
    case DirectMethod::Gauss:
        return n - 1;
    case DirectMethod::Doolittle:
    case DirectMethod::Cholesky:
        return n;
    case DirectMethod::Tridiagonal:
        return 1;
    }
    return 0;
}

// b, x, Inv(A) and the determinant are cleared for every method, so they must be entered or
// computed again after a method is chosen.
FactorRun PrepareRun(DirectMethod method, DirectGrids& g) {
    const int n = g.Size();
    g.determinant.clear();
    g.b = g.x = TextColumn(static_cast<std::size_t>(n));
    g.inverse = EmptyGrid(n);
    g.l = g.u = EmptyGrid(n);
    switch (method) {
    case DirectMethod::Gauss:
        g.u = g.a;
        g.l = IdentityGrid(n);
        g.work = IdentityGrid(n);
        break;
    // For n = 2 this gives L = [1, 0; "L (2 , 1)", 1] and U = ["U (1 , 1)", "U (1 , 2)"; 0, "U (2
    // , 2)"].
    case DirectMethod::Doolittle:
        g.work = IdentityGrid(n);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                if (r > c) {
                    g.l[r][c] = EntryLabel('L', r + 1, c + 1);
                    g.u[r][c] = direct::kZeroText;
                } else if (r == c) {
                    g.l[r][c] = direct::kOneText;
                    g.u[r][c] = EntryLabel('U', r + 1, c + 1);
                } else {
                    g.u[r][c] = EntryLabel('U', r + 1, c + 1);
                    g.l[r][c] = direct::kZeroText;
                }
            }
        break;
    case DirectMethod::Cholesky:
        g.work = IdentityGrid(n);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                g.l[r][c] = r >= c ? EntryLabel('L', r + 1, c + 1) : "0";
        // U = Lᵀ shows the transposed labels: L (c , r) above the diagonal.
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                g.u[r][c] = g.l[c][r];
        break;
    // For n = 3, row 2 shows γ2 at L(1,0), δ2 at L(1,1), 1 at U(1,1) and ε2 at U(1,2); the work
    // grid is left as it was.
    case DirectMethod::Tridiagonal:
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                g.l[r][c] = direct::kZeroText;
                g.u[r][c] = direct::kZeroText;
                if (r == c) {
                    g.l[r][c] = DeltaLabel(r + 1);
                    g.u[r][c] = direct::kOneText;
                } else if (r == c + 1) {
                    g.l[r][c] = GammaLabel(r + 1);
                } else if (c == r + 1) {
                    g.u[r][c] = EpsilonLabel(r + 1);
                }
            }
        break;
    }
    return FactorRun{.method = method};
}

namespace {

StepOutcome PerformStep(FactorRun& run, DirectGrids& g) {
    // The step counts as made before it runs, as the press counter does: after a fault the
    // next press goes on with the following step.
    const int k = run.nextStep++;
    StepOutcome outcome;
    switch (run.method) {
    case DirectMethod::Gauss:
        outcome = GaussStep(k, run.zeroPivotMet, g);
        break;
    case DirectMethod::Doolittle:
        outcome = DoolittleStep(k, g);
        break;
    case DirectMethod::Cholesky:
        outcome = CholeskyStep(k, g);
        break;
    // TridiagonalFactors returns nothing, so the outcome stays default: no message, no zero pivot,
    // no end.
    case DirectMethod::Tridiagonal:
        TridiagonalFactors(g);
        break;
    }
    if (outcome.zeroPivot)
        run.zeroPivotMet = true;
    if (outcome.ended)
        run.ended = true;
    return outcome;
}

// The step's message and zero pivot are recorded before its fault is rethrown, so the press still
// reports them when the caller catches the fault.
void Note(PressOutcome& press, const StepOutcome& step) {
    if (step.message)
        press.messages.push_back(*step.message);
    if (step.zeroPivot)
        press.zeroPivot = true;
    if (step.fault)
        std::rethrow_exception(step.fault);
}

void Complete(PressOutcome& press, FactorRun& run, DirectGrids& g) {
    press.finished = true;
    const CompletionOutcome completion = CompleteFactorisation(run.method, g);
    run.completed = true;
    if (completion.message)
        press.messages.push_back(*completion.message);
    press.zeroDeterminant = completion.zeroDeterminant;
}

// Reads the exception being handled, so it is only called inside a catch block; L and U keep the
// state they reached.
void NoteFault(PressOutcome& press, FactorRun& run, DirectGrids& g) {
    press.fault = std::current_exception();
    run.faultMet = true;
    g.inverse = EmptyGrid(g.Size());
    g.x = TextColumn(static_cast<std::size_t>(g.Size()));
}

} // namespace

PressOutcome StepPress(FactorRun& run, DirectGrids& g) {
    PressOutcome press;
    try {
        // A press on a run whose steps are all made returns an empty outcome and changes nothing.
        if (run.Finished(g.Size()))
            return press;
        Note(press, PerformStep(run, g));
        // Only an ended factorisation stops a step run early; Gauss goes on past a zero pivot
        // and lets the zero on the diagonal of U speak through the determinant.
        if (!run.ended && run.Finished(g.Size()))
            Complete(press, run, g);
    } catch (const NumericError&) {
        NoteFault(press, run, g);
    }
    return press;
}

PressOutcome DirectPress(FactorRun& run, DirectGrids& g) {
    PressOutcome press;
    try {
        // The loop starts from nextStep, so after some step presses only the remaining steps run.
        while (!run.Finished(g.Size()))
            Note(press, PerformStep(run, g));
        // Unlike a step run, a zero pivot met here stops the completion.
        if (!run.ended && !run.zeroPivotMet)
            Complete(press, run, g);
    } catch (const NumericError&) {
        NoteFault(press, run, g);
    }
    return press;
}

// Solving is allowed only after a completed run without a fault; a zero pivot without a fault
// gives kSolveImpossible, and any other case gives kSolveUnfinished.
std::optional<Message> UnfinishedRunRefusal(const FactorRun& run) {
    if (run.completed && !run.faultMet)
        return std::nullopt;
    if (run.zeroPivotMet && !run.faultMet)
        return kSolveImpossible;
    return kSolveUnfinished;
}

} // namespace nm
