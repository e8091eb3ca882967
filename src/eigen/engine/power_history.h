// SPDX-License-Identifier: GPL-3.0-or-later
// The iteration history of the power methods: the rows of a run and the advice before it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/run_record.h"
#include "common/engine/text_grid.h"

namespace nm {

// What a few steps of subspace iteration show of the two eigenvalues of largest magnitude: the
// ratio |λ2/λ1| (1 for a complex pair or two of equal magnitude), and the dominant eigenvector
// of Mᵀ, the left eigenvector whose product with the start vector is the start's share in the
// dominant direction. Both empty when the iteration says nothing (a zero or non-finite product).
struct DominantEstimate {
    std::optional<double> ratio;
    std::vector<double> leftVector;
};
// `transposeTimes(x)` gives Mᵀ·x for a vector of size n.
using VectorMap = std::function<std::vector<double>(const std::vector<double>&)>;
DominantEstimate EstimateDominance(int n, const VectorMap& transposeTimes, int iterations);
// For a matrix given row by row, with as many iterations as keep the cost near that of a few
// dozen products of a 1000×1000 matrix.
DominantEstimate EstimateDominance(int n, const std::vector<double>& rowMajor);
// The same for the inverse of the matrix, whose dominant eigenvalue is 1/λ for the λ of least
// magnitude: the inverse power method's. Empty for a singular matrix, or one too large to
// factorise at once (over 400 rows).
DominantEstimate EstimateInverseDominance(int n, const std::vector<double>& rowMajor);

// The history a press of a power method keeps: the record of the run in progress (the start
// vector as row 0, then one row per step with the vector as shown and the estimate as its
// value), the advice and the ratio worked out when the run began.
struct PowerHistory {
    RunRecord record;
    std::vector<std::string> advice;
    std::optional<double> ratio;
    // Set by a press that began a run, so that a window starts its history afresh.
    bool newRun = false;
    // Rows beyond this many are not kept (see PowerRecordLimit).
    std::size_t limit = 0;
    bool truncated = false;
};

// Rows kept for a vector of size n: about two million cells, never more than 10⁵ rows.
std::size_t PowerRecordLimit(int n);

// A run begins: the record emptied for `method` with iterates x1 … xn, the start vector as row
// 0, and the advice and ratio of the estimate.
void BeginPowerHistory(PowerHistory& history, RunMethod method, const TextColumn& start,
                       const DominantEstimate& estimate);
// One step made: the vector and the estimate as the panel shows them, read back from their
// texts (a text that is no number leaves its value undefined, never stops the run).
void RecordPowerStep(PowerHistory& history, const TextColumn& x, const std::string& estimate);

} // namespace nm
