// SPDX-License-Identifier: GPL-3.0-or-later
// Jacobi and Gauss-Seidel iteration: the diagonal dominance test, one sweep of each method, a run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/engine/run_record.h"

namespace nm {

// A square matrix of size n, row-major; rows and columns are counted from 0 here.
class SquareMatrix {
  public:
    SquareMatrix() = default;
    explicit SquareMatrix(int n) : n_(n), cells_(static_cast<std::size_t>(n) * n, 0.0) {}
    SquareMatrix(std::initializer_list<std::initializer_list<double>> rows);

    int Size() const { return n_; }
    double& operator()(int row, int column) { return cells_[Index(row, column)]; }
    double operator()(int row, int column) const { return cells_[Index(row, column)]; }

  private:
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * n_ + column;
    }
    int n_ = 0;
    std::vector<double> cells_;
};

inline constexpr const char* kDominantMessage = "Ο πίνακας είναι κυρίαρχος διαγώνιος!";
inline constexpr const char* kNotDominantMessage = "Ο πίνακας δεν είναι κυρίαρχος διαγώνιος!";

struct DominanceVerdict {
    bool dominant = false;
    // The message due to the student.
    std::string message;
    // The first row (from 0) that failed; -1 when the matrix is dominant.
    int failingRow = -1;
};

// Strict diagonal dominance by rows, tested row by row and stopped at the first row whose
// diagonal does not exceed the sum of the others; a zero diagonal always fails. The sums are
// checked, so an overflowing row throws FloatingPointError.
DominanceVerdict DiagonalDominanceTest(const SquareMatrix& a);

enum class SweepMethod { Jacobi, GaussSeidel };

enum class SweepStatus {
    Done,
    // A row met a zero diagonal: its divisions were skipped and its new value is 0.
    ZeroDiagonal,
};

// One Jacobi sweep: y(i) = b(i)/a(i,i) + (0 - a(i,1)/a(i,i)*x(1) - ...), every term divided by
// the diagonal before it is subtracted and the b term added last, all from the old x. y must
// have the size of x. Throws FloatingPointError on an overflow.
SweepStatus JacobiSweep(const SquareMatrix& a, const std::vector<double>& b,
                        const std::vector<double>& x, std::vector<double>& y);

// One Gauss-Seidel sweep with the same evaluation order; each new x(i) replaces the old one at
// once, so later rows of the same sweep use it.
SweepStatus GaussSeidelSweep(const SquareMatrix& a, const std::vector<double>& b,
                             std::vector<double>& x);

// A run of a requested number of sweeps (at least one), which can be advanced in portions so
// that a caller can stay responsive and stop a long run.
class SweepRun {
  public:
    SweepRun(SweepMethod method, SquareMatrix a, std::vector<double> b, std::vector<double> x0,
             std::int64_t requestedSweeps);

    // Keeps the run's history in `record` (made by NewSweepRecord): the start vector as row 0,
    // then one row per sweep made, up to `limit` rows after it. Sweeps the repetition watch skips
    // are not made and leave a gap in the numbering. Call before the first Advance.
    void KeepRecord(RunRecord* record, std::int64_t limit = kRecordedSweeps);
    static constexpr std::int64_t kRecordedSweeps = 100000;
    // Whether the run made sweeps beyond the record's limit.
    bool RecordTruncated() const { return recordTruncated_; }

    // Performs up to `budget` more sweeps; true once the run is over.
    bool Advance(std::int64_t budget);
    bool Finished() const { return finished_; }
    // Sweeps accounted for so far, out of Total().
    std::int64_t Completed() const { return completed_; }
    std::int64_t Total() const { return total_; }
    bool ZeroDiagonal() const { return zeroDiagonal_; }
    // The iterate after the last sweep made.
    const std::vector<double>& Result() const { return x_; }

  private:
    void Sweep();
    void WatchForRepetition();
    void RecordIterate();

    SweepMethod method_;
    SquareMatrix a_;
    std::vector<double> b_;
    std::vector<double> x_;
    std::vector<double> work_;
    std::int64_t total_;
    std::int64_t completed_ = 0;
    bool finished_ = false;
    bool zeroDiagonal_ = false;
    // Repetition watch (Brent): an earlier iterate, and how far the current one is from it.
    bool watching_ = true;
    std::vector<double> earlier_;
    std::int64_t distance_ = 0;
    std::int64_t power_ = 1;
    RunRecord* record_ = nullptr;
    std::int64_t recordLimit_ = 0;
    bool recordTruncated_ = false;
};

// The whole run at once: the iterate after max(1, sweeps) sweeps, or after the sweep that met a
// zero diagonal.
struct SweepRunResult {
    std::vector<double> x;
    bool zeroDiagonal = false;
};
SweepRunResult RunSweeps(SweepMethod method, const SquareMatrix& a, const std::vector<double>& b,
                         const std::vector<double>& x0, std::int64_t sweeps);

// ---- the iteration history -------------------------------------------------------------------

// An empty history for a run of a system of size n: iterates x1 … xn, residual column.
RunRecord NewSweepRecord(SweepMethod method, int n);
// ||A·x - b|| in the maximum norm; NaN when a product or sum overflows.
double ResidualNorm(const SquareMatrix& a, const std::vector<double>& b,
                    const std::vector<double>& x);
// The advice given before a run: diagonal dominance, and the spectral radius of the method's
// iteration matrix T with what it means; `radius` is ρ(T) when it could be computed.
struct SweepAdvice {
    std::vector<std::string> lines;
    std::optional<double> radius;
};
SweepAdvice AdviseSweeps(SweepMethod method, const SquareMatrix& a);

} // namespace nm
