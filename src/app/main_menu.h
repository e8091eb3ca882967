// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: chapter titles that open the chapters, a hover list of their methods, exit.
#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace nm {

class PictureLabel;

class TASKHSEIS : public QWidget {
    Q_OBJECT
  public:
    explicit TASKHSEIS(QWidget* parent = nullptr);

    nm::PictureLabel* Image1; // background
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label25;
    nm::PictureLabel* Image2;
    nm::PictureLabel* Image3;
    nm::PictureLabel* Image4;
    nm::PictureLabel* Image5;
    nm::PictureLabel* Image6;
    nm::PictureLabel* Image7;
    nm::PictureLabel* Image8;
    nm::PictureLabel* Image10;
    nm::PictureLabel* Image9; // close picture
    QLabel* Label12;          // header of the method list

    void FormCreate();
    // The chapter titles open their windows as the window table says.
    void Image9Click();
    void Image1MouseMove();
    void Image2MouseMove();
    void Image3MouseMove();
    void Image5MouseMove();
    void Image7MouseMove();
    void Image8MouseMove();
    void Image10MouseMove();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The chapters whose methods the list can show.
    enum class Chapter { None, Roots, Linear, Interpolation, Eigen, Integration, Derivative };
    struct MethodLabel {
        QLabel* label;
        Chapter chapter;
    };
    // Sets the visibility of the header and all seventeen method labels at once.
    void ShowMethodsOf(Chapter chapter);

    std::array<MethodLabel, 17> methods_;
};

} // namespace nm
