// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of a built-in integrand with its limit rows and parameter fields, as one panel.
#pragma once

#include <QSize>
#include <QWidget>
#include <array>

#include "integration/engine/integration_fields.h"
#include "integration/function_selector.h"

class QFrame;
class QLabel;
class QLineEdit;

namespace nm {

// What a window calls the controls of its integrand panel.
// A null name leaves that control out.
struct IntegrandPanelNames {
    // Stacked: the fields under the selector (Romberg, recursive trapezoid); beside: the fields
    // to its right, for the two panels of the trapezoid/Simpson window.
    enum class Arrangement { Stacked, Beside };
    Arrangement arrangement = Arrangement::Stacked;
    FunctionSelectorNames selector;
    const char* limitsLabel = nullptr; // "Όρια ολοκληρώματος"
    // A limit row: its caption, p, the π label, the "/" label, q, and the frame around the row.
    // Without a "/" label the π label reads "π /".
    struct LimitRow {
        const char* caption = nullptr;
        const char* p = nullptr;
        const char* pi = nullptr;
        const char* slash = nullptr;
        const char* q = nullptr;
        const char* frame = nullptr;
    };
    LimitRow lower;
    LimitRow upper;
    QString lowerCaption = QStringLiteral("Χα:");
    QString upperCaption = QStringLiteral("Χβ:");
    QString piCaption = QStringLiteral("π");
    const char* parametersLabel = nullptr; // "Τιμές συνάρτησης"
    std::array<const char*, 3> parameterLabels{};
    std::array<QString, 3> parameterCaptions{QStringLiteral("α:"), QStringLiteral("β:"),
                                             QStringLiteral("γ:")};
    std::array<const char*, 3> parameterFields{};
    const char* parametersFrame = nullptr;
};

// The panel of the Romberg and recursive trapezoid windows: the selector on top, then the two
// limit rows (p π / q in the π form, one wide field in the plain form) and the parameters
// α, β, γ of the integrands that take them. Only the fields the selected integrand reads are
// visible, so the fields the windows hand to the engine are exactly those on screen.
class IntegrandPanel : public QWidget {
    Q_OBJECT
  public:
    // The size of a stacked panel, and of a panel with its fields beside the selector.
    static constexpr QSize kStackedSize{314, 346};
    static constexpr QSize kBesideSize{532, 146};

    IntegrandPanel(QWidget* parent, const IntegrandPanelNames& names, const QPoint& topLeft);

    FunctionSelector* Selector() const { return selector_; }
    int Selected() const { return selector_->Selected(); }

    // The texts of the fields, for the engine.
    IntegrandFields Fields() const;

    // Empties every limit and parameter field, hides every field and label that depends on the
    // integrand, then shows the set of the selected one.
    void Reset();
    // Shows the set of the selected integrand: both rows in the π form (integrands 1, 2, 5) or
    // plain (3, 4), and the parameters it reads with their caption and frame.
    void ShowFieldSet();

    QLineEdit* LowerP() const { return lowerP_; }
    QLineEdit* LowerQ() const { return lowerQ_; }
    QLineEdit* UpperP() const { return upperP_; }
    QLineEdit* UpperQ() const { return upperQ_; }
    QLineEdit* Parameter(int i) const { return parameterFields_.at(static_cast<std::size_t>(i)); }

  private:
    struct Row {
        QLabel* caption;
        QLineEdit* p;
        QLabel* pi;
        QLabel* slash;
        QLineEdit* q;
        QFrame* frame;
    };
    Row MakeRow(const IntegrandPanelNames::LimitRow& names, const QString& caption, int left,
                int top);
    void ShowRow(const Row& row, bool piForm);

    FunctionSelector* selector_ = nullptr;
    Row lower_{};
    Row upper_{};
    QLineEdit* lowerP_ = nullptr;
    QLineEdit* lowerQ_ = nullptr;
    QLineEdit* upperP_ = nullptr;
    QLineEdit* upperQ_ = nullptr;
    QString piCaption_;
    QLabel* parametersLabel_ = nullptr;
    std::array<QLabel*, 3> parameterLabels_{};
    std::array<QLineEdit*, 3> parameterFields_{};
    QFrame* parametersFrame_ = nullptr;
};

// A borderless edit field, as the integration windows use them.
QLineEdit* MakeFlatEdit(QWidget* parent, const char* name, const QRect& geometry);

} // namespace nm
