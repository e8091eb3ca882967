// SPDX-License-Identifier: GPL-3.0-or-later
// How close a method's root comes to the true root, as a percentage.
#pragma once

namespace nm {

// 100 - |t - m| / |t| * 100: 100 for an exact root, negative when |t - m| > |t|. A true root
// of zero is a floating-point division by zero (0/0 an invalid operation).
double MethodEfficiency(double trueRoot, double methodRoot);

} // namespace nm
