// SPDX-License-Identifier: GPL-3.0-or-later
// What every method window asks of the program's shell: a help page and the About window.
#pragma once

#include <QString>
#include <functional>

namespace nm {

// The shell fills these in at start-up. The shared window pieces call through them, so that
// they never depend on the shell's own windows; until the shell is there, a request does nothing.
struct ShellServices {
    std::function<void(const QString& page)> openHelpPage;
    std::function<void()> showAbout;
};

void SetShellServices(ShellServices services);

// Opens the help viewer on a page of the help folder.
void RequestHelpPage(const QString& page);
// Shows the About window on top of the window that asked.
void RequestAboutWindow();

} // namespace nm
