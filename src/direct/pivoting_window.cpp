// SPDX-License-Identifier: GPL-3.0-or-later
// The pivoting window: the exchanged matrix A' and the permutation P, handed back on "Εντάξει".
#include "direct/pivoting_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/handler_guard.h"
#include "common/matrix_grid.h"
#include "common/method_window.h"

namespace nm {

// Builds a non-modal dialog with two read-only grids and one button; owner_ may be null, which
// BitBtn1Click checks before handing anything back.
TForm31::TForm31(PivotingOwner* owner, QWidget* parent) : QDialog(parent), owner_(owner) {
    setObjectName(QStringLiteral("Form31"));
    setWindowTitle(QStringLiteral("Εφαρμογή Pivoting"));
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    Label1 = new QLabel(
        QStringLiteral(
            "Οι πίνακες που προέκυψαν από την εφαρμογή του Pivoting είναι οι ακόλουθοι:"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));

    StringGrid1 = new MatrixGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->SetCaption(QStringLiteral("A'"));
    StringGrid1->SetEditable(false);
    StringGrid2 = new MatrixGrid(this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->SetCaption(QStringLiteral("P"));
    StringGrid2->SetEditable(false);
    // Scroll bars are off because FitGrids fixes each grid at its size hint, so the whole matrix
    // is always in view and a bar would only take room.
    for (MatrixGrid* grid : {StringGrid1, StringGrid2}) {
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    BitBtn1 = new QPushButton(QStringLiteral("Εντάξει"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setMinimumWidth(110);
    BitBtn1->setDefault(true);

    auto* grids = new QHBoxLayout;
    grids->setSpacing(16);
    grids->addWidget(StringGrid1, 0, Qt::AlignTop);
    grids->addWidget(StringGrid2, 0, Qt::AlignTop);
    grids->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    layout->addWidget(Label1);
    layout->addLayout(grids);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    // With SetFixedSize the dialog takes its layout's size, so it shrinks or grows with the grids
    // that FitGrids resizes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TForm31::FitGrids() {
    // The whole of both matrices is in view: they are short, and this window is for reading.
    for (MatrixGrid* grid : {StringGrid1, StringGrid2})
        grid->setFixedSize(grid->sizeHint());
}

// Both grids get the n×n dimensions before their texts, and FitGrids runs only after both are
// filled, so each size hint is taken from the final grid.
void TForm31::ShowPivoting(const PivotResult& pivoted, int n) {
    StringGrid1->SetDimensions(n, n);
    StringGrid2->SetDimensions(n, n);
    StringGrid1->SetTexts(pivoted.exchanged);
    StringGrid2->SetTexts(pivoted.permutation);
    FitGrids();
    // "Εντάξει" is the one thing to do here; the grids are for reading.
    BitBtn1->setFocus();
    // Raising and activating after show brings a window that is already visible, or behind
    // another, to the front with focus.
    show();
    raise();
    activateWindow();
}

// The window hides before the owner takes A' and P; the texts handed over are read back from the
// grids, which the user cannot edit.
void TForm31::BitBtn1Click() {
    hide();
    if (owner_ != nullptr)
        owner_->TakePivotedMatrix(StringGrid1->Texts(), StringGrid2->Texts());
}

void TForm31::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show the program asks for resizes and centres the dialog; a spontaneous show from the
    // window system leaves its size and position as they were.
    if (!event->spontaneous()) {
        adjustSize();
        CentreOnScreen(this);
    }
}

} // namespace nm
