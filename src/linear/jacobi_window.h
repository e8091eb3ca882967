// The Jacobi method window.
#pragma once

#include "linear/iterative_window.h"

class TForm12 : public nm::IterativeSystemWindow {
    Q_OBJECT
  public:
    TForm12();
};
