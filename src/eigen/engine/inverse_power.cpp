// SPDX-License-Identifier: GPL-3.0-or-later
// The inverse power method: checks, the step on a linear solver's answers, and the run control.
#include "eigen/engine/inverse_power.h"

#include <cmath>
#include <exception>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

namespace {

bool CheckedDecimal(const std::string& text) {
    return !text.empty() && SignedDecimalCheck(text, kPowerMethodEdges);
}

// This window shows the iterations as typed in both of its step captions.
std::string EndCaptionAsTyped(int done, const std::string& iterationsText) {
    return FormatInteger(done) + "/" + iterationsText + " Τέλος";
}

// A factorisation prepares the solver's run, which empties its solution column.
bool Factorise(const LinearSolver& solver, InversePanel& panel) {
    panel.solution.assign(panel.a.size(), std::string());
    return solver.factorise(panel.a);
}

} // namespace

InversePanel SizedInversePanel(const std::string& dimensionText, int n) {
    InversePanel p;
    p.dimension = dimensionText;
    p.a = EmptyGrid(n);
    p.x = TextColumn(static_cast<std::size_t>(n), "1");
    p.solution = TextColumn(static_cast<std::size_t>(n));
    return p;
}

DimensionCheck CheckInverseDimension(const std::string& text) {
    if (!CheckedDecimal(text))
        return {0, kRefusedCharacters};
    const int n = ParseInt(text);
    if (n <= 0)
        return {0, kRefusedCharacters};
    return {n, std::nullopt};
}

std::optional<Message> ValidateInverseRun(const InversePanel& panel) {
    if (panel.dimension.empty() || panel.iterations.empty())
        return kEmptyInverseField;
    if (!CheckedDecimal(panel.dimension) || !CheckedDecimal(panel.iterations))
        return kRefusedCharacters;
    if (ParseInt(panel.dimension) <= 0 || ParseInt(panel.iterations) <= 0)
        return kRefusedCharacters;
    const std::size_t n = panel.a.size();
    for (std::size_t column = 0; column < n; ++column)
        for (std::size_t row = 0; row < n; ++row)
            if (!CheckedDecimal(panel.a[row][column]))
                return kRefusedCharacters;
    bool anyNonZero = false;
    for (const std::string& text : panel.x)
        anyNonZero = ParseFloat(text) != 0.0 || anyNonZero;
    if (!anyNonZero)
        return kZeroStartVector;
    return std::nullopt;
}

InverseStepDetails InversePowerStep(const LinearSolver& solver, InversePanel& panel) {
    InverseStepDetails details;
    if (auto solution = solver.solve(panel.x))
        panel.solution = std::move(*solution);
    else
        details.solverRefused = true;
    if (panel.solution.empty())
        return details;
    std::vector<double> y;
    y.reserve(panel.solution.size());
    for (const std::string& text : panel.solution)
        y.push_back(ParseFloat(text));
    for (std::size_t i = 1; i < y.size(); ++i)
        if (std::fabs(y[i]) > std::fabs(y[static_cast<std::size_t>(details.p)]))
            details.p = static_cast<int>(i);
    const double m = y[static_cast<std::size_t>(details.p)];
    const double xp = ParseFloat(panel.x[static_cast<std::size_t>(details.p)]);
    panel.mu = FormatGeneral(CheckedDiv(m, xp));
    panel.lambda = FormatGeneral(CheckedDiv(xp, m));
    for (std::size_t i = 0; i < y.size(); ++i)
        panel.x[i] = FormatGeneral(CheckedDiv(y[i], m));
    return details;
}

std::optional<Message> PressInverseRun(const LinearSolver& solver, InversePanel& panel,
                                       const KeepGoing& keepGoing, PowerHistory* history) {
    if (history != nullptr)
        history->newRun = false;
    if (auto message = ValidateInverseRun(panel))
        return message;
    // After the factorisation, which has read the matrix as the solver does.
    auto begin = [&] {
        if (history == nullptr)
            return;
        DominantEstimate estimate;
        try {
            const Matrix a = ReadMatrix(panel.a);
            estimate = EstimateInverseDominance(a.n, a.values);
        } catch (const std::exception&) {
        }
        BeginPowerHistory(*history, RunMethod::InversePower, panel.x, estimate);
    };
    auto record = [&] {
        if (history != nullptr)
            RecordPowerStep(*history, panel.x, panel.lambda);
    };
    const int iterations = ParseInt(panel.iterations);
    if (panel.stepMode) {
        if (panel.k < iterations) {
            // The factors serve the whole step run; a refused factorisation counts no step.
            if (panel.k == 0 && !Factorise(solver, panel))
                return std::nullopt;
            if (panel.k == 0)
                begin();
            InversePowerStep(solver, panel);
            record();
            ++panel.k;
            panel.caption = NextCaption(panel.k, panel.iterations);
        } else {
            panel.caption = EndCaptionAsTyped(panel.k, panel.iterations);
            panel.runEnabled = false;
            panel.k = 0;
        }
        return std::nullopt;
    }
    panel.runEnabled = false;
    if (Factorise(solver, panel)) {
        begin();
        // At the largest 32-bit N an int counter would pass its limit on the last increment.
        for (long long t = 1; t <= iterations; ++t) {
            if (keepGoing && !keepGoing(static_cast<double>(t - 1) / iterations))
                break;
            // After a refused solve x′ is y/m of the same solution again: every later step would
            // repeat the refusal, its message and these values, so the run ends here.
            const bool refused = InversePowerStep(solver, panel).solverRefused;
            record();
            if (refused)
                break;
        }
    }
    panel.k = 0;
    return std::nullopt;
}

void SetInverseStepMode(InversePanel& panel, bool ticked) {
    panel.stepMode = ticked;
    panel.runEnabled = true;
    panel.caption = ticked ? NextCaption(panel.k, panel.iterations) : kPowerRunCaption;
}

void InverseIterationsEdited(InversePanel& panel) {
    panel.runEnabled = true;
    if (panel.stepMode)
        panel.caption = NextCaption(panel.k, panel.iterations);
}

void InverseMatrixEdited(InversePanel& panel) {
    panel.runEnabled = true;
    panel.k = 0;
    panel.caption = panel.stepMode ? NextCaption(0, panel.iterations) : kPowerRunCaption;
}

} // namespace nm
