// SPDX-License-Identifier: GPL-3.0-or-later
// The power method and the shifted power method: checks, steps and the run control of both panels.
#include "eigen/engine/power_methods.h"

#include <cmath>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

namespace {

// The panels keep every value as the text they show, so a value is read from its text at the
// moment of use and a later operation sees the 15 significant digits the student sees.
std::vector<double> ReadColumn(const TextColumn& column) {
    std::vector<double> values;
    values.reserve(column.size());
    for (const std::string& text : column)
        values.push_back(ParseFloat(text));
    return values;
}

// y = M·x summed j = 1 … n from 0, each y_i written as its text; gives the values read back.
std::vector<double> ProductIntoWork(const Matrix& m, const std::vector<double>& x,
                                    TextColumn& work) {
    std::vector<double> y(static_cast<std::size_t>(m.n));
    for (int i = 0; i < m.n; ++i) {
        double sum = 0.0;
        for (int j = 0; j < m.n; ++j)
            sum = CheckedAdd(sum, CheckedMul(m(i, j), x[static_cast<std::size_t>(j)]));
        work[static_cast<std::size_t>(i)] = FormatGeneral(sum);
        y[static_cast<std::size_t>(i)] = ParseFloat(work[static_cast<std::size_t>(i)]);
    }
    return y;
}

// The signed component of largest magnitude; only a strictly greater one replaces the
// candidate, so the first of equal magnitudes wins.
double LargestComponent(const std::vector<double>& y) {
    if (y.empty())
        return 0.0;
    double m = y.front();
    for (double v : y)
        if (std::fabs(v) > std::fabs(m))
            m = v;
    return m;
}

bool CheckedDecimal(const std::string& text) {
    return !text.empty() && SignedDecimalCheck(text, kPowerMethodEdges);
}

int Iterations(const std::string& text) {
    return ParseInt(text);
}

// The end of a run: the check box is free again, so the next press starts anew.
void EndRun(RunControl& c) {
    c.stepBoxEnabled = true;
    c.k = 0;
}

// A fault ends the run like the division report does: otherwise the check box would stay
// disabled until the panel is reset, and a step caption would count steps of a run that is over.
void EndRunAtFault(RunControl& c, const std::string& iterationsText) {
    EndRun(c);
    if (c.stepMode)
        c.caption = NextCaption(0, iterationsText);
}

} // namespace

bool DigitsOnlyCheck(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool PowerMatrixEntryAccepted(const std::string& text) {
    return CheckedDecimal(text);
}

bool PowerVectorEntryAccepted(const std::string& text, bool writtenByProgram) {
    return CheckedDecimal(text) || (writtenByProgram && OwnNumberForm(text));
}

DimensionCheck CheckPowerDimension(const std::string& text) {
    if (text.empty() || !DigitsOnlyCheck(text))
        return {0, kRefusedCharacters};
    const int n = ParseInt(text);
    if (n <= 0)
        return {0, kRefusedCharacters};
    return {n, std::nullopt};
}

Matrix ReadMatrix(const TextGrid& a) {
    Matrix m;
    m.n = static_cast<int>(a.size());
    m.values.reserve(a.size() * a.size());
    for (const auto& row : a)
        for (const std::string& text : row)
            m.values.push_back(ParseFloat(text));
    return m;
}

PreparedMatrix PrepareMatrix(const TextGrid& a) {
    PreparedMatrix m;
    for (const auto& row : a)
        for (const std::string& text : row)
            m.filled = m.filled && !text.empty();
    m.decimal = m.filled;
    for (const auto& row : a) {
        for (const std::string& text : row)
            if (m.decimal && !SignedDecimalCheck(text, kPowerMethodEdges))
                m.decimal = false;
    }
    if (!m.decimal)
        return m;
    const int n = static_cast<int>(a.size());
    m.values.n = n;
    m.values.values.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0);
    auto read = [&m, &a, n](int i, int j) {
        m.values.values[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) +
                        static_cast<std::size_t>(j)] =
            ParseFloat(a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    };
    // Row by row until the first text that is no number; past it only the diagonal matters.
    for (int i = 0; i < n && !m.fault; ++i)
        for (int j = 0; j < n && !m.fault; ++j) {
            try {
                read(i, j);
            } catch (...) {
                m.fault = std::current_exception();
            }
        }
    for (int i = 0; i < n && !m.diagonalFault; ++i) {
        try {
            read(i, i);
        } catch (...) {
            m.faultyDiagonal = i;
            m.diagonalFault = std::current_exception();
        }
    }
    return m;
}

