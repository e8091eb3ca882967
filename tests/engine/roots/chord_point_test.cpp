// SPDX-License-Identifier: GPL-3.0-or-later
// The chord point: its evaluation order and its use as the point of both chord methods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roots/engine/chord_point.h"
#include "roots/engine/regula_falsi.h"
#include "roots/engine/secant.h"
#include "roots_test_support.h"

using namespace nm;
using namespace nm::testing;

namespace {

// x^3 - 3, coefficients from the constant term up; its root is near 1.442.
const Equation kCubeMinusThree = Polynomial({"-3", "0", "0", "1"});

// Two start points in the order they are passed; the second pair in kPairs reverses the first.
struct Pair {
    double u;
    double v;
};

// Every pair brackets the root, so both methods accept it as a start.
const std::vector<Pair> kPairs = {{0.0, 2.0}, {2.0, 0.0}, {1.0, 1.5}, {-1.0, 3.0}, {1.25, 1.5}};

} // namespace

// For every pair, reversed ones included, ChordPoint asks f at v before u.
TEST(ChordPoint, EvaluatesTheSecondPointFirst) {
    for (const Pair& p : kPairs) {
        std::vector<double> asked;
        const RootFunction recorded = [&](double x) {
            asked.push_back(x);
            return kCubeMinusThree.Evaluate(x);
        };
        ChordPoint(recorded, p.u, p.v);
        EXPECT_EQ(asked, (std::vector<double>{p.v, p.u})) << p.u << " " << p.v;
    }
}

// The fault's text tells which point raised it: -1 gives first and 1 gives second. Since v is
// evaluated first, the second point's fault is the one seen.
TEST(ChordPoint, FaultOfTheSecondPointComesFirst) {
    const RootFunction failing = [](double x) -> double {
        throw ConversionError(x < 0 ? "first" : "second");
    };
    try {
        ChordPoint(failing, -1.0, 1.0);
        FAIL() << "no fault";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "second");
    }
}

// With limit 1 or 5 and eps 0, both regula falsi and the secant method, whole and stepped, start
// at ChordPoint(u, v), equal to the last bit.
TEST(ChordPoint, IsTheFirstPointOfBothChordMethods) {
    const RootFunction f = ValueOf(kCubeMinusThree);
    for (const Pair& p : kPairs) {
        const double chord = ChordPoint(f, p.u, p.v);
        const BracketRun run = RunRegulaFalsi(f, p.u, p.v, 1, 0.0);
        ASSERT_FALSE(run.conditionFailed) << p.u << " " << p.v;
        EXPECT_EQ(run.first, chord);
        EXPECT_EQ(RegulaFalsiFirstStep(f, p.u, p.v, 5, 0.0).point, chord);
        EXPECT_EQ(RunSecant(f, p.u, p.v, 1, 0.0).first, chord);
        EXPECT_EQ(SecantFirstStep(f, p.u, p.v, 5, 0.0).point, chord);
    }
}
