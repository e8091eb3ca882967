// SPDX-License-Identifier: GPL-3.0-or-later
// A message box an engine decides: its text, title and icon; the window shows it.
#pragma once

#include <string_view>

#include "common/engine/message_icon.h"

namespace nm {

// One task-modal box with a single OK button. The engine only names it, in texts that live as
// long as the program; the window shows it (ShowMessage of common/message_box.h).
struct Message {
    const char* text;
    const char* title;
    MessageIcon icon;
};

inline bool operator==(const Message& m, const Message& n) {
    return std::string_view(m.text) == n.text && std::string_view(m.title) == n.title &&
           m.icon == n.icon;
}

} // namespace nm
