// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look: widget style, colour palette, icon and the fonts its windows ask for.
#pragma once

namespace nm {

// The widget style and the calm colour palette of the whole program, with the font substitutes,
// and the program's icon and desktop entry name. Call once, after the application object exists.
void ApplyApplicationStyle();

// The "Century" face the windows name is rarely installed; it is substituted by a free serif
// face that carries Greek glyphs. The window set registers it too, so every window finds it.
void RegisterFontSubstitutes();

// The serif face the windows use for their captions ("Century" or its substitute).
inline constexpr const char* kCenturyFamily = "Century";

} // namespace nm
