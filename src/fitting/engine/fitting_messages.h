// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes the fitting and interpolation engines decide: text, title and icon.
#pragma once

#include "common/engine/message.h"

namespace nm {

inline constexpr const char* kFitErrorTitle = "Σφάλμα";
inline constexpr const char* kFitAttentionTitle = "Προσοχή";

// ---- Least-squares line ---------------------------------------------------------------------

inline constexpr Message kLineBadCharacter{"Μη αποδεκτός χαρακτήρας!", kFitErrorTitle,
                                           MessageIcon::Error};
inline constexpr Message kLineCountOutOfRange{"Μη αποδεκτή τιμή ή έξω από τα όρια(2 έως 10)!",
                                              kFitErrorTitle, MessageIcon::Error};
inline constexpr Message kLineNoCount{"Δεν ορίστηκε αριθμός σημείων!", kFitErrorTitle,
                                      MessageIcon::Error};
inline constexpr Message kLineNoPointValues{"Δεν υπάρχουν τιμές σημείων!", kFitErrorTitle,
                                            MessageIcon::Error};
// The text is the window's own, its misplaced accent included.
inline constexpr Message kLineEqualX{"Όμοιες τιμές Χ στα σήμεια,επίλυση αδύνατη!",
                                     kFitAttentionTitle, MessageIcon::Error};

// ---- Interpolation windows ------------------------------------------------------------------

// A refused coordinate or evaluation point (one box per refused field), and an empty count on
// "Εντάξει" or an empty evaluation point in the Lagrange and Newton windows.
inline constexpr Message kWrongEntry{"Εσφαλμένη εισαγωγή δεδομένων.", kFitErrorTitle,
                                     MessageIcon::Error};
// The count of the Lagrange and Newton windows.
inline constexpr Message kCountOutside2To8{
    "Μη αποδεκτές τιμές.\nΟι δεκτές τιμές είναι μεταξύ 2 και 8.", kFitErrorTitle,
    MessageIcon::Error};
// The count of the piecewise linear and spline windows, compared as text.
inline constexpr Message kCountNotWhole2To8{
    "Μη αποδεκτές τιμές.\nΟι δεκτές τιμές είναι οι ακέραιες τιμές μεταξύ 2 και 8.", kFitErrorTitle,
    MessageIcon::Error};
inline constexpr Message kFieldsMissing{"Μη συμπληρωμένα πεδία.", kFitErrorTitle,
                                        MessageIcon::Error};
inline constexpr Message kRepeatedAbscissa{
    "Πολλαπλά ορισμένη τετμημένη.\nΗ συνάρτηση δεν ορίζεται.", kFitErrorTitle, MessageIcon::Error};
inline constexpr Message kAbscissaeNotIncreasing{
    "Για τα σημεία (χ0,y0),(χ1,y1),...,(χΝ,yΝ) \nπρέπει να ισχύει χ0<χ1<χ2<...<χΝ-1<χΝ.",
    kFitErrorTitle, MessageIcon::Error};
// The piecewise linear window's empty evaluation point.
inline constexpr Message kEvaluationPointMissing{"Πρέπει να δώσετε τιμή στο χ.", kFitErrorTitle,
                                                 MessageIcon::Error};
// Newton: more added points than the table holds. The text goes on with the number of points
// that may still be added (TooManyAddedPointsText).
inline constexpr Message kTooManyAddedPoints{
    "Υπέρβαση πλήθους σημείων.\n\nΜέγιστο επιτρεπτό πλήθος προστιθέμενων\nσημείων : ",
    kFitErrorTitle, MessageIcon::Error};
// Newton: a selected cell of the difference table; the text is the cell's own text.
inline constexpr const char* kCellTitle = "Στοιχείο";
inline constexpr MessageIcon kCellIcon = MessageIcon::Information;

} // namespace nm
