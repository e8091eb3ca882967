// SPDX-License-Identifier: GPL-3.0-or-later
// Richardson extrapolation of central differences: the three functions and the table of texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "integration/engine/integration_fields.h"

namespace nm {

inline constexpr int kDerivativeFunctionCount = 3;
// The table's rows (steps 1, 1/2, … 1/1024) and so also its columns.
inline constexpr int kRichardsonMaxRows = 11;

// f(x) of function k (1 … 3):
//   1: exp(pow(x, −2))
//   2: 1 / (pow(x, 2) + 1)
//   3: cos x · cos x
// Function 1 has no finite value at 0 and none within the double range close to it; there it
// gives +INF instead of a fault, so that a table built near its pole stops with a notice rather
// than failing the run. Function 2 throws FloatingPointError on overflow; a k outside 1 … 3
// throws std::out_of_range.
double DerivativeFunction(int k, double x);

// Row r − 1 holds T(r, 1 … r) as texts in the general number format; an entry outside the
// doubles is an empty text.
using RichardsonRows = std::vector<std::vector<std::string>>;

// Builds the table into rows, each entry appended as soon as it is computed:
//   T(r, 1) = (f(x + h) − f(x − h)) / (2·h), h = 2^−(r−1);
//   T(r, c + 1) = T(r, c) + (T(r, c) − T(r − 1, c)) / (4^c − 1),
// every operand read back from its text. After each row from the second,
// E = |T(r, r) − T(r−1, r−1)| and R = 2·E / (|T(r, r)| + |T(r−1, r−1)| + 10^−11); rows go on
// while R ≥ relativeAccuracy and E ≥ errorAccuracy, up to row 11. A non-finite entry (only
// function 1 makes one) is carried on as a value, shown as an empty cell, and stops the table
// after its row: no cell ever reads INF or NAN. Throws FloatingPointError with the rows as
// built.
void RichardsonTable(int k, double x, double errorAccuracy, double relativeAccuracy,
                     RichardsonRows& rows);

// A table that met a value outside the doubles (function 1 at or near its pole) stops there;
// the student is told why cells of the last rows are empty. A warning, titled as one.
inline constexpr Message kNoFiniteValue{
    "Η συνάρτηση δεν έχει πεπερασμένη τιμή κοντά στο σημείο.\nΟ πίνακας σταματά σε αυτή τη "
    "γραμμή.\nΤα κελιά χωρίς πεπερασμένη τιμή μένουν κενά.",
    "Προσοχή", MessageIcon::Warning};

// kNoFiniteValue when an entry of the table has no finite value (an empty text).
std::optional<Message> RichardsonTableNotice(const RichardsonRows& rows);

// The fields of the window: x (for function 3 the p of p·π/q), q (function 3 only) and the two
// accuracies.
struct RichardsonFields {
    int k = 1;
    std::string x;
    std::string q;
    std::string errorAccuracy;
    std::string relativeAccuracy;
};

// A press of the run button: the field checks, q > 0 for function 3, both accuracies ≤ 1, the
// point, the table into rows. Returns kFieldsWrong (and builds nothing) when a check fails.
// Throws ConversionError for a text that passes the check but does not convert (a lone minus),
// FloatingPointError for an operation that fails; the rows built so far stay.
std::optional<Message> RunRichardson(const RichardsonFields& fields, RichardsonRows& rows);

} // namespace nm
