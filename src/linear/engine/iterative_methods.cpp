// SPDX-License-Identifier: GPL-3.0-or-later
// Jacobi and Gauss-Seidel iteration: the diagonal dominance test, one sweep of each method, a run.
#include "linear/engine/iterative_methods.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/engine/checked_math.h"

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

void SweepRun::Sweep() {
    SweepStatus status;
    if (method_ == SweepMethod::Jacobi) {
        status = JacobiSweep(a_, b_, x_, work_);
        std::swap(x_, work_);
    } else {
        status = GaussSeidelSweep(a_, b_, x_);
    }
    ++completed_;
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

} // namespace nm
