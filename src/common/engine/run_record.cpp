// SPDX-License-Identifier: GPL-3.0-or-later
// The iteration history of a run, its convergence analysis and the advice given before a run.
#include "common/engine/run_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <numbers>
#include <utility>

#include "common/engine/number_text.h"

namespace nm {

namespace {

// Records the rows of an iterative run and reads how fast it converges from the changes between
// iterates. Each Append measures the change from the iterate before and keeps the iterate's
// maximum norm in scale_, one entry per row, so Resolved can drop changes at rounding level before
// Order and Ratio use them. Free functions work from these records or from raw inputs: the Newton
// multiplicity from the last ratio, column ratios of extrapolation tables, iteration matrices and
// their spectral radius, a sign scan of f over a bracket, and the Greek advice lines a window
// shows before a run.
bool Usable(std::optional<double> e) {
    return e && std::isfinite(*e) && *e > 0.0;
}

// Maps infinities and NaN to empty, so each result built on it is either a usable number or
// nothing.
std::optional<double> Finite(double value) {
    if (std::isfinite(value)) {
        return value;
    }
    return std::nullopt;
}

// A NaN element is returned at once, because std::max(norm, NaN) keeps norm and would hide it; an
// infinity passes through as the norm, and an empty vector gives 0.
double MaxNorm(const std::vector<double>& x) {
    double norm = 0.0;
    for (double v : x) {
        if (std::isnan(v)) {
            return v;
        }
        norm = std::max(norm, std::fabs(v));
    }
    return norm;
}

// Changes smaller than this many units in the last place of the iterate are rounding noise.
constexpr double kNoiseUlps = 64.0;

} // namespace

// Bisection halves its bracket each step, hence the constant ½; the secant order is the golden
// ratio, about 1.618.
std::optional<TheoreticalOrder> MethodOrder(RunMethod method, bool multipleRoot) {
    switch (method) {
    case RunMethod::Bisection:
        return TheoreticalOrder{1.0, 0.5};
    case RunMethod::RegulaFalsi:
        return TheoreticalOrder{1.0, std::nullopt};
    case RunMethod::Secant:
        return TheoreticalOrder{std::numbers::phi, std::nullopt};
    case RunMethod::NewtonRaphson:
        return multipleRoot ? TheoreticalOrder{1.0, std::nullopt}
                            : TheoreticalOrder{2.0, std::nullopt};
    // The ratio of these is ρ(T) or |λ2/λ1|, known only from the problem itself.
    case RunMethod::Jacobi:
    case RunMethod::GaussSeidel:
    case RunMethod::Power:
    case RunMethod::ShiftedPower:
    case RunMethod::InversePower:
        return TheoreticalOrder{1.0, std::nullopt};
    case RunMethod::Romberg:
    case RunMethod::RecursiveTrapezoid:
    case RunMethod::Richardson:
        return std::nullopt;
    }
    return std::nullopt;
}

// The comparisons are exact, so only the theoretical orders 1 and 2 get those names; an estimate
// such as 1.98 gets the name for between them.
std::string OrderName(double order) {
    if (order == 1.0) {
        return "γραμμική";
    }
    if (order == 2.0) {
        return "τετραγωνική";
    }
    if (order > 1.0 && order < 2.0) {
        return "υπεργραμμική";
    }
    return order < 1.0 ? "υπογραμμική" : "υπερτετραγωνική";
}

// Example: changes 0.1, 0.01 and 0.0001 give below = ln 0.01 − ln 0.1 ≈ −2.303 and a numerator of
// ≈ −4.605, so the estimate is 2.
std::optional<double> OrderEstimate(std::optional<double> previous, std::optional<double> current,
                                    std::optional<double> next) {
    if (!Usable(previous) || !Usable(current) || !Usable(next)) {
        return std::nullopt;
    }
    // Differences of logarithms, so that no quotient of changes overflows.
    const double below = std::log(*current) - std::log(*previous);
    // Equal previous and current changes make the denominator zero and the order undefined.
    if (below == 0.0) {
        return std::nullopt;
    }
    return Finite((std::log(*next) - std::log(*current)) / below);
}

// Example: current 0.01, next 0.0001 and order 2 give exp(ln 0.0001 − 2·ln 0.01) = exp(0) = 1.
std::optional<double> ErrorRatio(std::optional<double> current, std::optional<double> next,
                                 double order) {
    if (!Usable(current) || !next || !std::isfinite(*next) || *next < 0.0 ||
        !std::isfinite(order)) {
        return std::nullopt;
    }
    // In logarithms, so that e_n^p does not underflow for small changes and high orders.
    if (*next == 0.0) {
        // A next change of zero is returned directly, since ln 0 is −∞.
        return 0.0;
    }
    const double result = std::exp(std::log(*next) - order * std::log(*current));
    // An exponential that comes out as zero is an underflow, not a true ratio of zero, so it is
    // left empty.
    if (result == 0.0) {
        return std::nullopt;
    }
    return Finite(result);
}

RunRecord::RunRecord(RunMethod method, std::vector<std::string> iterateNames,
                     ValueColumn valueColumn)
    : method_(method), iterateNames_(std::move(iterateNames)), valueColumn_(valueColumn) {}

// firstNumber_ survives, so the next run numbers its rows from the same start; previous_ is
// cleared so its first row gets no change.
void RunRecord::Clear() {
    rows_.clear();
    nextNumber_.reset();
    previous_.clear();
    scale_.clear();
}

const IterationRow& RunRecord::Append(const std::vector<double>& x, std::vector<std::string> texts,
                                      std::optional<double> value) {
    IterationRow row;
    // A pending SetNextNumber wins once and is then dropped; otherwise the first row takes
    // firstNumber_ and each later one the last n plus 1. Example: first number 0 and three appends
    // give 0, 1, 2; SetNextNumber(10) then two appends give 10, 11.
    row.n = nextNumber_ ? *nextNumber_ : rows_.empty() ? firstNumber_ : rows_.back().n + 1;
    nextNumber_.reset();
    row.iterate = std::move(texts);
    if (value && !std::isnan(*value)) {
        row.value = value;
    }
    const double norm = MaxNorm(x);
    // The first row, and an iterate of another size than the previous one, get no change.
    if (!rows_.empty() && previous_.size() == x.size()) {
        double change = 0.0;
        for (std::size_t k = 0; k < x.size(); ++k) {
            const double difference = std::fabs(x[k] - previous_[k]);
            // A NaN difference replaces the maximum and stops the loop; std::max alone would drop
            // it.
            change = std::isnan(difference) ? difference : std::max(change, difference);
            if (std::isnan(change)) {
                break;
            }
        }
        // A NaN or infinite iterate has no change that means anything.
        if (std::isfinite(change) && std::isfinite(norm)) {
            row.change = change;
            // An iterate of norm zero has a change but no relative change.
            if (norm > 0.0) {
                row.relativeChange = change / norm;
            }
        }
    }
    // The iterate is kept even when non-finite; the next row's change then comes out NaN or
    // infinite and is left empty.
    previous_ = x;
    // A non-finite norm is stored as 0 so scale_ keeps one entry per row, the index Resolved
    // relies on.
    scale_.push_back(std::isfinite(norm) ? norm : 0.0);
    rows_.push_back(std::move(row));
    return rows_.back();
}

const IterationRow& RunRecord::Append(double x, std::string text, std::optional<double> value) {
    std::vector<std::string> texts;
    texts.push_back(std::move(text));
    return Append(std::vector<double>{x}, std::move(texts), value);
}

// The noise level is 64 ulps of the larger norm of row i and the row before. Example: iterates
// near 1 give 64·2.22e-16 ≈ 1.4e-14, so a change of 1e-15 is treated as no information.
std::optional<double> RunRecord::Resolved(std::size_t i) const {
    const std::optional<double>& e = rows_[i].change;
    if (!e) {
        return std::nullopt;
    }
    const double scale = std::max(scale_[i], i > 0 ? scale_[i - 1] : 0.0);
    const double noise = kNoiseUlps * std::numeric_limits<double>::epsilon() * scale;
    if (*e <= noise) {
        return std::nullopt;
    }
    return e;
}

std::optional<double> RunRecord::Order(std::size_t i) const {
    // The estimate needs a change on each side, so the first and last rows never get one.
    if (i == 0 || i + 1 >= rows_.size()) {
        return std::nullopt;
    }
    return OrderEstimate(Resolved(i - 1), Resolved(i), Resolved(i + 1));
}

std::optional<double> RunRecord::Ratio(std::size_t i, double order) const {
    if (i + 1 >= rows_.size()) {
        return std::nullopt;
    }
    // Row i+1 is checked first, so the last row never has a ratio.
    const std::optional<double> next = Resolved(i + 1);
    if (!next) {
        return std::nullopt;
    }
    return ErrorRatio(Resolved(i), next, order);
}

std::optional<double> RunRecord::LastOrder() const {
    // Walks back from the last row and returns the first row that yields a value; the i-- > 0 form
    // also ends cleanly on an empty record.
    for (std::size_t i = rows_.size(); i-- > 0;) {
        if (const std::optional<double> p = Order(i)) {
            return p;
        }
    }
    return std::nullopt;
}

std::optional<double> RunRecord::LastRatio(double order) const {
    for (std::size_t i = rows_.size(); i-- > 0;) {
        if (const std::optional<double> r = Ratio(i, order)) {
            return r;
        }
    }
    return std::nullopt;
}

// The ratio r = (m−1)/m gives m = 1/(1−r): r = 0.5 gives 2, r = 0.667 gives 3.003 and so 3. An
// order of 1.5 or more reads as quadratic, and m of 1000 or more, from a ratio near 1, is
// rejected.
std::optional<int> NewtonMultiplicity(const RunRecord& record) {
    const std::optional<double> order = record.LastOrder();
    if (!order || *order >= 1.5) {
        return std::nullopt;
    }
    const std::optional<double> ratio = record.LastRatio(1.0);
    if (!ratio || *ratio <= 0.0 || *ratio >= 1.0) {
        return std::nullopt;
    }
    const double m = 1.0 / (1.0 - *ratio);
    if (!(m < 1000.0)) {
        return std::nullopt;
    }
    // A small positive ratio would round to 1, which is not a multiple root, so the result is at
    // least 2.
    return std::max(2, static_cast<int>(std::lround(m)));
}

// Rows 0 and 1 always stay empty. Example: a column of 1, 0.5, 0.375 has differences −0.5 and
// −0.125, giving 4 in row 2.
std::vector<std::vector<std::optional<double>>> ColumnRatios(const NumberTable& table) {
    std::vector<std::vector<std::optional<double>>> ratios(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        ratios[i].resize(table[i].size());
        if (i < 2) {
            continue;
        }
        for (std::size_t j = 0; j < table[i].size(); ++j) {
            if (j >= table[i - 1].size() || j >= table[i - 2].size()) {
                continue;
            }
            const double above = table[i - 1][j] - table[i - 2][j];
            const double here = table[i][j] - table[i - 1][j];
            if (here == 0.0 || !std::isfinite(here) || !std::isfinite(above)) {
                continue;
            }
            ratios[i][j] = Finite(above / here);
        }
    }
    return ratios;
}

// Stops at the first row that fails; the negated comparisons make a NaN entry count as no
// dominance. An empty matrix counts as strict.
Dominance RowDominance(const SquareArray& a) {
    bool strict = true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        double others = 0.0;
        for (std::size_t j = 0; j < a[i].size(); ++j) {
            if (j != i) {
                others += std::fabs(a[i][j]);
            }
        }
        const double diagonal = std::fabs(a[i][i]);
        if (!(diagonal >= others)) {
            return Dominance::None;
        }
        if (!(diagonal > others)) {
            strict = false;
        }
    }
    return strict ? Dominance::Strict : Dominance::Weak;
}

