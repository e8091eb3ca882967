// SPDX-License-Identifier: GPL-3.0-or-later
// The icon of a message box, named once for the engines that decide messages and the windows.
#pragma once

namespace nm {

// Engines name the icon of the message they make due; the windows show it. One enum for both,
// so that a window can hand an engine's message straight to its message box.
enum class MessageIcon { None, Information, Warning, Error, Question };

} // namespace nm
