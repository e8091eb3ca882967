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

// The table as the grid shows it, and the values a later use reads: a finite entry reads back
// from its text; one outside the doubles (only function 1 near its pole makes one) has no text
// to show, so its cell stays empty and its value is kept beside it for the rest of its row.
class Table {
  public:
    explicit Table(RichardsonRows& rows) : rows_(rows) {}

    void NewRow() {
        rows_.emplace_back();
        values_.emplace_back();
    }
    void Store(double value) {
        if (std::isfinite(value)) {
            rows_.back().push_back(FormatGeneral(value));
            values_.back().push_back(ParseFloat(rows_.back().back()));
        } else {
            rows_.back().emplace_back();
            values_.back().push_back(value);
        }
    }
    // Row and column from 0.
    double Read(std::size_t row, std::size_t column) const { return values_[row][column]; }

  private:
    RichardsonRows& rows_;
    std::vector<std::vector<double>> values_;
};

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
    Table table(rows);
    double h = 1.0;
    double e = 1.0;
    double relative = 1.0;
    for (int r = 1; relative >= relativeAccuracy && e >= errorAccuracy && r < 12; ++r) {
        const double right = DerivativeFunction(k, CheckedAdd(x, h));
        const double left = DerivativeFunction(k, CheckedSub(x, h));
        const double central = Div(Sub(right, left), 2.0 * h);
        table.NewRow();
        table.Store(central);
        const auto row = static_cast<std::size_t>(r - 1);
        for (std::size_t c = 1; c <= row; ++c) {
            const double here = table.Read(row, c - 1);
            const double above = table.Read(row - 1, c - 1);
            const double divisor = CheckedPow(4.0, static_cast<double>(c)) - 1.0;
            table.Store(Add(here, Div(Sub(here, above), divisor)));
        }
        if (r >= 2) {
            const double diagonal = table.Read(row, row);
            const double previous = table.Read(row - 1, row - 1);
            e = std::fabs(Sub(diagonal, previous));
            relative = Div(2.0 * e, Add(Add(std::fabs(diagonal), std::fabs(previous)), 1e-11));
        }
        h = h * 0.5;
    }
}

std::optional<Message> RichardsonTableNotice(const RichardsonRows& rows) {
    for (const auto& row : rows)
        for (const std::string& entry : row)
            if (entry.empty())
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
