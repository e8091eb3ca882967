// SPDX-License-Identifier: GPL-3.0-or-later
// Small factories for the controls every window places at fixed positions on its client area.
#include "common/controls.h"

#include <QApplication>
#include <QStyle>

namespace nm {
namespace {

// Returns the control as its own type, so each factory can go on to set properties that only that
// type has.
template <class T> T* Place(T* control, const char* name, const QRect& geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    return Place(new QLabel(text, parent), name, geometry);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry, bool readOnly) {
    auto* edit = Place(new QLineEdit(parent), name, geometry);
    // A read-only field gets the result-field look along with its read-only state.
    if (readOnly)
        MarkAsResultField(edit);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry) {
    auto* button = Place(new QPushButton(text, parent), name, geometry);
    // Keeps a focused button from becoming a dialog's default, so Enter in a field goes only to
    // the button that PressOnEnter ties it to.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title,
                     const QRect& geometry) {
    return Place(new QGroupBox(title, parent), name, geometry);
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry) {
    return Place(new QCheckBox(text, parent), name, geometry);
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry) {
    return Place(new QRadioButton(text, parent), name, geometry);
}

QFrame* MakeBevel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* frame = Place(new QFrame(parent), name, geometry);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

void MarkAsResultField(QLineEdit* field) {
    field->setReadOnly(true);
    QPalette palette = field->palette();
    // A factor of 104 makes the background 4% lighter than the window colour.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window).lighter(104));
    field->setPalette(palette);
}

QLineEdit* MakeFlatField(QWidget* parent, const char* name, const QRect& geometry, bool readOnly) {
    QLineEdit* field = MakeEdit(parent, name, geometry, readOnly);
    // Without a frame, TextRoom subtracts no frame width, so a flat field has more room for text.
    field->setFrame(false);
    return field;
}

void MakeCaptionBold(QWidget* caption) {
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
}

void MakePlain(QWidget* part) {
    QFont plain = part->font();
    plain.setBold(false);
    part->setFont(plain);
}

namespace {

// The room a line edit gives its text: its contents less the text margins and the two pixels
// the style keeps on either side of the text.
int TextRoom(const QLineEdit* field) {
    const QMargins margins = field->textMargins();
    // Example: a framed field with a contents width of 100, no margins and a frame width of 2
    // gives 100 − 4 − 4 = 92 pixels.
    return field->contentsRect().width() - margins.left() - margins.right() - 4 -
           (field->hasFrame()
                ? 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field)
                : 0);
}

} // namespace

void FitFontToText(QLineEdit* field, const QString& sample) {
    QFont font = field->font();
    // A font set in pixels reports no point size, so it is shrunk by pixels instead.
    const bool points = font.pointSizeF() > 0;
    // The fit is checked before each reduction, so a sample that already fits leaves the font
    // unchanged. Each step takes off half a point or one pixel. After six steps, a 10pt font ends
    // at 7pt, and that last size is not measured again.
    for (int step = 0; step < 6; ++step) {
        if (QFontMetrics(font).horizontalAdvance(sample) <= TextRoom(field))
            break;
        if (points)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        else
            font.setPixelSize(font.pixelSize() - 1);
    }
    field->setFont(font);
}

bool ShowsWholeText(const QLineEdit* field) {
    // Uses the field's current font, so after FitFontToText it measures with the reduced font.
    return field->fontMetrics().horizontalAdvance(field->text()) <= TextRoom(field);
}

QFont GridFont() {
    QFont font = QApplication::font();
    // Chooses between points and pixels the same way FitFontToText does.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() - 1);
    else
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void PressOnEnter(QLineEdit* field, QAbstractButton* button) {
    // Passing the button as the context object ends the connection when the button is destroyed.
    QObject::connect(field, &QLineEdit::returnPressed, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

} // namespace nm