// Any zero diagonal entry leaves T undefined; the diagonal of T stays 0.
std::optional<SquareArray> JacobiIterationMatrix(const SquareArray& a) {
    const std::size_t n = a.size();
    SquareArray t(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i][i] == 0.0) {
            return std::nullopt;
        }
        for (std::size_t j = 0; j < n; ++j) {
            if (j != i) {
                t[i][j] = -a[i][j] / a[i][i];
            }
        }
    }
    return t;
}

std::optional<SquareArray> GaussSeidelIterationMatrix(const SquareArray& a) {
    // Column j of T solves (D+L)·t = -U·e_j by forward substitution.
    const std::size_t n = a.size();
    SquareArray t(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i][i] == 0.0) {
            return std::nullopt;
        }
    }
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = 0; i < n; ++i) {
            // The start −a[i][j] for i < j is the entry of −U in column j; the loop then subtracts
            // the lower part times the entries of this column already found. Example: a =
            // [[2,1],[1,2]] gives column 1 as −0.5 and then (0 − 1·(−0.5))/2 = 0.25, and column 0
            // as zeros, so ρ(T) = 0.25.
            double sum = i < j ? -a[i][j] : 0.0;
            for (std::size_t k = 0; k < i; ++k) {
                sum -= a[i][k] * t[k][j];
            }
            t[i][j] = sum / a[i][i];
        }
    }
    return t;
}

