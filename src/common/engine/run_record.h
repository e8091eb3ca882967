// SPDX-License-Identifier: GPL-3.0-or-later
// The iteration history of a run: one row per iteration, and how fast the run converges.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nm {

// The iterative methods whose runs are recorded.
enum class RunMethod {
    Bisection,
    RegulaFalsi,
    Secant,
    NewtonRaphson,
    Jacobi,
    GaussSeidel,
    Power,
    ShiftedPower,
    InversePower,
    Romberg,
    RecursiveTrapezoid,
    Richardson,
};

// What the optional value column of a history holds.
enum class ValueColumn {
    None,
    FunctionValue,      // f(x_n), root finders
    Residual,           // ||A·x - b|| in the maximum norm, Jacobi and Gauss-Seidel
    EigenvalueEstimate, // the power methods
};

// One iteration as the student saw it. The changes are empty where they do not exist (the first
// row) or cannot be told (an infinite or undefined iterate).
struct IterationRow {
    long long n = 0;
    std::vector<std::string> iterate;     // the texts exactly as the method window shows them
    std::optional<double> change;         // e_n = |x_n - x_(n-1)|, the maximum norm for vectors
    std::optional<double> relativeChange; // e_n / |x_n|
    std::optional<double> value;          // see ValueColumn
};

// The order a method converges with in theory, and its asymptotic error constant
// e_(n+1) / e_n^p where the theory gives one (½ for bisection, ρ(T) for Jacobi ...).
struct TheoreticalOrder {
    double order = 1.0;
    std::optional<double> ratio;
};

// The textbook order of each method; Newton-Raphson converges quadratically only at a simple
// root. The extrapolation tables have no order in n: they are read by their column ratios.
std::optional<TheoreticalOrder> MethodOrder(RunMethod method, bool multipleRoot = false);
// The Greek name of the order: "γραμμική", "τετραγωνική", "υπεργραμμική" between them.
std::string OrderName(double order);

// p_n = ln(e_(n+1)/e_n) / ln(e_n/e_(n-1)); empty unless all three changes are finite, positive
// and give a finite quotient (two equal changes leave the order undefined).
std::optional<double> OrderEstimate(std::optional<double> previous, std::optional<double> current,
                                    std::optional<double> next);
// e_(n+1) / e_n^p; empty for a zero, infinite or undefined change or quotient.
std::optional<double> ErrorRatio(std::optional<double> current, std::optional<double> next,
                                 double order);

// The rows of one run, appended as it steps.
class RunRecord {
  public:
    RunRecord() = default;
    RunRecord(RunMethod method, std::vector<std::string> iterateNames, ValueColumn valueColumn);

    RunMethod Method() const { return method_; }
    const std::vector<std::string>& IterateNames() const { return iterateNames_; }
    ValueColumn Values() const { return valueColumn_; }

    // Forgets the rows, ready for a new run of the same method.
    void Clear();
    // Appends iterate x_n given by its values and the texts the window shows for them; its
    // change is measured from the previous iterate. n counts from the first row's number.
    const IterationRow& Append(const std::vector<double>& x, std::vector<std::string> texts,
                               std::optional<double> value = std::nullopt);
    // Appends a scalar iterate.
    const IterationRow& Append(double x, std::string text,
                               std::optional<double> value = std::nullopt);
    // Numbers the next row; 0 unless set (the start value), before the first Append.
    void SetFirstNumber(long long n) { firstNumber_ = n; }

    std::size_t Size() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    const IterationRow& Row(std::size_t i) const { return rows_[i]; }
    const std::vector<IterationRow>& Rows() const { return rows_; }
    // Numbers the next row n, for a run that skips iterations it knows the outcome of (a
    // repeating sweep); without it rows count on from the last.
    void SetNextNumber(long long n) { nextNumber_ = n; }

    // The order estimate of row i, from its change and its neighbours'. Changes at the level of
    // rounding (a few units in the last place of the iterate) tell nothing of the method and
    // leave the cell empty.
    std::optional<double> Order(std::size_t i) const;
    // e_(i+1) / e_i^p for row i, with the given order.
    std::optional<double> Ratio(std::size_t i, double order) const;
    // The last order estimate and ratio the run gives, empty when none.
    std::optional<double> LastOrder() const;
    std::optional<double> LastRatio(double order) const;

