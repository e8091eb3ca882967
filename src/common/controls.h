// SPDX-License-Identifier: GPL-3.0-or-later
// Small factories for the controls every window places at fixed positions on its client area.
#pragma once

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

namespace nm {

// Each factory names the control (its objectName), parents it and places it.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry,
                    bool readOnly = false);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry);
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title,
                     const QRect& geometry);
// Enter in a field presses the button the field belongs to ("Εντάξει" beside a count, beside an
// evaluation point), as a student expects of a form: the button's own handler runs, and a
// disabled button stays unpressed.
void PressOnEnter(QLineEdit* field, QAbstractButton* button);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry);
QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry);
QFrame* MakeBevel(QWidget* parent, const char* name, const QRect& geometry);

// The look the panels of numbers share (the eigenvalue windows among them): fields without a
// frame, as in a sheet of figures, and the captions of a grid, a result or a run in bold; what
// else a panel holds keeps the program's plain font.
QLineEdit* MakeFlatField(QWidget* parent, const char* name, const QRect& geometry,
                         bool readOnly = false);
void MakeCaptionBold(QWidget* caption);
// The plain weight for a part of a bold group (a panel's title is bold, what it holds is not).
// The application's own font would not do: a font that sets nothing is inherited, bold and all.
void MakePlain(QWidget* part);

// Makes the field's font smaller, a point at a time, until the sample (the longest text the
// field is meant to show) fits whole inside it; the field keeps its place and size.
void FitFontToText(QLineEdit* field, const QString& sample);
// Whether the field shows its whole text, without scrolling it.
bool ShowsWholeText(const QLineEdit* field);

// The application's font a point smaller: windows with many number fields or grid cells use it so
// that rows of fifteen-digit values fit side by side.
QFont GridFont();

// Read-only result fields take the window colour so that they read as output, not input.
void MarkAsResultField(QLineEdit* field);

} // namespace nm
