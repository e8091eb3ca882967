// SPDX-License-Identifier: GPL-3.0-or-later
// Shows a message the fitting engines decided, in the program's message box.
#pragma once

#include <QString>

#include "common/message_box.h"
#include "fitting/engine/fitting_messages.h"

namespace nm {

inline void ShowFitMessage(const FitMessage& message) {
    ShowMessage(QString::fromUtf8(message.text), QString::fromUtf8(message.title), message.icon);
}

} // namespace nm