std::optional<double> SpectralRadius(const SquareArray& t) {
    const std::size_t n = t.size();
    SquareArray m = t;
    // The norm is the largest absolute row sum, the maximum norm of a matrix.
    auto norm = [&](const SquareArray& x) {
        double largest = 0.0;
        for (const auto& row : x) {
            double sum = 0.0;
            for (double v : row) {
                sum += std::fabs(v);
            }
            largest = std::max(largest, sum);
        }
        return largest;
    };
    double s = norm(m);
    if (!std::isfinite(s)) {
        return std::nullopt;
    }
    if (s == 0.0) {
        return 0.0;
    }
    // T^(2^k) = exp(logScale) · m with ||m|| = 1.
    for (auto& row : m) {
        for (double& v : row) {
            v /= s;
        }
    }
    double logScale = std::log(s);
    double power = 1.0;
    // 2^40 squarings bring the factor ||T^m|| / ρ^m within a part in 10^10 of 1 even for a
    // Jordan block of the largest size; each costs n³ products.
    constexpr int kSquarings = 40;
    SquareArray square(n, std::vector<double>(n));
    for (int k = 0; k < kSquarings; ++k) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                double sum = 0.0;
                for (std::size_t l = 0; l < n; ++l) {
                    sum += m[i][l] * m[l][j];
                }
                square[i][j] = sum;
            }
        }
        s = norm(square);
        power *= 2.0;
        if (s == 0.0) {
            return 0.0; // nilpotent
        }
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                m[i][j] = square[i][j] / s;
            }
        }
        // ln||T^(2k)|| = 2·ln||T^k|| plus the log of the new normalising norm. Example: T =
        // [[0.5]] gives logScale = 2·ln 0.5 after one squaring, and logScale/power = ln 0.5, so
        // the radius 0.5.
        logScale = 2.0 * logScale + std::log(s);
        // A radius far below rounding level: the iteration matrix is nilpotent but for noise.
        if (logScale / power < std::log(std::numeric_limits<double>::epsilon()) * 4.0) {
            return 0.0;
        }
    }
    return Finite(std::exp(logScale / power));
}

