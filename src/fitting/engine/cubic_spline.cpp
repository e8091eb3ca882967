// SPDX-License-Identifier: GPL-3.0-or-later
// The natural cubic spline through the points and the texts of its segments.
#include "fitting/engine/cubic_spline.h"

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

namespace {

// Divided differences over one common width h; n values give n − 1 slopes.
std::vector<double> Slopes(const std::vector<double>& y, double h) {
    std::vector<double> slopes;
    for (std::size_t i = 0; i + 1 < y.size(); ++i)
        slopes.push_back(CheckedDiv(CheckedSub(y[i + 1], y[i]), h));
    return slopes;
}

// "+" before a coefficient of 0 or more; a negative one brings its own minus.
void AppendSigned(std::vector<std::string>& pieces, double value) {
    if (value >= 0.0)
        pieces.push_back("+");
    pieces.push_back(FormatGeneral(value));
}

// Writes the factor without its closing parenthesis, which the caller adds. An x_i of 2 typed "2"
// gives "(x-2"; an x_i of −1.5 typed "-1.5" loses its minus and gives "(x+1.5". Text without a
// leading minus is kept as typed.
void AppendShiftFactor(std::vector<std::string>& pieces, double xi, const std::string& xiText) {
    if (xi >= 0.0) {
        pieces.push_back("(x");
        pieces.push_back("-");
        pieces.push_back(xiText);
    } else {
        pieces.push_back("(x+");
        pieces.push_back(!xiText.empty() && xiText[0] == '-' ? xiText.substr(1) : xiText);
    }
}

std::string Joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces)
        text += piece;
    return text;
}

} // namespace

namespace {

// Whether every interval has exactly the first one's width, the case the equal-step formulas
// were written for (and whose texts must not change by a last-digit rounding).
bool EquallySpaced(const std::vector<double>& x) {
    const double h = CheckedSub(x[1], x[0]);
    for (std::size_t i = 1; i + 1 < x.size(); ++i)
        if (CheckedSub(x[i + 1], x[i]) != h)
            return false;
    return true;
}

std::vector<double> Widths(const std::vector<double>& x) {
    std::vector<double> widths;
    for (std::size_t i = 0; i + 1 < x.size(); ++i)
        widths.push_back(CheckedSub(x[i + 1], x[i]));
    return widths;
}

// Solves the natural-spline system for the m = n − 2 inner points. Each equation is h M_{k−1} + 4h
// M_k + h M_{k+1} = 6(Δ_k − Δ_{k−1}), with tridiagonal elimination: u holds the pivots, g the
// multipliers h/u, and z the forward-eliminated right-hand side. Needs n ≥ 3. Example: x = 0, 1, 2
// and y = 0, 1, 0 give slopes 1 and −1, r_0 = −12, u_0 = 4, and M_1 = −3.
std::vector<double> EqualStepSecondDerivatives(const std::vector<double>& x,
                                               const std::vector<double>& y) {
    const std::size_t n = x.size();
    std::vector<double> second(n, 0.0);
    const std::size_t m = n - 2;
    const double h = CheckedSub(x[1], x[0]);
    const std::vector<double> slopes = Slopes(y, h);
    std::vector<double> r(m), u(m), g(m + 1, 0.0), z(m);
    for (std::size_t k = 0; k < m; ++k)
        r[k] = CheckedMul(6.0, CheckedSub(slopes[k + 1], slopes[k]));

    const double diagonal = CheckedMul(4.0, h);
    u[0] = diagonal;
    g[1] = CheckedDiv(h, u[0]);
    for (std::size_t k = 1; k < m; ++k) {
        u[k] = CheckedSub(diagonal, CheckedMul(h, g[k]));
        if (k < m - 1)
            g[k + 1] = CheckedDiv(h, u[k]);
    }
    z[0] = CheckedDiv(r[0], u[0]);
    for (std::size_t k = 1; k < m; ++k)
        z[k] = CheckedDiv(CheckedSub(r[k], CheckedMul(h, z[k - 1])), u[k]);

    // Back substitution. The end entries second[0] and second[n−1] stay 0, which is the
    // natural-spline condition. The k-- > 0 loop runs k from m − 2 down to 0.
    second[m] = z[m - 1];
    for (std::size_t k = m - 1; k-- > 0;)
        second[k + 1] = CheckedSub(z[k], CheckedMul(g[k + 1], second[k + 2]));
    return second;
}

// Each interval with its own width h_i: for the inner points
// h_{k-1} M_{k-1} + 2 (h_{k-1} + h_k) M_k + h_k M_{k+1} = 6 (Δ_k − Δ_{k-1}),
// a diagonally dominant system solved by elimination without pivoting.
std::vector<double> UnequalStepSecondDerivatives(const std::vector<double>& x,
                                                 const std::vector<double>& y) {
    const std::size_t n = x.size();
    std::vector<double> second(n, 0.0);
    const std::size_t m = n - 2;
    const std::vector<double> h = Widths(x);
    std::vector<double> slopes;
    for (std::size_t i = 0; i + 1 < n; ++i)
        slopes.push_back(CheckedDiv(CheckedSub(y[i + 1], y[i]), h[i]));
    // Row j holds the equation of the inner point j + 1.
    std::vector<double> upper(m, 0.0), z(m, 0.0);
    // Row 0 has no term below the diagonal. Every later row subtracts h_j times the previous row's
    // normalised upper entry from its diagonal, and the same multiple of the previous z from its
    // right-hand side.
    for (std::size_t j = 0; j < m; ++j) {
        const double diagonal = CheckedMul(2.0, CheckedAdd(h[j], h[j + 1]));
        const double right = CheckedMul(6.0, CheckedSub(slopes[j + 1], slopes[j]));
        const double below = j > 0 ? h[j] : 0.0;
        const double pivot =
            j > 0 ? CheckedSub(diagonal, CheckedMul(below, upper[j - 1])) : diagonal;
        upper[j] = CheckedDiv(h[j + 1], pivot);
        z[j] = CheckedDiv(j > 0 ? CheckedSub(right, CheckedMul(below, z[j - 1])) : right, pivot);
    }
    second[m] = z[m - 1];
    for (std::size_t j = m - 1; j-- > 0;)
        second[j + 1] = CheckedSub(z[j], CheckedMul(upper[j], second[j + 2]));
    return second;
}

} // namespace