std::string NextCaption(int done, const std::string& iterationsText) {
    return FormatInteger(done) + "/" + iterationsText + " Επόμενο -->";
}

std::string EndCaption(int done, int iterations) {
    return FormatInteger(done) + "/" + FormatInteger(iterations) + " Τέλος";
}

void SetStepMode(RunControl& control, bool ticked, const std::string& iterationsText) {
    control.runEnabled = true;
    // The click activates the panel, which restarts the count unless a step run holds the box.
    if (control.stepBoxEnabled)
        control.k = 0;
    control.stepMode = ticked;
    control.caption = ticked ? NextCaption(0, iterationsText) : kPowerRunCaption;
}

void IterationsEdited(RunControl& control, const std::string& iterationsText) {
    control.runEnabled = true;
    if (control.stepMode) {
        control.k = 0;
        control.caption = NextCaption(0, iterationsText);
    }
}

PowerPanel SizedPowerPanel(int n) {
    PowerPanel p;
    p.a = EmptyGrid(n);
    p.x = p.work = TextColumn(static_cast<std::size_t>(n), "1");
    p.control.runEnabled = true;
    return p;
}

ShiftedPanel SizedShiftedPanel(int n) {
    ShiftedPanel p;
    p.a = p.b = EmptyGrid(n);
    p.x = p.work = TextColumn(static_cast<std::size_t>(n), "1");
    p.control.runEnabled = true;
    return p;
}

std::optional<Message> ValidatePowerRun(const std::string& iterations, const TextGrid& a,
                                        const TextColumn& x, const std::string* shift,
                                        const std::vector<bool>& xWritten) {
    return ValidatePowerRun(iterations, PrepareMatrix(a), x, shift, xWritten);
}

std::optional<Message> ValidatePowerRun(const std::string& iterations, const PreparedMatrix& a,
                                        const TextColumn& x, const std::string* shift,
                                        const std::vector<bool>& xWritten) {
    if (iterations.empty() || !DigitsOnlyCheck(iterations) || Iterations(iterations) <= 0)
        return kWrongInput;
    if (!a.filled)
        return kWrongInput;
    if (shift && !CheckedDecimal(*shift))
        return kWrongInput;
    if (!a.decimal)
        return kWrongInput;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!PowerVectorEntryAccepted(x[i], i < xWritten.size() && xWritten[i]))
            return kWrongInput;
    bool anyNonZero = false;
    for (const std::string& text : x)
        anyNonZero = ParseFloat(text) != 0.0 || anyNonZero;
    if (!anyNonZero)
        return kZeroStartVector;
    return std::nullopt;
}

void PowerStep(const Matrix& a, PowerPanel& panel) {
    const std::vector<double> x = ReadColumn(panel.x);
    const std::vector<double> y = ProductIntoWork(a, x, panel.work);
    panel.lambda = FormatGeneral(LargestComponent(y));
    const double lambda = ParseFloat(panel.lambda);
    for (std::size_t i = 0; i < y.size(); ++i)
        panel.x[i] = FormatGeneral(CheckedDiv(y[i], lambda));
}

TextGrid FormShiftedMatrix(const TextGrid& a, const std::string& shift) {
    TextGrid b = a;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double diagonal = ParseFloat(a[i][i]);
        b[i][i] = FormatGeneral(CheckedSub(diagonal, ParseFloat(shift)));
    }
    return b;
}

