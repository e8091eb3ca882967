// The chapter menus between the main menu and the method windows.
#pragma once

#include <QWidget>

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr) : QWidget(parent) { setObjectName("Form2"); }
};

class TForm11 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm11(QWidget* parent = nullptr) : QWidget(parent) { setObjectName("Form11"); }
};
