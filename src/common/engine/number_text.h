// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers held as text: character checks, text-to-number conversions and the number format.
#pragma once

#include <cstdint>
#include <string>

#include "common/engine/errors.h"

namespace nm {

// Digits, comma, minus and point in any order and number; the empty text passes.
bool NumericTextCheck(const std::string& text);

// How one member of the stricter check family treats the edges of its input.
struct SignedDecimalEdges {
    enum class Empty { Fails, IndexError };
    Empty empty = Empty::Fails;
    bool loneMinusPasses = true;
};

// The stricter check: an optional leading minus, digits and at most one comma, never a point.
// A lone minus and a trailing comma pass unless the edges say otherwise.
bool SignedDecimalCheck(const std::string& text, SignedDecimalEdges edges = {});

// Members of the family, by the windows that use them.
inline constexpr SignedDecimalEdges kIntegrationEdges{SignedDecimalEdges::Empty::Fails, true};
inline constexpr SignedDecimalEdges kPowerMethodEdges{SignedDecimalEdges::Empty::IndexError, true};
inline constexpr SignedDecimalEdges kDirectMethodsEdges{SignedDecimalEdges::Empty::IndexError,
                                                        false};
inline constexpr SignedDecimalEdges kInterpolationEdges{SignedDecimalEdges::Empty::IndexError,
                                                        true};

// A text as a message quotes it: whole up to kLongestQuote characters, else its first
// kLongestQuote characters and "…". A pasted text of a hundred thousand digits would otherwise
// make a box far wider than the screen.
inline constexpr std::size_t kLongestQuote = 40;
std::string QuotedText(const std::string& text);

// Text to double with the comma as decimal separator, correctly rounded whatever the length of
// the text; throws ConversionError, also for a value out of the double range. A value beyond the
// largest double whose 15 digits are the shown form of it (1,79769313486232E308) reads as it,
// so that whatever FormatGeneral shows reads back. Underflow gives zero.
double ParseFloat(const std::string& text);
// Text to 32-bit integer: optional sign and digits, nothing else; throws ConversionError.
std::int32_t ParseInt(const std::string& text);

// The general number format: 15 significant digits, shortest form, comma separator,
// fixed for 1E-4 <= |x| < 1E15 and zero, exponent form otherwise; INF, -INF, NAN.
std::string FormatGeneral(double value);
// Decimal integer text, "-" for negatives, no grouping.
std::string FormatInteger(long long value);

// The program's own writing of a number: exactly the text FormatGeneral gives for the value it
// reads as ("1E-5", "1E15", "6,103515625E-5", "-2,5"). What the program wrote must read back
// wherever it lands, so a cell the program filled accepts this form besides what typing may
// enter; what a student types keeps its own check.
bool OwnNumberForm(const std::string& text);

// The value as it reads back from its displayed text.
double RoundTrip(double value);

} // namespace nm
