// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's menus as the method windows reach them, and bringing a window forward.
#include "common/window_lookup.h"

#include <QWidget>
#include <utility>

namespace nm {

namespace {

std::function<QWidget*(MenuWindow)>& MenuLookup() {
    static std::function<QWidget*(MenuWindow)> lookup;
    return lookup;
}

} // namespace

QWidget* ProgramWindow(MenuWindow which) {
    const auto& lookup = MenuLookup();
    return lookup ? lookup(which) : nullptr;
}

void SetMenuWindowLookup(std::function<QWidget*(MenuWindow)> lookup) {
    MenuLookup() = std::move(lookup);
}

void BringForward(QWidget* window) {
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace nm
