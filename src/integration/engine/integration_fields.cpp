// SPDX-License-Identifier: GPL-3.0-or-later
// The field checks and messages shared by the integration and differentiation windows.
#include "integration/engine/integration_fields.h"

#include "common/engine/number_text.h"

namespace nm {

bool IntegrationFieldOk(const std::string& text) {
    return SignedDecimalCheck(text, kIntegrationEdges);
}

bool CountFieldOk(const std::string& text) {
    return IntegrationFieldOk(text) && text.find(',') == std::string::npos;
}

void AskKeepGoing(const KeepGoing& keepGoing, double progress) {
    if (keepGoing && !keepGoing(progress))
        throw RunAbandoned{};
}

} // namespace nm
