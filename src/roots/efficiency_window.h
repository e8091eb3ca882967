// The efficiency window: the method's root against the true root, as a percentage.
#pragma once

#include <QWidget>

class TEfficiencyForm : public QWidget {
    Q_OBJECT
  public:
    explicit TEfficiencyForm(QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("EfficiencyForm"));
    }
};
