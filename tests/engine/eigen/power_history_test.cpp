// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the power methods: step and direct runs record the same rows, the estimate of
// |λ2/λ1| and the advice on the start vector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/number_text.h"
#include "eigen/engine/power_methods.h"

namespace {

using nm::PowerHistory;
using nm::TextColumn;
using nm::TextGrid;

const TextGrid kSymmetric{{"2", "1", "0"}, {"1", "3", "1"}, {"0", "1", "4"}};

template <class Panel> Panel Filled(Panel p, const TextColumn& x, const std::string& iterations) {
    p.a = kSymmetric;
    p.x = x;
    p.iterations = iterations;
    return p;
}

// The rows' texts and values, which must not depend on how the run was pressed.
std::vector<std::vector<std::string>> Texts(const nm::RunRecord& record) {
    std::vector<std::vector<std::string>> texts;
    for (const auto& row : record.Rows()) {
        texts.push_back(row.iterate);
        texts.back().push_back(row.value ? std::to_string(*row.value) : "");
    }
    return texts;
}

TEST(PowerHistory, StepRunRecordsWhatADirectRunRecords) {
    constexpr int kSteps = 8;
    const TextColumn start{"1", "1", "1"};

    nm::PowerPanel direct = Filled(nm::SizedPowerPanel(3), start, std::to_string(kSteps));
    PowerHistory directHistory;
    ASSERT_FALSE(nm::PressPowerRun(direct, {}, &directHistory));
    EXPECT_TRUE(directHistory.newRun);
    ASSERT_EQ(directHistory.record.Size(), kSteps + 1U);
    EXPECT_EQ(directHistory.record.Rows().back().iterate, direct.x);

    nm::PowerPanel stepped = Filled(nm::SizedPowerPanel(3), start, std::to_string(kSteps));
    nm::SetStepMode(stepped.control, true, stepped.iterations);
    PowerHistory stepHistory;
    for (int k = 0; k < kSteps; ++k) {
        ASSERT_FALSE(nm::PressPowerRun(stepped, {}, &stepHistory));
        EXPECT_EQ(stepHistory.newRun, k == 0);
        EXPECT_EQ(stepHistory.record.Rows().back().iterate, stepped.x);
        EXPECT_EQ(stepHistory.record.Rows().back().value, nm::ParseFloat(stepped.lambda));
    }
    EXPECT_EQ(Texts(stepHistory.record), Texts(directHistory.record));
    EXPECT_EQ(stepHistory.advice, directHistory.advice);
}

struct EstimateCase {
    const char* name;
    std::vector<double> a; // row by row
    double ratio;          // |λ2/λ1| of the matrix
    double inverseRatio;   // |λmin/λnext| for the inverse power method
};

class DominanceTest : public testing::TestWithParam<EstimateCase> {};

TEST_P(DominanceTest, EstimatesTheRatioOfTheLeadingEigenvalues) {
    const EstimateCase& c = GetParam();
    const int n = c.a.size() == 4 ? 2 : 3;
    const nm::DominantEstimate estimate = nm::EstimateDominance(n, c.a);
    ASSERT_TRUE(estimate.ratio);
    EXPECT_NEAR(*estimate.ratio, c.ratio, 1e-6);
    const nm::DominantEstimate inverse = nm::EstimateInverseDominance(n, c.a);
    ASSERT_TRUE(inverse.ratio);
    EXPECT_NEAR(*inverse.ratio, c.inverseRatio, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    KnownSpectra, DominanceTest,
    testing::Values(EstimateCase{"Diagonal", {4, 0, 0, 0, 2, 0, 0, 0, 1}, 0.5, 0.5},
                    // Upper triangular: eigenvalues on the diagonal, eigenvectors not orthogonal.
                    EstimateCase{"Triangular", {5, 1, 2, 0, -4, 1, 0, 0, 2}, 0.8, 0.5},
                    // A rotation by 90° scaled: the eigenvalues ±2i have the same magnitude.
                    EstimateCase{"ComplexPair", {0, -2, 2, 0}, 1.0, 1.0}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct StartCase {
    const char* name;
    TextColumn start;
    bool orthogonal;
};

class StartVectorTest : public testing::TestWithParam<StartCase> {};

// diag(1, 3, 2): the dominant eigenvector is e2, and a start without a second component never
// finds λ = 3 but by rounding.
TEST_P(StartVectorTest, SaysWhetherTheStartMissesTheDominantDirection) {
    nm::PowerPanel p = nm::SizedPowerPanel(3);
    p.a = {{"1", "0", "0"}, {"0", "3", "0"}, {"0", "0", "2"}};
    p.x = GetParam().start;
    p.iterations = std::to_string(3);
    PowerHistory history;
    ASSERT_FALSE(nm::PressPowerRun(p, {}, &history));
    ASSERT_FALSE(history.advice.empty());
    EXPECT_EQ(history.advice.front().rfind("Το αρχικό διάνυσμα είναι κάθετο", 0) == 0,
              GetParam().orthogonal);
    ASSERT_TRUE(history.ratio);
    EXPECT_NEAR(*history.ratio, 2.0 / 3.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Starts, StartVectorTest,
                         testing::Values(StartCase{"Ones", {"1", "1", "1"}, false},
                                         StartCase{"NoSecondComponent", {"1", "0", "1"}, true},
                                         StartCase{"AlongIt", {"0", "1", "0"}, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
