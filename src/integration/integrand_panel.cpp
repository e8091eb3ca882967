// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of a built-in integrand with its limit rows and parameter fields, as one panel.
#include "integration/integrand_panel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "common/controls.h"
#include "common/numeric_field.h"
#include "integration/engine/integrands.h"

namespace nm {

namespace {

// The selector box's height. In the stacked arrangement the field block starts 10 below it, at
// 140.
constexpr int kSelectorHeight = 130;
constexpr int kFieldHeight = 21;
constexpr int kCaptionWidth = 36;
// The p and q fields are 70 wide and a 34 gap between them holds π and "/". The whole π row is
// therefore 2·70 + 34 = 174 wide, which is kWideField, so a plain-form field of that width spans
// exactly from p's left edge to q's right edge.
constexpr int kNarrowField = 70;
// The fields' offset from the block's left edge. The 36-wide caption column lies inside it.
constexpr int kFieldLeft = 44;
// Both limit rows and the parameter rows line up their fields on one column.
constexpr int kWideField = 2 * kNarrowField + 34;

// One picture per integrand, so the selector's Count() is 5 and Step keeps the choice within 1 …
// 5.
const QStringList kIntegrandPictures{
    QStringLiteral(":/images/integrand1.svg"), QStringLiteral(":/images/integrand2.svg"),
    QStringLiteral(":/images/integrand3.svg"), QStringLiteral(":/images/integrand4.svg"),
    QStringLiteral(":/images/integrand5.svg")};

} // namespace

QLineEdit* MakeFlatEdit(QWidget* parent, const char* name, const QRect& geometry) {
    QLineEdit* edit = MakeEdit(parent, name, geometry);
    edit->setFrame(false);
    return edit;
}

// piCaption_ is set in the initializer list because MakeRow reads it in the body below when it
// writes the π labels.
IntegrandPanel::IntegrandPanel(QWidget* parent, const IntegrandPanelNames& names,
                               const QPoint& topLeft)
    : QWidget(parent), piCaption_(names.piCaption) {
    setObjectName(QStringLiteral("IntegrandPanel"));
    const bool stacked = names.arrangement == IntegrandPanelNames::Arrangement::Stacked;
    setGeometry(QRect(topLeft, stacked ? kStackedSize : kBesideSize));
    // Beside the fields the selector is a fixed 300 wide, and the field block starts 14 further
    // right, at 314.
    const int selectorWidth = stacked ? width() : 300;
    selector_ = new FunctionSelector(this, names.selector, kIntegrandPictures,
                                     QRect(0, 0, selectorWidth, kSelectorHeight));

    // The block of limit and parameter fields: under the selector, or beside it.
    const int left = stacked ? 0 : selectorWidth + 14;
    int top = stacked ? kSelectorHeight + 10 : 6;
    if (names.limitsLabel) {
        MakeLabel(this, names.limitsLabel, QStringLiteral("Όρια ολοκληρώματος"),
                  QRect(left, top, kWideField + kFieldLeft, 20));
        top += 26;
    }
    lower_ = MakeRow(names.lower, names.lowerCaption, left, top);
    // The upper row sits 28 below the lower one. The following top += 60 moves past both rows plus
    // a small gap.
    upper_ = MakeRow(names.upper, names.upperCaption, left, top + 28);
    // Reset and Fields reach the limit edits through these copies of the row pointers.
    lowerP_ = lower_.p;
    lowerQ_ = lower_.q;
    upperP_ = upper_.p;
    upperQ_ = upper_.q;
    top += 60;

    // The 108 height is only initial, because ShowFieldSet resizes the frame to fit the rows
    // shown.
    if (names.parametersFrame)
        parametersFrame_ =
            MakeBevel(this, names.parametersFrame, QRect(left, top, width() - left, 108));
    if (names.parametersLabel) {
        parametersLabel_ =
            MakeLabel(this, names.parametersLabel, QStringLiteral("Τιμές συνάρτησης"),
                      QRect(left + 8, top + 6, width() - left - 16, 20));
        top += 30;
    } else {
        top += 2;
    }
    const int inset = names.parametersFrame ? 8 : 0;
    // All three parameter rows are built whatever the integrand needs. ShowFieldSet hides the ones
    // past ParameterCount.
    for (std::size_t i = 0; i < 3; ++i) {
        const int rowTop = top + static_cast<int>(i) * 26;
        parameterLabels_[i] = MakeLabel(this, names.parameterLabels[i], names.parameterCaptions[i],
                                        QRect(left + inset, rowTop + 1, kCaptionWidth - 8, 20));
        parameterFields_[i] =
            MakeFlatEdit(this, names.parameterFields[i],
                         QRect(left + kFieldLeft, rowTop, kWideField, kFieldHeight));
    }
    // This runs last because it touches every widget created above.
    ShowFieldSet();
}

// Two layouts exist. With a slash name, π sits at x + 75 and "/" at x + 90 as separate labels;
// without one, a single "π /" label 26 wide is used. In both cases q starts at x + 104.
IntegrandPanel::Row IntegrandPanel::MakeRow(const IntegrandPanelNames::LimitRow& names,
                                            const QString& caption, int left, int top) {
    Row row{};
    const int x = left + kFieldLeft;
    // The bevel reaches 3 px past the full π row on each side, 180 wide, so it frames p, π, "/"
    // and q together.
    if (names.frame)
        row.frame = MakeBevel(this, names.frame, QRect(x - 3, top - 2, kWideField + 6, 25));
    row.caption = MakeLabel(this, names.caption, caption, QRect(left, top + 1, kCaptionWidth, 20));
    row.p = MakeFlatEdit(this, names.p, QRect(x, top, kNarrowField, kFieldHeight));
    if (names.slash) {
        row.pi =
            MakeLabel(this, names.pi, piCaption_, QRect(x + kNarrowField + 5, top + 1, 12, 20));
        row.slash = MakeLabel(this, names.slash, QStringLiteral("/"),
                              QRect(x + kNarrowField + 20, top + 1, 10, 20));
    } else {
        row.pi = MakeLabel(this, names.pi, piCaption_ + QStringLiteral(" /"),
                           QRect(x + kNarrowField + 5, top + 1, 26, 20));
    }
    row.q =
        MakeFlatEdit(this, names.q, QRect(x + kNarrowField + 34, top, kNarrowField, kFieldHeight));
    return row;
}

void IntegrandPanel::ShowRow(const Row& row, bool piForm) {
    row.caption->show();
    row.p->show();
    // In the plain form the one field takes the width of the whole π row.
    row.p->resize(piForm ? kNarrowField : kWideField, kFieldHeight);
    row.pi->setVisible(piForm);
    if (row.slash)
        row.slash->setVisible(piForm);
    row.q->setVisible(piForm);
    if (row.frame)
        row.frame->setVisible(piForm);
}

void IntegrandPanel::ShowFieldSet() {
    const int k = Selected();
    const bool piForm = LimitFormOf(k) == LimitForm::PiFraction;
    ShowRow(lower_, piForm);
    ShowRow(upper_, piForm);
    const int parameters = ParameterCount(k);
    if (parametersFrame_) {
        // The frame closes round the rows on show.
        parametersFrame_->resize(parametersFrame_->width(), 36 + 26 * parameters);
        parametersFrame_->setVisible(parameters > 0);
    }
    if (parametersLabel_)
        parametersLabel_->setVisible(parameters > 0);
    for (int i = 0; i < 3; ++i) {
        parameterLabels_.at(static_cast<std::size_t>(i))->setVisible(i < parameters);
        parameterFields_.at(static_cast<std::size_t>(i))->setVisible(i < parameters);
    }
}

// Every edit is cleared, including hidden ones, and every optional part is hidden. ShowFieldSet
// then shows again only what the current integrand needs. The selected function is not changed.
void IntegrandPanel::Reset() {
    for (QLineEdit* field : {lowerP_, lowerQ_, upperP_, upperQ_})
        field->clear();
    for (QLineEdit* field : parameterFields_)
        field->clear();
    for (const Row& row : {lower_, upper_}) {
        row.pi->hide();
        if (row.slash)
            row.slash->hide();
        row.q->hide();
        if (row.frame)
            row.frame->hide();
    }
    if (parametersFrame_)
        parametersFrame_->hide();
    if (parametersLabel_)
        parametersLabel_->hide();
    for (std::size_t i = 0; i < 3; ++i) {
        parameterLabels_[i]->hide();
        parameterFields_[i]->hide();
    }
    ShowFieldSet();
}

// All four limit texts and all three parameter texts are read whether visible or not. Which of
// them count is decided by the checks that receive these fields.
IntegrandFields IntegrandPanel::Fields() const {
    IntegrandFields fields;
    fields.k = Selected();
    fields.limits = {ToStd(lowerP_->text()), ToStd(lowerQ_->text()), ToStd(upperP_->text()),
                     ToStd(upperQ_->text())};
    fields.parameters = {ToStd(parameterFields_[0]->text()), ToStd(parameterFields_[1]->text()),
                         ToStd(parameterFields_[2]->text())};
    return fields;
}

} // namespace nm
