// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: a picture shown alone at start, replaced by the main menu after 3 s.
#pragma once

#include <QWidget>

class QTimer;

namespace nm {

class PictureLabel;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);

    nm::PictureLabel* Image1;
    // Repeats every 3000 ms for the whole run; once the splash is hidden its firings change
    // nothing, since hiding a hidden window raises no hide event.
    QTimer* Timer1;

    void Timer1Timer();
    void FormHide();

  protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace nm
