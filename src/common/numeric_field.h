// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers from edit fields and writing them back in the general number format.
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>

#include "common/engine/number_text.h"

namespace nm {

inline std::string ToStd(const QString& text) {
    return text.toStdString();
}
inline QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The readers convert the field's text to a std::string and hand it to the engine's parsers, so a
// field is read exactly as the engine reads the same text.
inline double FieldFloat(const QLineEdit* field) {
    return ParseFloat(ToStd(field->text()));
}
inline int FieldInt(const QLineEdit* field) {
    return ParseInt(ToStd(field->text()));
}
inline bool FieldNumericCheck(const QLineEdit* field) {
    return NumericTextCheck(ToStd(field->text()));
}

// The writers run the other way: the engine formats the value and the result becomes the field's
// text. This means a value written and then read back passes through the engine's own format both
// times.
inline QString FormatNumber(double value) {
    return FromStd(FormatGeneral(value));
}
inline QString FormatCount(long long value) {
    return FromStd(FormatInteger(value));
}

inline void SetFieldNumber(QLineEdit* field, double value) {
    field->setText(FormatNumber(value));
}
inline void SetFieldCount(QLineEdit* field, long long value) {
    field->setText(FormatCount(value));
}

} // namespace nm
