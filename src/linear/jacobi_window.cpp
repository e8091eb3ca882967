// SPDX-License-Identifier: GPL-3.0-or-later
// The Jacobi method window.
#include "linear/jacobi_window.h"

namespace nm {

// The shared iterative window is the Jacobi window as it stands.
TForm12::TForm12() : IterativeSystemWindow(nm::IterativeWindowProfile{}) {}

} // namespace nm