SignScan ScanSigns(const std::function<double(double)>& f, double a, double b, int intervals) {
    SignScan scan;
    // At least one interval, so both ends are always sampled.
    intervals = std::max(intervals, 1);
    int lastSign = 0;
    int firstSign = 0;
    for (int k = 0; k <= intervals; ++k) {
        // The last point is b itself, not a + (b−a)·1, which rounding could leave short of b.
        const double x = k == intervals ? b : a + (b - a) * k / intervals;
        ++scan.samples;
        double y = std::numeric_limits<double>::quiet_NaN();
        try {
            y = f(x);
        } catch (const std::exception&) {
        }
        int sign = 0;
        if (!std::isfinite(y)) {
            ++scan.failures;
        } else if (y == 0.0) {
            ++scan.zeros;
        } else {
            sign = y > 0.0 ? 1 : -1;
        }
        if (k == 0) {
            firstSign = sign;
        }
        // Zeros and failures leave lastSign as it was, so the pattern +, 0, − counts as one sign
        // change across the gap.
        if (sign != 0) {
            if (lastSign != 0 && sign != lastSign) {
                ++scan.signChanges;
            }
            lastSign = sign;
        }
        if (k == intervals) {
            // firstSign was taken at k = 0 even if 0, so an end that is zero or undefined sets
            // neither flag.
            scan.endsDiffer = firstSign != 0 && sign != 0 && firstSign != sign;
            scan.endsSame = firstSign != 0 && firstSign == sign;
        }
    }
    return scan;
}

