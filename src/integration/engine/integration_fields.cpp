// SPDX-License-Identifier: GPL-3.0-or-later
// The field checks and messages shared by the integration and differentiation windows.
#include "integration/engine/integration_fields.h"

#include <cstring>

#include "common/engine/number_text.h"

namespace nm {

bool operator==(const IntegrationMessage& x, const IntegrationMessage& y) {
    return std::strcmp(x.text, y.text) == 0 && std::strcmp(x.title, y.title) == 0 &&
           x.icon == y.icon;
}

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
