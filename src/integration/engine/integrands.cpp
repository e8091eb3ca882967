// SPDX-License-Identifier: GPL-3.0-or-later
// The five built-in integrands, their parameters, limits and the composite rules' domain rule.
#include "integration/engine/integrands.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/engine/checked_math.h"

namespace nm {

namespace {

// ln(y) as the windows form it, through log(e); equal to log(y) to double precision, kept so
// that every digit matches.
double NaturalLog(double y) {
    // Computed on the first call only and then reused; the result is CheckedLog(y) divided by it,
    // so any failure of the logarithm itself comes from CheckedLog.
    static const double logE = std::log(std::exp(1.0));
    return CheckedDiv(CheckedLog(y), logE);
}

} // namespace

// Example: α = 1 and x = 0 give (1 − 2·1·1) + 1·1 = 0, the zero denominator that both domain rules
// refuse for integrand 2.
double SecondDenominator(double x, double alpha) {
    const double twoAlphaCos = CheckedMul(CheckedMul(2.0, alpha), std::cos(x));
    return CheckedAdd(CheckedSub(1.0, twoAlphaCos), CheckedMul(alpha, alpha));
}

// Only 3 and 4 are plain; every other k, including one outside 1 … 5, is given the π form.
LimitForm LimitFormOf(int k) {
    return k == 3 || k == 4 ? LimitForm::Plain : LimitForm::PiFraction;
}

int ParameterCount(int k) {
    switch (k) {
    case 2:
        return 1;
    case 3:
        return 3;
    default:
        return 0;
    }
}

bool IntegrandFieldsOk(const IntegrandFields& fields) {
    const LimitFields& l = fields.limits;
    // Both p fields are checked for every integrand; the q fields are checked only in the π form,
    // since the plain form never reads them.
    if (!IntegrationFieldOk(l.lowerP) || !IntegrationFieldOk(l.upperP))
        return false;
    if (LimitFormOf(fields.k) == LimitForm::PiFraction &&
        (!IntegrationFieldOk(l.lowerQ) || !IntegrationFieldOk(l.upperQ)))
        return false;
    // count < 1 skips α and count < 3 skips β and γ, so integrand 2 checks α alone, integrand 3
    // checks all three and the others check none.
    const int count = ParameterCount(fields.k);
    const ParameterFields& p = fields.parameters;
    return (count < 1 || IntegrationFieldOk(p.alpha)) &&
           (count < 3 || (IntegrationFieldOk(p.beta) && IntegrationFieldOk(p.gamma)));
}

double PiFormLimit(double p, double q) {
    return CheckedDiv(CheckedMul(p, kPi), q);
}

std::optional<Limits> ReadLimits(const IntegrandFields& integrand) {
    const LimitFields& limits = integrand.limits;
    // The plain form reads only the two p fields; the q texts are neither checked nor converted.
    if (LimitFormOf(integrand.k) != LimitForm::PiFraction)
        return Limits{ParseFloat(limits.lowerP), ParseFloat(limits.upperP)};
    // All four texts are converted before the zero test, so a ConversionError in a later field is
    // thrown even when an earlier denominator is 0.
    const double lowerP = ParseFloat(limits.lowerP);
    const double lowerQ = ParseFloat(limits.lowerQ);
    const double upperP = ParseFloat(limits.upperP);
    const double upperQ = ParseFloat(limits.upperQ);
    if (lowerQ == 0.0 || upperQ == 0.0)
        return std::nullopt;
    return Limits{PiFormLimit(lowerP, lowerQ), PiFormLimit(upperP, upperQ)};
}

IntegrandParameters::IntegrandParameters(ParameterFields fields) : fields_(std::move(fields)) {}

// Fills the caches directly, so Read never converts fields_, which stay empty.
IntegrandParameters IntegrandParameters::Values(double alpha, double beta, double gamma) {
    IntegrandParameters p;
    p.alpha_ = alpha;
    p.beta_ = beta;
    p.gamma_ = gamma;
    return p;
}

double IntegrandParameters::Read(const std::string& text, std::optional<double>& value) {
    // Converts only while the cache is empty. A throwing ParseFloat leaves it empty, so the next
    // call tries the text again.
    if (!value)
        value = ParseFloat(text);
    return *value;
}

double IntegrandParameters::Alpha() const {
    return Read(fields_.alpha, alpha_);
}
double IntegrandParameters::Beta() const {
    return Read(fields_.beta, beta_);
}
double IntegrandParameters::Gamma() const {
    return Read(fields_.gamma, gamma_);
}

double Integrand(int k, double x, const IntegrandParameters& parameters) {
    switch (k) {
    case 1: {
        const double s = std::sin(x);
        return CheckResult(s * s, {x});
    }
    case 2: {
        const double alpha = parameters.Alpha();
        return CheckedDiv(CheckedMul(x, std::sin(x)), SecondDenominator(x, alpha));
    }
    case 3: {
        const double alpha = parameters.Alpha();
        const double beta = parameters.Beta();
        const double gamma = parameters.Gamma();
        const double exponent =
            CheckedAdd(CheckedAdd(CheckedMul(alpha, CheckedMul(x, x)), CheckedMul(beta, x)), gamma);
        // The negation is applied to the already checked sum, so exp receives −((α·x² + β·x) + γ)
        // grouped as the header formula shows.
        return CheckedExp(-exponent);
    }
    case 4:
        // At x = 0 this becomes ln 1 / 0 = 0/0, which CheckedDiv reports; DomainOk keeps such
        // nodes out of the composite rules beforehand.
        return CheckedDiv(NaturalLog(CheckedAdd(1.0, x)), x);
    case 5:
        // The sine is checked before its logarithm is taken; a negative sine at a node is refused
        // earlier by the domain rule.
        return CheckedMul(x, NaturalLog(CheckResult(std::sin(x), {x})));
    default:
        throw std::out_of_range("no integrand " + std::to_string(k));
    }
}

// Each node is formed from i directly rather than by adding h repeatedly, so rounding does not
// build up from node to node.
double IntegrationNode(double lower, double h, long long i) {
    return CheckedAdd(CheckedMul(static_cast<double>(i), h), lower);
}

bool DomainOk(int k, double lower, double h, int n, const IntegrandParameters& parameters,
              const KeepGoing& keepGoing) {
    if (k != 2 && k != 4 && k != 5)
        return true;
    // i is a long long so that i <= n terminates even when n is the largest int. KeepGoing is
    // asked at i = 0 and then every kEvaluationsPerQuestion nodes.
    for (long long i = 0; i <= n; ++i) {
        if (i % kEvaluationsPerQuestion == 0)
            AskKeepGoing(keepGoing, static_cast<double>(i) / NodeCount(n));
        switch (k) {
        case 2:
            if (SecondDenominator(IntegrationNode(lower, h, i), parameters.Alpha()) == 0.0)
                return false;
            break;
        case 4: {
            const double ih = CheckedMul(static_cast<double>(i), h);
            // The negated comparison also refuses a NaN sum. The second test refuses the node x =
            // 0, where ln(1 + x)/x is 0/0.
            if (!(CheckedAdd(CheckedAdd(1.0, lower), ih) > 0.0) || CheckedAdd(ih, lower) == 0.0)
                return false;
            break;
        }
        default:
            // Written as a negated >= so that a NaN sine fails too; sin x = 0 passes.
            if (!(std::sin(IntegrationNode(lower, h, i)) >= 0.0))
                return false;
            break;
        }
    }
    return true;
}

} // namespace nm
