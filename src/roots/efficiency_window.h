// SPDX-License-Identifier: GPL-3.0-or-later
// The efficiency window: the method's root against the true root, as a percentage.
#pragma once

#include <QWidget>

class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nm {

class TEfficiencyForm : public QWidget {
    Q_OBJECT
  public:
    explicit TEfficiencyForm(QWidget* parent = nullptr);

    // "ΑΠΟΤ": copies the root of the first visible root-finding window, then computes.
    void Button1Click();
    // "Εντάξει": closes, which clears the fields.
    void BitBtn1Click();

  protected:
    // Closing empties the three fields and only hides the window.
    void closeEvent(QCloseEvent* event) override;
    void FormClose();

  private:
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLineEdit* Edit1; // the true root, typed by the user
    QLabel* Label2;
    QLineEdit* Edit2; // the method's root
    QPushButton* Button1;
    QLabel* Label3;
    QLineEdit* Edit3; // the efficiency
    QLabel* Label4;
    QPushButton* BitBtn1;
};

} // namespace nm
