// SPDX-License-Identifier: GPL-3.0-or-later
// The equation evaluated from arbitrary coefficient texts: the quick path of a text already
// converted gives what a fresh evaluation gives, value or fault.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <typeinfo>

#include "common/engine/errors.h"
#include "fuzz_input.h"
#include "roots/engine/equation.h"

using namespace nm;
using nm::fuzz::Broken;
using nm::fuzz::FuzzInput;

namespace {

struct Outcome {
    bool threw = false;
    std::string fault; // the exception's type and text
    double value = 0.0;

    // Values compare bit by bit, so 0.0 and -0.0 differ, yet any two NaNs match whatever their
    // payload.
    bool operator==(const Outcome& other) const {
        if (threw != other.threw)
            return false;
        if (threw)
            return fault == other.fault;
        return std::memcmp(&value, &other.value, sizeof value) == 0 ||
               (std::isnan(value) && std::isnan(other.value));
    }
};

Outcome Evaluate(const Equation& equation, double x) {
    Outcome outcome;
    try {
        outcome.value = equation.Evaluate(x);
    } catch (const std::exception& error) {
        outcome.threw = true;
        // The type name joins the message, so the same text from different exception types counts
        // as a different fault.
        outcome.fault = std::string(typeid(error).name()) + ": " + error.what();
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    // The low bit picks the type, the remaining bits an order from 1 to kMaxOrder.
    const std::uint8_t shape = input.Byte();
    const double x1 = input.Double();
    const double x2 = input.Double();
    Equation cached, fresh;
    const auto type = shape & 1 ? EquationType::Trigonometric : EquationType::Polynomial;
    const int order = 1 + (shape >> 1) % kMaxOrder;
    for (Equation* e : {&cached, &fresh}) {
        e->SetType(type);
        e->SetOrder(order);
    }
    // Both equations receive the same lines, at most 10, in slot order.
    for (int slot = 0; slot < 10 && !input.Empty(); ++slot) {
        const std::string text = input.Line();
        cached.SetCoefficientText(slot, text);
        fresh.SetCoefficientText(slot, text);
    }
    const Outcome first = Evaluate(cached, x1);
    if (!(Evaluate(cached, x1) == first))
        Broken("a second evaluation at the same x gives the same", "");
    // The copy comes from the equation never evaluated, compared with the first result of the
    // other.
    Equation fresh1 = fresh;
    if (!(Evaluate(fresh1, x1) == first))
        Broken("a copy evaluates as the original", "");
    // Here cached has already been evaluated twice at x1, while fresh has never been evaluated.
    if (!(Evaluate(cached, x2) == Evaluate(fresh, x2)))
        Broken("an evaluation after others equals a fresh one", "");
    return 0;
}
