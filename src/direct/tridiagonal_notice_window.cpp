// SPDX-License-Identifier: GPL-3.0-or-later
// The notice that the matrix is tridiagonal and the tridiagonal method may be chosen.
#include "direct/tridiagonal_notice_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "common/handler_guard.h"
#include "common/method_window.h"
#include "direct/engine/direct_methods.h"

namespace nm {

// Builds a non-modal information notice with an icon, four text lines and an OK button; owner_ may
// be null.
TForm32::TForm32(TridiagonalNoticeOwner* owner, QWidget* parent) : QDialog(parent), owner_(owner) {
    setObjectName(QStringLiteral("Form32"));
    setWindowTitle(QString::fromUtf8(kTridiagonalNoticeTitle));
    // The student may go on typing in the matrix while the notice stands.
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    // The icon is the style's standard information pixmap at the size the style uses for
    // message-box icons.
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    // The pointers to the four label members let one loop create each label and store it in its
    // member; kTridiagonalNoticeLines must hold at least four entries.
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4};
    for (int i = 0; i < 4; ++i) {
        *labels[i] = new QLabel(QString::fromUtf8(kTridiagonalNoticeLines[i]), this);
        (*labels[i])->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        lines->addWidget(*labels[i]);
    }
    // Only the first line is bold, which sets it apart from the three lines below it.
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setMinimumWidth(100);
    BitBtn1->setDefault(true);

    auto* text = new QHBoxLayout;
    text->setSpacing(14);
    text->addWidget(icon, 0, Qt::AlignTop);
    text->addLayout(lines);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(14);
    layout->addLayout(text);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Here the owner is told before the notice hides, unlike the pivoting window, which hides first.
void TForm32::BitBtn1Click() {
    if (owner_ != nullptr)
        owner_->OfferTridiagonalMethod();
    hide();
}

void TForm32::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centring happens only on a show the program asks for, not on one from the window system.
    if (!event->spontaneous())
        CentreOnScreen(this);
}

} // namespace nm