std::vector<double> SplineSecondDerivatives(const std::vector<double>& x,
                                            const std::vector<double>& y) {
    // With fewer than three points there is no inner point, so every second derivative is 0 and a
    // two-point spline is the straight line.
    if (x.size() < 3)
        return std::vector<double>(x.size(), 0.0);
    return EquallySpaced(x) ? EqualStepSecondDerivatives(x, y) : UnequalStepSecondDerivatives(x, y);
}

// Segment i is a + b(x−x_i) + c(x−x_i)^2 + d(x−x_i)^3, with a = y_i, b = Δ_i − h_i(2M_i +
// M_{i+1})/6, c = M_i/2 and d = (M_{i+1} − M_i)/(6h_i). For the points (0,0), (1,1), (2,0), where
// M_1 = −3, segment 0 has b = 1.5, c = 0 and d = −0.5, and it reaches 1 at x = 1. Fewer than two
// points give no segments.
std::vector<SplineSegment> NaturalSpline(const std::vector<double>& x,
                                         const std::vector<double>& y) {
    std::vector<SplineSegment> segments;
    if (x.size() < 2)
        return segments;
    // With equal steps the one width x_1 − x_0 serves every interval, exactly as the
    // equal-step formulas compute it.
    const bool equal = EquallySpaced(x);
    const std::vector<double> h =
        equal ? std::vector<double>(x.size() - 1, CheckedSub(x[1], x[0])) : Widths(x);
    const std::vector<double> second = SplineSecondDerivatives(x, y);
    const double sixth = 1.0 / 6.0;
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        SplineSegment s;
        s.a = y[i];
        const double slope = CheckedDiv(CheckedSub(y[i + 1], y[i]), h[i]);
        const double curvature = CheckedAdd(CheckedMul(2.0, second[i]), second[i + 1]);
        s.b = CheckedSub(slope, CheckedMul(CheckedMul(curvature, h[i]), sixth));
        s.c = CheckedMul(second[i], 0.5);
        s.d = CheckedDiv(CheckedSub(second[i + 1], second[i]), CheckedMul(6.0, h[i]));
        segments.push_back(s);
    }
    return segments;
}

// The factor alone, still without its closing parenthesis.
std::string ShiftFactor(double xi, const std::string& xiText) {
    std::vector<std::string> pieces;
    AppendShiftFactor(pieces, xi, xiText);
    return Joined(pieces);
}

// Builds the pattern a+b(x-xi) +c(x-xi)^2 +d(x-xi)^3   ,xε[xi , xnext]. The interval ends are the
// texts as the student typed them, not reformatted numbers. The pieces are returned separately as
// well as joined.
std::vector<std::string> SplineSegmentTextPieces(const SplineSegment& segment, double xi,
                                                 const std::string& xiText,
                                                 const std::string& xNextText) {
    std::vector<std::string> pieces{FormatGeneral(segment.a)};
    AppendSigned(pieces, segment.b);
    AppendShiftFactor(pieces, xi, xiText);
    pieces.push_back(") ");
    AppendSigned(pieces, segment.c);
    AppendShiftFactor(pieces, xi, xiText);
    pieces.push_back(")^2 ");
    AppendSigned(pieces, segment.d);
    AppendShiftFactor(pieces, xi, xiText);
    pieces.push_back(")^3   ,xε[");
    pieces.push_back(xiText);
    pieces.push_back(" , ");
    pieces.push_back(xNextText);
    pieces.push_back("]");
    return pieces;
}

std::string SplineSegmentText(const SplineSegment& segment, double xi, const std::string& xiText,
                              const std::string& xNextText) {
    return Joined(SplineSegmentTextPieces(segment, xi, xiText, xNextText));
}

// Stops at the first stage that fails: the count checked for execution, then the point fields,
// each returning only its messages. An empty message list is what tells the window the segment
// texts are ready.
SplineRun RunCubicSpline(const std::string& countText, const PointFields& fields) {
    SplineRun run;
    const CountCheck count = CheckSegmentCount(countText, CountStep::Execute);
    if (!count.accepted) {
        run.messages.push_back(*count.refusal);
        return run;
    }
    PointCheck points = CheckPoints(fields, count.n, kSegmentPoints);
    if (!points.Passed()) {
        run.messages = std::move(points.messages);
        return run;
    }
    run.segments = NaturalSpline(points.values.x, points.values.y);
    for (std::size_t i = 0; i < run.segments.size(); ++i)
        run.segmentTexts.push_back(
            SplineSegmentText(run.segments[i], points.values.x[i], fields.x[i], fields.x[i + 1]));
    return run;
}

} // namespace nm
