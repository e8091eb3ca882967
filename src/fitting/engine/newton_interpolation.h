// SPDX-License-Identifier: GPL-3.0-or-later
// Newton divided-difference interpolation: the table, the coefficients α, the expansion into
// powers of x, the texts of its window and the adding of points.
#pragma once

#include <string>
#include <vector>

#include "fitting/engine/fitting_messages.h"
#include "fitting/engine/interpolation_entry.h"
#include "fitting/engine/lagrange.h"
#include "fitting/engine/signed_terms.h"

namespace nm {

// table[k][i] = f[x_{i−k}, …, x_i] for k <= i (plain doubles, never read back from text); the
// entries with k > i are 0. table[0] holds the y.
using DifferenceTable = std::vector<std::vector<double>>;
DifferenceTable DividedDifferences(const std::vector<double>& x, const std::vector<double>& y);

// α_0 = y_0 and α_p = table[p][p].
std::vector<double> NewtonCoefficients(const DifferenceTable& table);

struct NewtonBuild {
    DifferenceTable table;
    std::vector<double> alpha;
    // Level L holds the 2^(L+1) terms of Π_{k=0}^{L}(x − x_k), scaled by α_{L+1}; levels 0..n−2.
    std::vector<TermList> levels;
    // The α_0 term followed by every level in order: 2^n − 1 terms.
    TermList flat;
    TermList polynomial; // the final n terms, powers n − 1 down to 0
};
// Preconditions: 2 <= n <= 8 points, all x distinct. Throws FloatingPointError on a fault.
NewtonBuild BuildNewton(const std::vector<double>& x, const std::vector<double>& y);

// The texts of the difference table, as rows of cells, (n + 1) × (n + 1): row 0 "X", "Y",
// "F[Xi,...,Xi-1]" …; column 0 the x texts as typed; cell (i + 1, k + 1) table[k][i] in the
// general number format when i >= k and "   _______" above the diagonal.
std::vector<std::vector<std::string>> DifferenceTableTexts(const std::vector<std::string>& xTexts,
                                                           const DifferenceTable& table);
inline constexpr const char* kAboveDiagonalText = "   _______";

// "Εκτέλεση" of the Newton window. An unacceptable count makes it do nothing: `ran` is false and
// there are no messages. Otherwise either the messages of the point checks, or the build and
// its texts.
struct NewtonRun {
    bool ran = false;
    std::vector<Message> messages;
    NewtonBuild build;
    std::vector<std::vector<std::string>> tableTexts;
    std::vector<std::string> alphaTexts; // α_0 … α_{n−1}
    std::string text;                    // "P(x) ="
    bool Built() const { return ran && messages.empty(); }
};
NewtonRun RunNewton(const std::string& countText, const PointFields& fields);

// The adding of points: the count text in the window and the typed number of added points.
// The added text must start with a digit (kCountOutside2To8); the sum must stay within 8
// (kTooManyAddedPoints, whose full text is in `text`). Non-integer texts throw ConversionError.
struct AddedPoints {
    int count = 0; // the new count when accepted
    std::optional<Message> refusal;
    std::string text; // the full text of the refusal
};
AddedPoints AddNewtonPoints(const std::string& countText, const std::string& addedText);
// The overflow text: its fixed start followed by 8 − count.
std::string TooManyAddedPointsText(int count);

} // namespace nm
