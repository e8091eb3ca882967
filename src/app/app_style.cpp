// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look: widget style, colour palette, icon and the fonts its windows ask for.
#include "app/app_style.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStyleFactory>

namespace nm {

void RegisterFontSubstitutes() {
    const QString century = QString::fromLatin1(kCenturyFamily);
    if (!QFont::substitutes(century).isEmpty())
        return;
    QFont::insertSubstitutions(century,
                               {QStringLiteral("FreeSerif"), QStringLiteral("DejaVu Serif"),
                                QStringLiteral("Liberation Serif"), QStringLiteral("serif")});
}

void ApplyApplicationStyle() {
    RegisterFontSubstitutes();

    // The task bar shows the menu entry's icon: X11 takes it from the windows, Wayland from the
    // desktop entry the name points to (NM_APP_ID comes from the build).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/program_icon.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral(NM_APP_ID));

    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);

    // A calm light palette with a deep teal accent, matching the artwork of the menus.
    QPalette palette;
    const QColor window(0xEE, 0xF1, 0xF5);
    const QColor text(0x1C, 0x27, 0x36);
    const QColor accent(0x1F, 0x6F, 0x82);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF4, 0xF6, 0xF9));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0xE3, 0xE8, 0xEE));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::LinkVisited, QColor(0x4A, 0x5E, 0x8C));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFD, 0xF2));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x7A, 0x86, 0x94));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xF2, 0xF4, 0xF7));
    palette.setColor(QPalette::Mid, QColor(0xB4, 0xBD, 0xC8));
    palette.setColor(QPalette::Dark, QColor(0x8A, 0x95, 0xA3));
    palette.setColor(QPalette::Shadow, QColor(0x4B, 0x55, 0x63));
    const QColor disabledText(0x8C, 0x96, 0xA2);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x9D, 0xB3, 0xBA));
    QApplication::setPalette(palette);
}

} // namespace nm
