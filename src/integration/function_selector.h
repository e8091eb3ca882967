// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of a built-in function: its formula pictures, the "k/N" label and the spin button.
#pragma once

#include <QGroupBox>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QLabel;
class QToolButton;

namespace nm {

class PictureLabel;

// Two small arrow buttons, one above the other, named <name>Up and <name>Down, so that each
// arrow can be pressed on its own by the user and by tests.
class SpinButton : public QWidget {
    Q_OBJECT
  public:
    SpinButton(QWidget* parent, const char* name, const QRect& geometry);

    QToolButton* Up = nullptr;
    QToolButton* Down = nullptr;
};

// What a window calls the controls of its selector.
struct FunctionSelectorNames {
    const char* group = "GroupBox2";
    QString title = QStringLiteral("Επιλογή συνάρτησης");
    std::vector<const char*> pictures; // one a function, in order
    const char* label = "Label15";
    // The label's text before the first change; the windows write it without the blank before
    // the colon, and every later change with it.
    QString firstLabel;
    const char* spin = "CSpinButton1";
};

// The group box that shows the formula of the selected function, 1 … N. It only keeps the
// choice and its pictures in step; what a change does to the rest of the window is the
// window's own handler's business.
class FunctionSelector : public QGroupBox {
    Q_OBJECT
  public:
    FunctionSelector(QWidget* parent, const FunctionSelectorNames& names,
                     const QStringList& pictureResources, const QRect& geometry);

    int Selected() const { return selected_; }
    int Count() const { return static_cast<int>(pictures_.size()); }
    // Moves the choice by delta (the up arrow −1, the down arrow +1), staying within 1 … N.
    // True when the choice changed; the picture and the label then follow it.
    bool Step(int delta);

    SpinButton* Spin() const { return spin_; }
    QLabel* Label() const { return label_; }
    PictureLabel* Picture(int k) const { return pictures_.at(static_cast<std::size_t>(k - 1)); }

  private:
    std::vector<PictureLabel*> pictures_;
    QLabel* label_ = nullptr;
    SpinButton* spin_ = nullptr;
    int selected_ = 1;
};

} // namespace nm
