// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation option "--scale F": every window enlarged by F for a projector.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nm {

// The factors a lecture room needs: from normal size to three times it.
inline constexpr double kSmallestScale = 1.0;
inline constexpr double kLargestScale = 3.0;

struct ScaleOption {
    std::optional<double> factor; // empty: the option was not given
    std::string error;            // not empty: the option was refused, and why
};

// Reads "--scale F" or "--scale=F" among the command-line arguments (the program's name
// first); F is a number from 1 to 3, with a point or a comma ("1.5", "1,5"). Other arguments
// are left to Qt.
ScaleOption ParseScaleOption(const std::vector<std::string>& arguments);

// Sets the factor for the application object about to be made (QT_SCALE_FACTOR); it must be
// called before it.
void ApplyScaleFactor(double factor);

} // namespace nm
