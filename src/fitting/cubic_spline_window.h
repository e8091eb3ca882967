// SPDX-License-Identifier: GPL-3.0-or-later
// The cubic-spline window: the natural cubic spline through 2 to 8 points, one text a segment.
#pragma once

#include "fitting/point_rows_window.h"

namespace nm {

class TForm30 : public PointRowsWindow {
    Q_OBJECT
  public:
    TForm30();

    // The count's "Εντάξει": opens the rows and segment fields of the count and moves the
    // "S(x)   =" label to the middle of the segment fields.
    void BitBtn1Click();
    // "Εκτέλεση": the checks, then the segment texts.
    void Button1Click();
    void N2Click();
    void FormHide() override;

    // "S(x)   =", beside the segment fields.
    QLabel* Label3 = nullptr;
};

} // namespace nm
