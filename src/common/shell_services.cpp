// SPDX-License-Identifier: GPL-3.0-or-later
// What every method window asks of the program's shell: a help page and the About window.
#include "common/shell_services.h"

#include <utility>

namespace nm {
namespace {

ShellServices& Services() {
    static ShellServices services;
    return services;
}

} // namespace

void SetShellServices(ShellServices services) {
    Services() = std::move(services);
}

void RequestHelpPage(const QString& page) {
    if (Services().openHelpPage)
        Services().openHelpPage(page);
}

void RequestAboutWindow() {
    if (Services().showAbout)
        Services().showAbout();
}

} // namespace nm