ShiftedMatrix FormShifted(const PreparedMatrix& a, const std::string& shift) {
    ShiftedMatrix b;
    b.values = a.values;
    b.fault = a.fault;
    const int n = a.values.n;
    b.diagonal.reserve(static_cast<std::size_t>(n));
    double sigma = 0.0;
    for (int i = 0; i < n; ++i) {
        // The diagonal entry is read before the shift, as the texts are.
        if (i == a.faultyDiagonal)
            std::rethrow_exception(a.diagonalFault);
        if (i == 0)
            sigma = ParseFloat(shift);
        b.diagonal.push_back(FormatGeneral(CheckedSub(a.values(i, i), sigma)));
        b.values.values[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) +
                        static_cast<std::size_t>(i)] = ParseFloat(b.diagonal.back());
    }
    return b;
}

TextGrid ShiftedTexts(const TextGrid& a, const TextColumn& diagonal) {
    TextGrid b = a;
    for (std::size_t i = 0; i < b.size() && i < diagonal.size(); ++i)
        b[i][i] = diagonal[i];
    return b;
}

bool ShiftedPowerStep(const Matrix& b, ShiftedPanel& panel) {
    const std::vector<double> x = ReadColumn(panel.x);
    const std::vector<double> y = ProductIntoWork(b, x, panel.work);
    panel.m = FormatGeneral(LargestComponent(y));
    if (panel.zeroPending) {
        panel.zeroPending = false;
        return true;
    }
    double xy = 0.0;
    double xx = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        xy = CheckedAdd(xy, CheckedMul(x[i], y[i]));
        xx = CheckedAdd(xx, CheckedMul(x[i], x[i]));
    }
    panel.mu = FormatGeneral(CheckedDiv(xy, xx));
    const double m = ParseFloat(panel.m);
    // A zero factor leaves the vector as it is; the division it stands for is reported one step
    // later, when the same factor comes back.
    if (m == 0.0) {
        panel.zeroPending = true;
        return false;
    }
    for (std::size_t i = 0; i < y.size(); ++i)
        panel.x[i] = FormatGeneral(CheckedDiv(y[i], m));
    return false;
}

std::optional<Message> PressPowerRun(PowerPanel& panel, const KeepGoing& keepGoing,
                                     PowerHistory* history) {
    return PressPowerRun(panel, PrepareMatrix(panel.a), keepGoing, history);
}

std::optional<Message> PressPowerRun(PowerPanel& panel, const PreparedMatrix& prepared,
                                     const KeepGoing& keepGoing, PowerHistory* history) {
    if (history != nullptr)
        history->newRun = false;
    auto begin = [&](const Matrix& a) {
        if (history != nullptr)
            BeginPowerHistory(*history, RunMethod::Power, panel.x,
                              EstimateDominance(a.n, a.values));
    };
    auto record = [&] {
        if (history != nullptr)
            RecordPowerStep(*history, panel.x, panel.lambda);
    };
    if (auto message =
            ValidatePowerRun(panel.iterations, prepared, panel.x, nullptr, panel.xWritten))
        return message;
    const int iterations = Iterations(panel.iterations);
    RunControl& c = panel.control;
    if (c.stepBoxEnabled)
        c.k = 0;
    c.stepBoxEnabled = false;
    // Reading the matrix fails, at the step, on the first text that is no number.
    auto matrix = [&prepared]() -> const Matrix& {
        if (prepared.fault)
            std::rethrow_exception(prepared.fault);
        return prepared.values;
    };
    try {
        if (c.stepMode) {
            if (c.k < iterations) {
                const Matrix& a = matrix();
                if (c.k == 0)
                    begin(a);
                PowerStep(a, panel);
                record();
                ++c.k;
                c.caption = NextCaption(c.k, panel.iterations);
            } else {
                c.caption = EndCaption(c.k, iterations);
                c.runEnabled = false;
                EndRun(c);
            }
            return std::nullopt;
        }
        c.runEnabled = false;
        const Matrix& a = matrix();
        begin(a);
        // At the largest 32-bit N an int counter would pass its limit on the last increment.
        for (long long t = 1; t <= iterations; ++t) {
            if (keepGoing && !keepGoing(static_cast<double>(t - 1) / iterations))
                break;
            PowerStep(a, panel);
            record();
        }
        EndRun(c);
    } catch (...) {
        EndRunAtFault(c, panel.iterations);
        throw;
    }
    return std::nullopt;
}

