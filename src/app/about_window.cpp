// SPDX-License-Identifier: GPL-3.0-or-later
// The About window with the program's credits.
#include "app/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "app/app_style.h"
#include "app/window_set.h"
#include "common/handler_guard.h"
#include "common/method_window.h"
#include "common/picture_label.h"

namespace nm {

// A frameless top-level window of fixed 609 by 385 pixels; with no title bar, Button1 is its
// visible way out.
TForm27::TForm27(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("Σχετικά με την εφαρμογή"));
    setFixedSize(609, 385);
    // Spans the whole client area and is made first, so the labels and button made later stack
    // above it.
    Image1 = nm::MakePicture(this, "Image1", rect(), QStringLiteral(":/images/about.svg"));

    QFont credits(QString::fromLatin1(kCenturyFamily));
    credits.setPixelSize(16);
    credits.setItalic(true);
    const char* lines[] = {
        "Αριθμητικές Μέθοδοι, έκδοση 1.0",
        "Εκπαιδευτικό πρόγραμμα αριθμητικής ανάλυσης",
        "Ρίζες εξισώσεων, γραμμικά συστήματα, προσέγγιση,",
        "παρεμβολή, ιδιοτιμές, ολοκλήρωση και παραγώγιση",
        "με βηματική εκτέλεση και γραφικές παραστάσεις.",
        "Για τη διδασκαλία της Αριθμητικής Ανάλυσης",
    };
    // Labels, lines and kTop each hold six entries and are indexed together, so a credit line must
    // be added to all three.
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        auto* label = new QLabel(QString::fromUtf8(lines[i]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setFont(credits);
        // The translucent background lets the artwork show through behind the white text.
        label->setAttribute(Qt::WA_TranslucentBackground);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
        // Name and purpose, the chapters, then the dedication, as three short paragraphs.
        static constexpr int kTop[] = {124, 152, 196, 224, 252, 292};
        label->move(46, kTop[i]);
        label->adjustSize();
        Labels[i] = label;
    }

    Button1 = new QPushButton(QStringLiteral("Εντάξει"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    QFont buttonFont(QString::fromLatin1(kCenturyFamily));
    buttonFont.setPixelSize(14);
    buttonFont.setBold(true);
    Button1->setFont(buttonFont);
    Button1->setCursor(Qt::PointingHandCursor);
    // Anchored bottom right: x = 609 − 40 − 112 = 457 and y = 385 − 36 − 26 = 323.
    Button1->setGeometry(609 - 40 - 112, 385 - 36 - 26, 112, 36);
    Button1->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; border: 1px solid #7fdccd; border-radius: 7px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #23848c, stop:1 #135462); }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #2c98a0, stop:1 #176473); }"
        "QPushButton:pressed { background: #135462; }"
        "QPushButton:focus { border: 1px solid #f2b45c; }"));
    Button1->setAutoDefault(true);
    // As the default button it takes Enter from anywhere in the window.
    Button1->setDefault(true);
    nm::ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm27::Button1Click() {
    // Hides rather than destroys, so ShowAboutWindow can show the same window again.
    hide();
}

void TForm27::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show the program asks for centres the window; a spontaneous one from the window
    // system keeps its place.
    if (!event->spontaneous())
        nm::CentreOnScreen(this);
}

void ShowAboutWindow() {
    // Nothing happens while Form27 is not yet set.
    if (!Form27)
        return;
    Form27->show();
    Form27->raise();
    Form27->activateWindow();
}

} // namespace nm
