// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of a built-in function: its formula pictures, the "k/N" label and the spin button.
#include "integration/function_selector.h"

#include <QLabel>
#include <QToolButton>

#include "common/controls.h"
#include "common/picture_label.h"

namespace nm {

SpinButton::SpinButton(QWidget* parent, const char* name, const QRect& geometry) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    const int half = geometry.height() / 2;
    auto makeArrow = [this, name](const char* suffix, Qt::ArrowType arrow, int top, int height) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name) + QLatin1String(suffix));
        button->setArrowType(arrow);
        button->setGeometry(0, top, width(), height);
        // Tab reaches each arrow and the space bar presses it, so the integrand can be changed
        // without a mouse.
        button->setFocusPolicy(Qt::TabFocus);
        return button;
    };
    Up = makeArrow("Up", Qt::UpArrow, 0, half);
    Down = makeArrow("Down", Qt::DownArrow, half, geometry.height() - half);
}

FunctionSelector::FunctionSelector(QWidget* parent, const FunctionSelectorNames& names,
                                   const QStringList& pictureResources, const QRect& geometry)
    : QGroupBox(names.title, parent) {
    setObjectName(QString::fromLatin1(names.group));
    setGeometry(geometry);
    // The formulas take the whole width above the label row.
    const QRect pictureArea(10, 22, geometry.width() - 20, geometry.height() - 64);
    for (int i = 0; i < pictureResources.size(); ++i) {
        PictureLabel* picture = MakePicture(this, names.pictures.at(static_cast<std::size_t>(i)),
                                            pictureArea, pictureResources.at(i));
        picture->setVisible(i == 0);
        pictures_.push_back(picture);
    }
    const int rowTop = geometry.height() - 36;
    label_ = MakeLabel(this, names.label, names.firstLabel, QRect(12, rowTop + 6, 160, 20));
    spin_ = new SpinButton(this, names.spin, QRect(geometry.width() - 40, rowTop, 26, 30));
}

bool FunctionSelector::Step(int delta) {
    const int next = selected_ + delta;
    if (next < 1 || next > Count())
        return false;
    Picture(selected_)->hide();
    selected_ = next;
    Picture(selected_)->show();
    label_->setText(QStringLiteral("Συνάρτηση : %1/%2").arg(selected_).arg(Count()));
    return true;
}

} // namespace nm
