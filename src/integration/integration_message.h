// SPDX-License-Identifier: GPL-3.0-or-later
// Shows a message the integration engines made due, in the program's message box.
#pragma once

#include "common/message_box.h"
#include "integration/engine/integration_fields.h"

namespace nm {

inline void ShowIntegrationMessage(const IntegrationMessage& message) {
    ShowMessage(QString::fromUtf8(message.text), QString::fromUtf8(message.title), message.icon);
}

} // namespace nm
