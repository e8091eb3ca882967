// SPDX-License-Identifier: GPL-3.0-or-later
// The notice that the matrix is tridiagonal and the tridiagonal method may be chosen.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QShowEvent;

namespace nm {

// The window to which the notice offers the tridiagonal method on "OK".
class TridiagonalNoticeOwner {
  public:
    virtual void OfferTridiagonalMethod() = 0;

  protected:
    ~TridiagonalNoticeOwner() = default;
};

class TForm32 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm32(TridiagonalNoticeOwner* owner, QWidget* parent = nullptr);

    // Offers the tridiagonal method to the owner and hides the notice.
    void BitBtn1Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* BitBtn1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TridiagonalNoticeOwner* owner_;
};

} // namespace nm
