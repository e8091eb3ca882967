// SPDX-License-Identifier: GPL-3.0-or-later
// Richardson extrapolation of central differences: the three functions and the table of texts.
#include "integration/engine/richardson.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Arithmetic on table values: checked while every operand is finite; once function 1 has put
// an infinity into the table, its consequences (INF, NAN) are shown rather than reported.
double Sub(double a, double b) {
    return AllFinite({a, b}) ? CheckedSub(a, b) : a - b;
}
double Add(double a, double b) {
    return AllFinite({a, b}) ? CheckedAdd(a, b) : a + b;
}
double Div(double a, double b) {
    return AllFinite({a}) ? CheckedDiv(a, b) : a / b;
}

// An entry as the grid shows it, and the value a later use reads from that text. INF, -INF and
// NAN read back as themselves: they only come from function 1 near its pole, where the run
// must go on to show them.
double Store(std::vector<std::string>& row, double value) {
    row.push_back(FormatGeneral(value));
    return std::isfinite(value) ? ParseFloat(row.back()) : value;
}
double Read(const std::string& text) {
    if (text == "INF")
        return kInfinity;
    if (text == "-INF")
        return -kInfinity;
    if (text == "NAN")
        return std::numeric_limits<double>::quiet_NaN();
    return ParseFloat(text);
}

} // namespace

double DerivativeFunction(int k, double x) {
    switch (k) {
    case 1: {
        // e^(x^−2) grows beyond every double near 0; INF is its value there, not a fault.
        if (x == 0.0)
            return kInfinity;
        const double power = std::pow(x, -2.0);
        return std::isfinite(power) ? std::exp(power) : kInfinity;
    }
    case 2:
        return CheckedDiv(1.0, CheckedAdd(CheckedPow(x, 2.0), 1.0));
    case 3: {
        const double c = std::cos(x);
        return c * c;
    }
    default:
        throw std::out_of_range("no function " + std::to_string(k));
    }
}

void RichardsonTable(int k, double x, double errorAccuracy, double relativeAccuracy,
                     RichardsonRows& rows) {
    rows.clear();
    double h = 1.0;
    double e = 1.0;
    double relative = 1.0;
    for (int r = 1; relative >= relativeAccuracy && e >= errorAccuracy && r < 12; ++r) {
        const double right = DerivativeFunction(k, CheckedAdd(x, h));
        const double left = DerivativeFunction(k, CheckedSub(x, h));
        const double central = Div(Sub(right, left), 2.0 * h);
        rows.emplace_back();
        std::vector<std::string>& row = rows.back();
        Store(row, central);
        for (int c = 1; c <= r - 1; ++c) {
            const double here = Read(row[c - 1]);
            const double above = Read(rows[r - 2][c - 1]);
            const double divisor = CheckedPow(4.0, c) - 1.0;
            Store(row, Add(here, Div(Sub(here, above), divisor)));
        }
        if (r >= 2) {
            const double diagonal = Read(row[r - 1]);
            const double previous = Read(rows[r - 2][r - 2]);
            e = std::fabs(Sub(diagonal, previous));
            relative = Div(2.0 * e, Add(Add(std::fabs(diagonal), std::fabs(previous)), 1e-11));
        }
        h = h * 0.5;
    }
}

std::optional<Message> RichardsonTableNotice(const RichardsonRows& rows) {
    for (const auto& row : rows)
        for (const std::string& entry : row)
            if (entry == "INF" || entry == "-INF" || entry == "NAN")
                return kNoFiniteValue;
    return std::nullopt;
}

std::optional<Message> RunRichardson(const RichardsonFields& fields, RichardsonRows& rows) {
    const bool piForm = fields.k == 3;
    if (!IntegrationFieldOk(fields.x) || !IntegrationFieldOk(fields.errorAccuracy) ||
        !IntegrationFieldOk(fields.relativeAccuracy) ||
        (piForm && (!IntegrationFieldOk(fields.q) || !(ParseFloat(fields.q) > 0.0))) ||
        !(ParseFloat(fields.errorAccuracy) <= 1.0) || !(ParseFloat(fields.relativeAccuracy) <= 1.0))
        return kFieldsWrong;
    const double p = ParseFloat(fields.x);
    const double x = piForm ? CheckedDiv(CheckedMul(p, kPi), ParseFloat(fields.q)) : p;
    RichardsonTable(fields.k, x, ParseFloat(fields.errorAccuracy),
                    ParseFloat(fields.relativeAccuracy), rows);
    return std::nullopt;
}

} // namespace nm
