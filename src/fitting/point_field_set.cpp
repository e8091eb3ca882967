// SPDX-License-Identifier: GPL-3.0-or-later
// The X and Y fields of the points a fitting window takes: which rows are open, their texts.
#include "fitting/point_field_set.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

#include "common/numeric_field.h"

namespace nm {

namespace {

// A greyed row waits in the colour of an inactive border until its count is accepted.
const QColor kInactiveColour(212, 208, 200);
const QColor kWindowColour(Qt::white);

void Paint(QLineEdit* field, const QColor& base) {
    QPalette palette = field->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, base);
    field->setPalette(palette);
}

} // namespace

void PointFieldSet::Add(QLineEdit* x, QLineEdit* y) {
    x_.push_back(x);
    y_.push_back(y);
    if (closed_ == Closed::Greyed) {
        SetOpen(x, false);
        SetOpen(y, false);
    }
}

PointFields PointFieldSet::Texts() const {
    PointFields fields;
    for (std::size_t i = 0; i < x_.size(); ++i) {
        fields.x.push_back(ToStd(x_[i]->text()));
        fields.y.push_back(ToStd(y_[i]->text()));
    }
    return fields;
}

void PointFieldSet::SetOpen(QLineEdit* field, bool open) const {
    if (closed_ == Closed::Hidden)
        field->setVisible(open);
    else
        Paint(field, open ? kWindowColour : kInactiveColour);
    field->setEnabled(open);
}

void PointFieldSet::Open(int n, bool empty) {
    for (int i = 0; i < Size(); ++i) {
        for (QLineEdit* field : {X(i), Y(i)}) {
            if (empty && i < n)
                field->clear();
            SetOpen(field, i < n);
        }
    }
}

void PointFieldSet::CloseAll(bool empty) {
    if (empty)
        EmptyAll();
    Open(0, false);
}

void PointFieldSet::EmptyAll() {
    for (std::size_t i = 0; i < x_.size(); ++i) {
        x_[i]->clear();
        y_[i]->clear();
    }
}

} // namespace nm
