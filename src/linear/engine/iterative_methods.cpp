// SPDX-License-Identifier: GPL-3.0-or-later
// Jacobi and Gauss-Seidel iteration: the diagonal dominance test, one sweep of each method, a run.
#include "linear/engine/iterative_methods.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

SquareMatrix::SquareMatrix(std::initializer_list<std::initializer_list<double>> rows)
    : SquareMatrix(static_cast<int>(rows.size())) {
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (double value : row) {
            if (j < n_)
                (*this)(i, j) = value;
            ++j;
        }
        ++i;
    }
}

DominanceVerdict DiagonalDominanceTest(const SquareMatrix& a) {
    const int n = a.Size();
    for (int i = 0; i < n; ++i) {
        double others = 0.0;
        for (int j = 0; j < n; ++j)
            if (j != i)
                others = CheckedAdd(others, std::fabs(a(i, j)));
        // Equality fails as well: only a strictly larger diagonal guarantees convergence.
        if (others >= std::fabs(a(i, i)))
            return {false, kNotDominantMessage, i};
    }
    return {true, kDominantMessage, -1};
}

namespace {

// The new value of row i from the values in x, in the order the method is taught:
// 0 - a(i,1)/a(i,i)*x(1) - ... (row i left out), then b(i)/a(i,i) added in front.
double RowUpdate(const SquareMatrix& a, const std::vector<double>& b, const std::vector<double>& x,
                 int i) {
    const int n = a.Size();
    const double diagonal = a(i, i);
    double y = 0.0;
    for (int j = 0; j < n; ++j)
        if (j != i)
            y = CheckedSub(y, CheckedMul(CheckedDiv(a(i, j), diagonal), x[j]));
    return CheckedAdd(CheckedDiv(b[i], diagonal), y);
}

bool SameBits(const std::vector<double>& u, const std::vector<double>& v) {
    return u.size() == v.size() && std::memcmp(u.data(), v.data(), u.size() * sizeof(double)) == 0;
}

} // namespace

SweepStatus JacobiSweep(const SquareMatrix& a, const std::vector<double>& b,
                        const std::vector<double>& x, std::vector<double>& y) {
    SweepStatus status = SweepStatus::Done;
    for (int i = 0; i < a.Size(); ++i) {
        if (a(i, i) == 0.0) {
            y[i] = 0.0;
            status = SweepStatus::ZeroDiagonal;
            continue;
        }
        y[i] = RowUpdate(a, b, x, i);
    }
    return status;
}

SweepStatus GaussSeidelSweep(const SquareMatrix& a, const std::vector<double>& b,
                             std::vector<double>& x) {
    SweepStatus status = SweepStatus::Done;
    for (int i = 0; i < a.Size(); ++i) {
        if (a(i, i) == 0.0) {
            x[i] = 0.0;
            status = SweepStatus::ZeroDiagonal;
            continue;
        }
        x[i] = RowUpdate(a, b, x, i);
    }
    return status;
}

SweepRun::SweepRun(SweepMethod method, SquareMatrix a, std::vector<double> b,
                   std::vector<double> x0, std::int64_t requestedSweeps)
    : method_(method), a_(std::move(a)), b_(std::move(b)), x_(std::move(x0)), work_(x_.size(), 0.0),
      total_(std::max<std::int64_t>(1, requestedSweeps)), earlier_(x_) {}

void SweepRun::KeepRecord(RunRecord* record, std::int64_t limit) {
    record_ = record;
    recordLimit_ = limit;
    if (record_ != nullptr) {
        record_->Clear();
        record_->SetFirstNumber(0);
        RecordIterate();
    }
}