std::string ShortNumber(double value, int digits) {
    if (!std::isfinite(value) || value == 0.0) {
        return FormatGeneral(value);
    }
    // Digits are added until rounding agrees with the value on being ±1. Example: 0.9996 reads as
    // 1 with 2 and 3 digits and as 0.9996 with 4. After 14 digits the value itself is used.
    for (digits = std::max(digits, 1); digits < 15; ++digits) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        const double shown = std::strtod(buffer, nullptr);
        // "1" for 0,9996 would say the opposite of what the comparison beside it says.
        if ((std::fabs(shown) == 1.0) == (std::fabs(value) == 1.0)) {
            return FormatGeneral(shown);
        }
    }
    return FormatGeneral(value);
}

std::vector<std::string> BracketAdvice(const SignScan& scan) {
    std::vector<std::string> lines;
    const std::string changes = std::to_string(scan.signChanges);
    // The first line comes from the ends; the last branch covers an end where f is zero or
    // undefined, since neither flag is set then.
    if (scan.endsDiffer) {
        lines.push_back("Η f αλλάζει πρόσημο στα άκρα του διαστήματος: υπάρχει ρίζα μέσα σε αυτό.");
        if (scan.signChanges > 1) {
            lines.push_back("Η δειγματοληψία βρίσκει " + changes +
                            " αλλαγές προσήμου: η μέθοδος θα βρει μία από τις ρίζες.");
        }
    } else if (scan.endsSame) {
        lines.push_back("Η f έχει το ίδιο πρόσημο στα δύο άκρα του διαστήματος.");
    } else {
        lines.push_back("Η f μηδενίζεται ή δεν ορίζεται σε άκρο του διαστήματος.");
    }
    // Same signs at the ends hide an even number of roots: the bracketing methods cannot start,
    // though a root is there.
    if (!scan.endsDiffer && scan.signChanges > 0 && scan.signChanges % 2 == 0) {
        lines.push_back("Προσοχή: η δειγματοληψία βρίσκει " + changes +
                        " αλλαγές προσήμου μέσα στο διάστημα (άρτιο πλήθος): υπάρχουν ρίζες "
                        "που τα άκρα δεν δείχνουν.");
    } else if (!scan.endsDiffer && scan.signChanges > 0) {
        lines.push_back("Η δειγματοληψία βρίσκει " + changes +
                        " αλλαγές προσήμου μέσα στο διάστημα.");
    }
    if (scan.zeros > 0) {
        lines.push_back("Η f μηδενίζεται ακριβώς σε σημείο της δειγματοληψίας.");
    }
    if (scan.failures > 0) {
        lines.push_back("Η f δεν ορίζεται σε " + std::to_string(scan.failures) + " από τα " +
                        std::to_string(scan.samples) + " σημεία της δειγματοληψίας.");
    }
    return lines;
}

// The first step's length |f/f′| is compared with 1e6·(1 + |f|). Example: f(X0) = 1 and f′(X0) =
// 1e-7 give a step of 1e7, above 2e6, so the near-zero warning.
std::vector<std::string> NewtonAdvice(double derivativeAtStart, double valueAtStart) {
    std::vector<std::string> lines;
    if (!std::isfinite(derivativeAtStart)) {
        lines.push_back("Η f′ δεν ορίζεται στην αρχική τιμή.");
    } else if (derivativeAtStart == 0.0) {
        lines.push_back("f′(X0) = 0: η εφαπτομένη είναι οριζόντια και η μέθοδος δεν μπορεί να "
                        "ξεκινήσει.");
    } else if (std::isfinite(valueAtStart) && std::fabs(valueAtStart / derivativeAtStart) >
                                                  1e6 * (1.0 + std::fabs(valueAtStart))) {
        lines.push_back("f′(X0) = " + ShortNumber(derivativeAtStart) +
                        " είναι σχεδόν μηδέν: το πρώτο βήμα θα πάει πολύ μακριά.");
    } else {
        lines.push_back("f′(X0) = " + ShortNumber(derivativeAtStart) +
                        ": η εφαπτομένη στην αρχική τιμή δεν είναι οριζόντια.");
    }
    // The closing line on simple and multiple roots is added in every case.
    lines.push_back("Σε απλή ρίζα η μέθοδος συγκλίνει τετραγωνικά, σε πολλαπλή γραμμικά.");
    return lines;
}