std::optional<Message> PressShiftedRun(ShiftedPanel& panel, const KeepGoing& keepGoing,
                                       PowerHistory* history) {
    // A step run under way goes on with the B its start formed, as the texts hold it.
    ShiftedMatrix b;
    try {
        b.values = ReadMatrix(panel.b);
    } catch (...) {
        b.fault = std::current_exception();
    }
    const int formations = b.formations;
    auto showB = [&] {
        if (b.formations != formations)
            panel.b = ShiftedTexts(panel.a, b.diagonal);
    };
    try {
        const auto message = PressShiftedRun(panel, PrepareMatrix(panel.a), b, keepGoing, history);
        showB();
        return message;
    } catch (...) {
        showB();
        throw;
    }
}

std::optional<Message> PressShiftedRun(ShiftedPanel& panel, const PreparedMatrix& a,
                                       ShiftedMatrix& b, const KeepGoing& keepGoing,
                                       PowerHistory* history) {
    if (history != nullptr)
        history->newRun = false;
    auto begin = [&](const Matrix& shifted) {
        if (history != nullptr)
            BeginPowerHistory(*history, RunMethod::ShiftedPower, panel.x,
                              EstimateDominance(shifted.n, shifted.values));
    };
    auto record = [&] {
        if (history != nullptr)
            RecordPowerStep(*history, panel.x, panel.mu);
    };
    if (auto message = ValidatePowerRun(panel.iterations, a, panel.x, &panel.shift, panel.xWritten))
        return message;
    const int iterations = Iterations(panel.iterations);
    RunControl& c = panel.control;
    if (c.stepBoxEnabled)
        c.k = 0;
    c.stepBoxEnabled = false;
    // A new run forms B again and forgets a zero factor met at the end of the last run: the
    // matrix or the shift may have changed since, and the report would belong to neither.
    auto startRun = [&] {
        const int formations = b.formations;
        b = FormShifted(a, panel.shift);
        b.formations = formations + 1;
        panel.zeroPending = false;
    };
    auto matrix = [&b]() -> const Matrix& {
        if (b.fault)
            std::rethrow_exception(b.fault);
        return b.values;
    };
    auto divisionReport = [&c, &panel] {
        c.runEnabled = false;
        EndRun(c);
        if (c.stepMode)
            c.caption = NextCaption(0, panel.iterations);
        return kShiftedDivisionByZero;
    };
    try {
        if (c.stepMode) {
            if (c.k < iterations) {
                if (c.k == 0)
                    startRun();
                const Matrix& bValues = matrix();
                if (c.k == 0)
                    begin(bValues);
                if (ShiftedPowerStep(bValues, panel))
                    return divisionReport();
                record();
                ++c.k;
                c.caption = NextCaption(c.k, panel.iterations);
            } else {
                c.caption = EndCaption(c.k, iterations);
                c.runEnabled = false;
                EndRun(c);
            }
            return std::nullopt;
        }
        c.runEnabled = false;
        startRun();
        const Matrix& bValues = matrix();
        begin(bValues);
        // At the largest 32-bit N an int counter would pass its limit on the last increment.
        for (long long t = 1; t <= iterations; ++t) {
            if (keepGoing && !keepGoing(static_cast<double>(t - 1) / iterations))
                break;
            if (ShiftedPowerStep(bValues, panel))
                return divisionReport();
            record();
        }
        EndRun(c);
    } catch (...) {
        EndRunAtFault(c, panel.iterations);
        throw;
    }
    return std::nullopt;
}

} // namespace nm