void SweepRun::RecordIterate() {
    if (record_ == nullptr)
        return;
    if (static_cast<std::int64_t>(record_->Size()) > recordLimit_) {
        recordTruncated_ = true;
        return;
    }
    std::vector<std::string> texts;
    texts.reserve(x_.size());
    for (double v : x_)
        texts.push_back(FormatGeneral(v));
    // The sweeps a repetition skipped leave the iterate as it was: only the numbering jumps.
    record_->SetNextNumber(completed_);
    record_->Append(x_, std::move(texts), ResidualNorm(a_, b_, x_));
}

void SweepRun::Sweep() {
    SweepStatus status;
    if (method_ == SweepMethod::Jacobi) {
        status = JacobiSweep(a_, b_, x_, work_);
        std::swap(x_, work_);
    } else {
        status = GaussSeidelSweep(a_, b_, x_);
    }
    ++completed_;
    // A zero diagonal leaves a row without a value: the run shows nothing of that sweep.
    if (status != SweepStatus::ZeroDiagonal)
        RecordIterate();
    if (status == SweepStatus::ZeroDiagonal) {
        zeroDiagonal_ = true;
        finished_ = true;
    } else if (completed_ >= total_) {
        finished_ = true;
    }
}

// A sweep depends on nothing but the current iterate, so once an iterate repeats bit for bit
// the rest of the run only goes round the same cycle: the state the last sweep would reach is
// known without making the sweeps between. Dominant systems settle on a fixed point or a
// short rounding cycle long before a large sweep count is used up.
void SweepRun::WatchForRepetition() {
    ++distance_;
    if (SameBits(x_, earlier_)) {
        const std::int64_t remaining = total_ - completed_;
        completed_ += remaining - remaining % distance_;
        watching_ = false;
        if (completed_ >= total_)
            finished_ = true;
        return;
    }
    if (distance_ == power_) {
        earlier_ = x_;
        power_ *= 2;
        distance_ = 0;
    }
}

bool SweepRun::Advance(std::int64_t budget) {
    for (std::int64_t k = 0; k < budget && !finished_; ++k) {
        Sweep();
        if (!finished_ && watching_)
            WatchForRepetition();
    }
    return finished_;
}

SweepRunResult RunSweeps(SweepMethod method, const SquareMatrix& a, const std::vector<double>& b,
                         const std::vector<double>& x0, std::int64_t sweeps) {
    SweepRun run(method, a, b, x0, sweeps);
    while (!run.Advance(INT64_MAX)) {
    }
    return {run.Result(), run.ZeroDiagonal()};
}

RunRecord NewSweepRecord(SweepMethod method, int n) {
    std::vector<std::string> names;
    for (int k = 1; k <= n; ++k) {
        std::string name = "x";
        name += std::to_string(k);
        names.push_back(std::move(name));
    }
    return RunRecord(method == SweepMethod::Jacobi ? RunMethod::Jacobi : RunMethod::GaussSeidel,
                     std::move(names), ValueColumn::Residual);
}

double ResidualNorm(const SquareMatrix& a, const std::vector<double>& b,
                    const std::vector<double>& x) {
    // Plain arithmetic: an overflow here only leaves the history's cell empty, it must never
    // stop the run the history watches.
    double norm = 0.0;
    for (int i = 0; i < a.Size(); ++i) {
        double sum = -b[i];
        for (int j = 0; j < a.Size(); ++j)
            sum += a(i, j) * x[j];
        if (!std::isfinite(sum))
            return std::nan("");
        norm = std::max(norm, std::fabs(sum));
    }
    return norm;
}

SweepAdvice AdviseSweeps(SweepMethod method, const SquareMatrix& a) {
    const int n = a.Size();
    SquareArray rows(n, std::vector<double>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            rows[i][j] = a(i, j);
    const bool gaussSeidel = method == SweepMethod::GaussSeidel;
    SweepAdvice advice;
    advice.lines = LinearAdvice(rows, gaussSeidel);
    if (const auto t = gaussSeidel ? GaussSeidelIterationMatrix(rows) : JacobiIterationMatrix(rows))
        advice.radius = SpectralRadius(*t);
    return advice;
}

} // namespace nm
