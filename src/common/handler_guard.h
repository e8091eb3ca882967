// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every connected handler so that a numeric fault stops it and shows the error report.
#pragma once

#include <QObject>
#include <exception>
#include <utility>

#include "common/message_box.h"

namespace nm {

// What the handler wrote before the fault stays written; the report then shows the fault.
template <class F> void RunGuarded(F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& error) {
        ShowErrorReport(error);
    }
}

// connect() whose slot runs inside the guard.
template <class Sender, class Signal, class F>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, const QObject* context,
                                       F handler) {
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)](auto&&...) { RunGuarded(handler); });
}

} // namespace nm
