// SPDX-License-Identifier: GPL-3.0-or-later
// The faults the engines report, each carrying the exact text its message box shows.
#pragma once

#include <stdexcept>

namespace nm {

// Every fault a handler must stop at carries the exact text of its report, without the closing
// full stop (the report adds it).
class NumericError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that is no number of the wanted kind.
class ConversionError : public NumericError {
  public:
    using NumericError::NumericError;
};

// Division by zero, invalid operation or overflow of a checked operation.
class FloatingPointError : public NumericError {
  public:
    using NumericError::NumericError;
};

// Reading a character of an empty text.
class IndexError : public NumericError {
  public:
    IndexError() : NumericError("Range check error") {}
};

// The text of NoEquationError, in the program's language like the other window messages.
inline constexpr const char* kNoEquationText = "Δεν υπάρχει συνάρτηση";

// An evaluation asked while no equation is chosen: there is no function to give a value.
class NoEquationError : public NumericError {
  public:
    NoEquationError() : NumericError(kNoEquationText) {}
};

} // namespace nm
