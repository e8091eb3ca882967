// SPDX-License-Identifier: GPL-3.0-or-later
// The About window with the program's credits.
#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace nm {

class PictureLabel;

class TForm27 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm27(QWidget* parent = nullptr);

    nm::PictureLabel* Image1;
    std::array<QLabel*, 6> Labels; // Label1 ... Label6, the credits
    QPushButton* Button1;

    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the About window on top of the window that asked, without blocking it.
void ShowAboutWindow();

} // namespace nm