std::vector<std::string> LinearAdvice(const SquareArray& a, bool gaussSeidel) {
    std::vector<std::string> lines;
    // The dominance line always comes first; the T and ρ lines follow only when they can be
    // computed.
    switch (RowDominance(a)) {
    case Dominance::Strict:
        lines.push_back("Ο πίνακας έχει αυστηρά κυρίαρχη διαγώνιο: η μέθοδος συγκλίνει.");
        break;
    case Dominance::Weak:
        lines.push_back("Ο πίνακας έχει κυρίαρχη, όχι αυστηρά, διαγώνιο.");
        break;
    case Dominance::None:
        lines.push_back("Ο πίνακας δεν έχει κυρίαρχη διαγώνιο.");
        break;
    }
    const std::optional<SquareArray> t =
        gaussSeidel ? GaussSeidelIterationMatrix(a) : JacobiIterationMatrix(a);
    if (!t) {
        lines.push_back("Υπάρχει μηδενικό στοιχείο στη διαγώνιο: ο πίνακας επανάληψης T δεν "
                        "ορίζεται.");
        return lines;
    }
    const std::optional<double> rho = SpectralRadius(*t);
    // A non-finite radius adds no line of its own, leaving only the lines before it.
    if (!rho) {
        return lines;
    }
    if (*rho < 1.0) {
        lines.push_back("ρ(T) = " + ShortNumber(*rho) +
                        " < 1: η μέθοδος συγκλίνει για κάθε αρχική τιμή");
    } else if (*rho == 1.0) {
        lines.push_back("ρ(T) = 1: η μέθοδος δεν συγκλίνει για κάθε αρχική τιμή");
    } else {
        lines.push_back("ρ(T) = " + ShortNumber(*rho) +
                        " > 1: η μέθοδος αποκλίνει για σχεδόν κάθε αρχική τιμή");
    }
    return lines;
}

std::vector<std::string> PowerAdvice(const std::vector<double>& start,
                                     const std::vector<double>& dominant) {
    std::vector<std::string> lines;
    if (dominant.empty() || dominant.size() != start.size()) {
        return lines;
    }
    double dot = 0.0;
    double startNorm = 0.0;
    double dominantNorm = 0.0;
    for (std::size_t k = 0; k < start.size(); ++k) {
        dot += start[k] * dominant[k];
        startNorm += start[k] * start[k];
        dominantNorm += dominant[k] * dominant[k];
    }
    if (startNorm == 0.0) {
        lines.push_back("Το αρχικό διάνυσμα είναι μηδενικό.");
        return lines;
    }
    // The cosine of the angle between the two vectors. A zero dominant vector makes it 0/0, which
    // the finiteness check turns into no advice.
    const double cosine = std::fabs(dot) / std::sqrt(startNorm * dominantNorm);
    if (!std::isfinite(cosine)) {
        return lines;
    }
    // Below 1e-8 the start is treated as perpendicular.
    if (cosine < 1e-8) {
        lines.push_back("Το αρχικό διάνυσμα είναι κάθετο στο κυρίαρχο ιδιοδιάνυσμα: η μέθοδος "
                        "θα βρει άλλη ιδιοτιμή, ή θα βρει την κυρίαρχη μόνο χάρη στα σφάλματα "
                        "στρογγύλευσης.");
    } else {
        lines.push_back("Το αρχικό διάνυσμα δεν είναι κάθετο στο κυρίαρχο ιδιοδιάνυσμα.");
    }
    return lines;
}

} // namespace nm
