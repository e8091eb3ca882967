// The faults the engines report, each carrying the exact text its message box shows.
#pragma once

#include <stdexcept>

namespace nm {

// Every fault a handler must stop at carries the exact English text of its report,
// without the closing full stop (the report adds it).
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

} // namespace nm
