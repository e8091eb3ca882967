// SPDX-License-Identifier: GPL-3.0-or-later
// Shows a message the fitting engines decided, in the program's message box.
#pragma once

#include <QString>

#include "common/message_box.h"
#include "fitting/engine/fitting_messages.h"

namespace nm {

inline MessageIcon ToMessageIcon(FitIcon icon) {
    switch (icon) {
    case FitIcon::Error:
        return MessageIcon::Error;
    case FitIcon::Warning:
        return MessageIcon::Warning;
    case FitIcon::Information:
        return MessageIcon::Information;
    }
    return MessageIcon::Error;
}

inline void ShowFitMessage(const FitMessage& message) {
    ShowMessage(QString::fromUtf8(message.text), QString::fromUtf8(message.title),
                ToMessageIcon(message.icon));
}

} // namespace nm
