// SPDX-License-Identifier: GPL-3.0-or-later
// The Gauss-Seidel method window: the Jacobi window with in-place updates and its own texts.
#include "linear/gauss_seidel_window.h"

#include <cmath>

#include "common/engine/checked_math.h"
#include "common/numeric_field.h"

namespace nm {

namespace {

nm::IterativeWindowProfile GaussSeidelProfile() {
    nm::IterativeWindowProfile profile;
    profile.objectName = "Form13";
    profile.caption = QStringLiteral("Μέθοδος Gauss-Seidel");
    profile.label4 = QStringLiteral("Επαναλήψεων");
    profile.label6 = QStringLiteral("Πίνακας Τιμών Συστήματος Α");
    profile.label7 = QStringLiteral("Πίνακας Αρχικών Τιμών Χ (ανάστροφος)");
    profile.label9 = QStringLiteral("Πίνακας Τελικών Τιμών Χ (ανάστροφος)");
    profile.exitName = "N9";
    profile.exitCaption = QStringLiteral("  Έξοδος");
    profile.aboutName = "N10";
    profile.descriptionPage = QStringLiteral("description_of_gauss_seidel_method.htm");
    profile.usagePage = QStringLiteral("usage_of_gauss_seidel_method.htm");
    profile.runRefusal = QStringLiteral("Μη αποδεκτός χαρακτήρας!");
    profile.zeroDiagonal = QStringLiteral("υπολογισμός αδύνατος!Έξοδος!");
    profile.method = nm::SweepMethod::GaussSeidel;
    return profile;
}

} // namespace

TForm13::TForm13() : IterativeSystemWindow(GaussSeidelProfile()) {}

std::int64_t TForm13::SweepCount(const QString& text) const {
    const double count = std::trunc(nm::ParseFloat(nm::ToStd(text)));
    // A count outside the integer range, on either side, has no integer to truncate to and is
    // refused like any other invalid conversion of a real to an integer; every other count
    // below one makes one sweep.
    if (count < -9223372036854775808.0 || count >= 9223372036854775808.0)
        nm::RaiseInvalidOperation();
    if (count < 1.0)
        return 1;
    return static_cast<std::int64_t>(count);
}

} // namespace nm
