// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the iteration loops of the root-finding engines.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>

#include "common/engine/checked_math.h"
#include "roots/engine/root_results.h"

namespace nm {

// Iterations between two questions to the observer whether to go on.
inline constexpr int kMonitorInterval = 1 << 16;

// |p - c| >= eps, the condition for going on.
inline bool StillApart(double p, double c, double eps) {
    return std::fabs(CheckedSub(p, c)) >= eps;
}

// The sign test f(u)*f(v), f evaluated afresh.
inline double SignProduct(const RootFunction& f, double u, double v) {
    const double fu = f(u);
    const double fv = f(v);
    return CheckedMul(fu, fv);
}

// A loop whose whole state after iteration k equals its state after an earlier iteration
// repeats itself from there on, with the same values and the same stopping tests, all of which
// it passed on the way round. Its count can then jump by whole cycles to just below the limit
// with exactly the result the plain loop would reach, so that an accuracy of zero and a huge
// limit do not keep the program busy for minutes.
template <int Size> class CycleSkipper {
  public:
    using State = std::array<double, Size>;

    // Returns the count to go on from after the state reached at count k.
    int Next(const State& state, int k, int limit) {
        const Key key = KeyOf(state);
        for (int i = 0; i < filled_; ++i) {
            if (history_[i].key != key)
                continue;
            const long long period = k - history_[i].count;
            const long long left = static_cast<long long>(limit) - 1 - k;
            filled_ = 0;
            if (period > 0 && left >= period)
                return static_cast<int>(k + period * (left / period));
            return k;
        }
        history_[next_] = {key, k};
        next_ = (next_ + 1) % kDepth;
        if (filled_ < kDepth)
            ++filled_;
        return k;
    }

  private:
    static constexpr int kDepth = 4;
    // Bit patterns, so that -0 and 0 count as different states.
    using Key = std::array<std::uint64_t, Size>;
    struct Entry {
        Key key{};
        int count = 0;
    };
    static Key KeyOf(const State& state) {
        Key key{};
        for (int i = 0; i < Size; ++i)
            key[i] = std::bit_cast<std::uint64_t>(state[i]);
        return key;
    }
    std::array<Entry, kDepth> history_{};
    int filled_ = 0;
    int next_ = 0;
};

// A result with one of its flags set and nothing else.
template <class Result> Result Flagged(bool Result::*flag) {
    Result result;
    result.*flag = true;
    return result;
}

// True when the observer asks to abandon the run at count k.
inline bool Abandoned(const RunObserver& observer, int k) {
    return observer.keepGoing && k % kMonitorInterval == 0 && !observer.keepGoing(k);
}

// The end of a step: its verdict when the count reached the limit or the last two points came
// closer than eps. A fault of that test is kept for the window to raise after it has written
// the step's fields.
template <class Step>
void DecideStep(Step& step, double previous, double point, int n, double eps) {
    try {
        if (!(step.count < n && StillApart(previous, point, eps)))
            step.verdict = VerdictAt(step.count, n);
    } catch (const NumericError&) {
        step.fault = std::current_exception();
    }
}

} // namespace nm