  private:
    // The change of row i when it is above rounding level, else empty.
    std::optional<double> Resolved(std::size_t i) const;

    RunMethod method_ = RunMethod::Bisection;
    std::vector<std::string> iterateNames_;
    ValueColumn valueColumn_ = ValueColumn::None;
    long long firstNumber_ = 0;
    std::vector<IterationRow> rows_;
    std::optional<long long> nextNumber_;
    std::vector<double> previous_;
    std::vector<double> scale_; // the maximum norm of each iterate
};

// Newton-Raphson at a root of multiplicity m converges linearly with ratio (m-1)/m. From a run
// that shows linear convergence (last order estimate below 1,5) the multiplicity is read from the
// last ratio; empty when the run looks quadratic or says too little.
std::optional<int> NewtonMultiplicity(const RunRecord& record);

// Ratios of successive differences down each column of an extrapolation table (Romberg,
// recursive trapezoid, Richardson): cell (i, j) holds (T(i-1,j) - T(i-2,j)) / (T(i,j) - T(i-1,j)),
// about 4^(j+1) for a smooth integrand. Rows may be of different lengths; cells without two
// differences above, or with a zero or undefined difference, are empty.
using NumberTable = std::vector<std::vector<double>>;
std::vector<std::vector<std::optional<double>>> ColumnRatios(const NumberTable& table);

// ---- linear systems --------------------------------------------------------------------------

using SquareArray = std::vector<std::vector<double>>;

enum class Dominance { Strict, Weak, None };
// Row diagonal dominance: strict when |a_ii| > Σ|a_ij| in every row, weak when >= everywhere.
Dominance RowDominance(const SquareArray& a);

// The iteration matrices T = -D⁻¹(L+U) of Jacobi and T = -(D+L)⁻¹U of Gauss-Seidel; empty with a
// zero on the diagonal.
std::optional<SquareArray> JacobiIterationMatrix(const SquareArray& a);
std::optional<SquareArray> GaussSeidelIterationMatrix(const SquareArray& a);

// The spectral radius, from ||T^m||^(1/m) with m = 2^k by repeated squaring (Gelfand's formula):
// right for complex and repeated eigenvalues alike, and cheap at the sizes of the linear
// systems windows. Empty for a non-finite entry.
std::optional<double> SpectralRadius(const SquareArray& t);

// ---- root brackets ---------------------------------------------------------------------------

// What sampling f over a bracket shows.
struct SignScan {
    int samples = 0;         // points evaluated, ends included
    int signChanges = 0;     // between successive samples where f is defined and not zero
    int zeros = 0;           // samples where f is exactly zero
    int failures = 0;        // samples where f is undefined (a fault or a non-finite value)
    bool endsDiffer = false; // f(a) and f(b) defined, nonzero and of opposite sign
    bool endsSame = false;   // f(a) and f(b) defined, nonzero and of the same sign
};
// Samples f at `intervals + 1` equally spaced points of [a, b]; a fault of f at a point counts as
// a failure there, never stops the scan.
SignScan ScanSigns(const std::function<double(double)>& f, double a, double b,
                   int intervals = 1000);

// ---- advice ----------------------------------------------------------------------------------

// A number for the advice texts: `digits` significant digits in the general number format, with
// as many more as keep a value other than 1 from reading as 1.
std::string ShortNumber(double value, int digits = 2);

// The advice lines, computed before the first iteration; they never stop a run.
std::vector<std::string> BracketAdvice(const SignScan& scan);
std::vector<std::string> NewtonAdvice(double derivativeAtStart, double valueAtStart);
std::vector<std::string> LinearAdvice(const SquareArray& a, bool gaussSeidel);
// start and dominant are vectors of the same size; the dominant eigenvector may be empty (not
// known), and then nothing can be said.
std::vector<std::string> PowerAdvice(const std::vector<double>& start,
                                     const std::vector<double>& dominant);

} // namespace nm
