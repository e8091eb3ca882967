// The program's look: widget style, colour palette and the fonts its windows ask for.
#pragma once

// The "Century" face the windows name is rarely installed; it is substituted by a free serif
// face that carries Greek glyphs. Call once, after the application object exists.
void ApplyApplicationStyle();

// The serif face the windows use for their captions ("Century" or its substitute).
inline constexpr const char* kCenturyFamily = "Century";
