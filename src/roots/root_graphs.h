// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs of the four root-finding windows: each request opens a new graph window owned by
// its method window, draws the equation over the starting interval and steps the method.
#pragma once

namespace nm {

class RootWindow;

void OpenBisectionGraph(nm::RootWindow* owner);
void OpenRegulaFalsiGraph(nm::RootWindow* owner);
void OpenSecantGraph(nm::RootWindow* owner);
void OpenNewtonGraph(nm::RootWindow* owner);

} // namespace nm
