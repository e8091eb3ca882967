// SPDX-License-Identifier: GPL-3.0-or-later
// The iteration history of the power methods: the rows of a run and the advice before it.
#include "eigen/engine/power_history.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "common/engine/number_text.h"

namespace nm {

namespace {

double Dot(const std::vector<double>& u, const std::vector<double>& v) {
    double sum = 0.0;
    for (std::size_t k = 0; k < u.size(); ++k)
        sum += u[k] * v[k];
    return sum;
}

// Makes v a unit vector; false when it has no length or is not finite.
bool Normalise(std::vector<double>& v) {
    const double length = std::sqrt(Dot(v, v));
    if (!(length > 0.0) || !std::isfinite(length))
        return false;
    for (double& value : v)
        value /= length;
    return true;
}

// v minus its part along the unit vector u.
void RemoveAlong(std::vector<double>& v, const std::vector<double>& u) {
    const double along = Dot(u, v);
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k] -= along * u[k];
}

double Read(const std::string& text) {
    try {
        return ParseFloat(text);
    } catch (const std::exception&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

} // namespace

DominantEstimate EstimateDominance(int n, const VectorMap& transposeTimes, int iterations) {
    DominantEstimate estimate;
    if (n < 1)
        return estimate;
    const auto size = static_cast<std::size_t>(n);
    // Two start directions no student types: a start vector of the exercise may well be
    // orthogonal to the eigenvector sought, these hardly ever are.
    std::vector<double> q1(size), q2(size);
    for (std::size_t k = 0; k < size; ++k) {
        q1[k] = 1.0 + 0.5 * std::sin(1.7 * static_cast<double>(k) + 0.3);
        q2[k] = std::cos(2.3 * static_cast<double>(k) + 1.1);
    }
    if (!Normalise(q1))
        return estimate;
    RemoveAlong(q2, q1);
    const bool two = n > 1 && Normalise(q2);
    for (int step = 0; step < iterations; ++step) {
        q1 = transposeTimes(q1);
        if (!Normalise(q1))
            return estimate;
        if (two) {
            q2 = transposeTimes(q2);
            RemoveAlong(q2, q1);
            if (!Normalise(q2))
                break;
        }
    }
    if (!two) {
        estimate.leftVector = q1;
        return estimate;
    }
    // The 2×2 Rayleigh quotient H = Qᵀ·Mᵀ·Q on the subspace found.
    const std::vector<double> m1 = transposeTimes(q1);
    const std::vector<double> m2 = transposeTimes(q2);
    const double h11 = Dot(q1, m1), h12 = Dot(q1, m2), h21 = Dot(q2, m1), h22 = Dot(q2, m2);
    const double trace = h11 + h22;
    const double determinant = h11 * h22 - h12 * h21;
    const double discriminant = trace * trace / 4.0 - determinant;
    if (!std::isfinite(discriminant))
        return estimate;
    if (discriminant < 0.0) {
        // A complex pair: two eigenvalues of the same magnitude lead, and the power method
        // settles on no direction.
        estimate.ratio = 1.0;
        estimate.leftVector = q1;
        return estimate;
    }
    const double root = std::sqrt(discriminant);
    double large = trace / 2.0 + root;
    double small = trace / 2.0 - root;
    if (std::fabs(small) > std::fabs(large))
        std::swap(large, small);
    if (large == 0.0)
        return estimate;
    estimate.ratio = std::fabs(small / large);
    // The eigenvector of H for the larger eigenvalue, taken back to n dimensions.
    double c1 = h12, c2 = large - h11;
    if (std::fabs(c1) + std::fabs(c2) == 0.0) {
        c1 = large - h22;
        c2 = h21;
    }
    if (std::fabs(c1) + std::fabs(c2) == 0.0) {
        c1 = 1.0;
        c2 = 0.0;
    }
    estimate.leftVector.resize(size);
    for (std::size_t k = 0; k < size; ++k)
        estimate.leftVector[k] = c1 * q1[k] + c2 * q2[k];
    Normalise(estimate.leftVector);
    return estimate;
}

DominantEstimate EstimateDominance(int n, const std::vector<double>& rowMajor) {
    const auto size = static_cast<std::size_t>(std::max(n, 0));
    const VectorMap transposeTimes = [&rowMajor, size](const std::vector<double>& x) {
        std::vector<double> y(size, 0.0);
        for (std::size_t i = 0; i < size; ++i) {
            const double xi = x[i];
            const double* row = rowMajor.data() + i * size;
            for (std::size_t j = 0; j < size; ++j)
                y[j] += row[j] * xi;
        }
        return y;
    };
    // 3·10⁷ products in all: at once for the sizes of an exercise, a moment for 1000×1000.
    const double cells = static_cast<double>(size) * static_cast<double>(size);
    const int iterations = static_cast<int>(std::clamp(1.5e7 / std::max(cells, 1.0), 20.0, 300.0));
    return EstimateDominance(n, transposeTimes, iterations);
}

DominantEstimate EstimateInverseDominance(int n, const std::vector<double>& rowMajor) {
    if (n < 1 || n > 400)
        return {};
    const auto size = static_cast<std::size_t>(n);
    // LU of Aᵀ with partial pivoting: (A⁻¹)ᵀ·x is the solution of Aᵀ·y = x.
    std::vector<double> lu(size * size);
    for (std::size_t i = 0; i < size; ++i)
        for (std::size_t j = 0; j < size; ++j)
            lu[i * size + j] = rowMajor[j * size + i];
    std::vector<std::size_t> pivot(size);
    double largest = 0.0;
    for (double v : lu)
        largest = std::max(largest, std::fabs(v));
    if (!(largest > 0.0) || !std::isfinite(largest))
        return {};
    for (std::size_t k = 0; k < size; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < size; ++i)
            if (std::fabs(lu[i * size + k]) > std::fabs(lu[p * size + k]))
                p = i;
        pivot[k] = p;
        if (p != k)
            for (std::size_t j = 0; j < size; ++j)
                std::swap(lu[k * size + j], lu[p * size + j]);
        const double diagonal = lu[k * size + k];
        // A pivot at rounding level of the matrix: singular as far as can be seen.
        if (std::fabs(diagonal) <= largest * 1e-14)
            return {};
        for (std::size_t i = k + 1; i < size; ++i) {
            const double factor = lu[i * size + k] / diagonal;
            lu[i * size + k] = factor;
            for (std::size_t j = k + 1; j < size; ++j)
                lu[i * size + j] -= factor * lu[k * size + j];
        }
    }
    const VectorMap solve = [lu = std::move(lu), pivot, size](const std::vector<double>& x) {
        std::vector<double> y = x;
        for (std::size_t k = 0; k < size; ++k)
            std::swap(y[k], y[pivot[k]]);
        for (std::size_t i = 0; i < size; ++i)
            for (std::size_t j = 0; j < i; ++j)
                y[i] -= lu[i * size + j] * y[j];
        for (std::size_t i = size; i-- > 0;) {
            for (std::size_t j = i + 1; j < size; ++j)
                y[i] -= lu[i * size + j] * y[j];
            y[i] /= lu[i * size + i];
        }
        return y;
    };
    return EstimateDominance(n, solve, 300);
}

std::size_t PowerRecordLimit(int n) {
    return std::clamp<std::size_t>(2000000 / static_cast<std::size_t>(std::max(n, 1)), 100, 100000);
}

void BeginPowerHistory(PowerHistory& history, RunMethod method, const TextColumn& start,
                       const DominantEstimate& estimate) {
    std::vector<std::string> names;
    for (std::size_t k = 1; k <= start.size(); ++k) {
        std::string name = "x";
        name += std::to_string(k);
        names.push_back(std::move(name));
    }
    history.record = RunRecord(method, std::move(names), ValueColumn::EigenvalueEstimate);
    history.limit = PowerRecordLimit(static_cast<int>(start.size()));
    history.truncated = false;
    history.newRun = true;
    history.ratio = estimate.ratio;
    std::vector<double> values;
    for (const std::string& text : start)
        values.push_back(Read(text));
    history.advice = PowerAdvice(values, estimate.leftVector);
    if (estimate.ratio) {
        // A second eigenvalue of zero: the start's other parts vanish in the first products.
        if (*estimate.ratio < 1e-8)
            history.advice.push_back("|λ₂/λ₁| ≈ 0: η μέθοδος φτάνει το ιδιοδιάνυσμα σε πολύ λίγα "
                                     "βήματα.");
        else if (*estimate.ratio < 1.0)
            history.advice.push_back("|λ₂/λ₁| ≈ " + ShortNumber(*estimate.ratio) +
                                     " < 1: η μέθοδος συγκλίνει γραμμικά με αυτόν τον λόγο.");
        else
            history.advice.push_back("|λ₂/λ₁| ≈ 1: δύο ιδιοτιμές έχουν το ίδιο μέτρο και η "
                                     "μέθοδος μπορεί να μη συγκλίνει.");
    }
    history.record.Append(values, start);
}

void RecordPowerStep(PowerHistory& history, const TextColumn& x, const std::string& estimate) {
    if (history.record.Size() > history.limit) {
        history.truncated = true;
        return;
    }
    std::vector<double> values;
    values.reserve(x.size());
    for (const std::string& text : x)
        values.push_back(Read(text));
    history.record.Append(values, x, Read(estimate));
}

} // namespace nm
