// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on small screens: it opens inside the available area, every control it enables
// can be scrolled into view, and a method window's grids take the room of a larger window.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include "app/window_table.h"
#include "common/method_window.h"
#include "common/picture_label.h"
#include "common/screen_fit.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

namespace {

// The controls a student works with: what takes the keyboard, buttons and clickable pictures.
bool IsControl(const QWidget* widget) {
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
        qobject_cast<const QAbstractItemView*>(widget) ||
        qobject_cast<const nm::PictureLabel*>(widget))
        return true;
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The scroll area that moves this widget within its window, if any: a scroll area's own parts
// (a grid's scroll bars and headers) are not its controls.
QScrollArea* ScrollingArea(QWidget* widget, QWidget* window) {
    for (QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            return area;
    return nullptr;
}

bool InsideOtherView(QWidget* widget, QWidget* window) {
    for (QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p) && !qobject_cast<QScrollArea*>(p))
            return true;
    return false;
}

QList<QWidget*> EnabledControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || !w->isEnabled() || !IsControl(w) ||
            qobject_cast<QScrollBar*>(w) || qobject_cast<QScrollArea*>(w) ||
            InsideOtherView(w, window) || w->window() != window)
            continue;
        controls.append(w);
    }
    return controls;
}

// As much of the rectangle as the viewport can hold lies in it.
bool ShownAsFarAsFits(const QRect& rect, const QRect& viewport) {
    const QRect seen = rect.intersected(viewport);
    return seen.width() == std::min(rect.width(), viewport.width()) &&
           seen.height() == std::min(rect.height(), viewport.height());
}

// Scrolls the area as little as shows the rectangle of its content, or as much of it as the
// viewport holds from its top left. (QScrollArea::ensureWidgetVisible shows a field's cursor,
// not the whole field.)
void ScrollToShow(QScrollArea* area, const QRect& rect) {
    const auto axis = [](QScrollBar* bar, int from, int length, int view) {
        if (length >= view || from < bar->value())
            bar->setValue(from);
        else if (from + length > bar->value() + view)
            bar->setValue(from + length - view);
    };
    axis(area->horizontalScrollBar(), rect.x(), rect.width(), area->viewport()->width());
    axis(area->verticalScrollBar(), rect.y(), rect.height(), area->viewport()->height());
}

QString Describe(const QRect& r) {
    return QStringLiteral(" (%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

const nm::WindowRow* RowOf(const QString& name) {
    for (const nm::WindowRow& row : nm::WindowTable())
        if (QString::fromLatin1(row.name) == name)
            return &row;
    return nullptr;
}

QWidget* Shown(const QString& name) {
    const nm::WindowRow* row = RowOf(name);
    QWidget* window = row && row->instance ? row->instance() : nullptr;
    if (!window)
        return nullptr;
    window->show();
    QCoreApplication::processEvents();
    return window;
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        EnsureWindowSet();
        // Run by CTest on screens of a given size; by hand on whatever screen there is.
        const QByteArray expected = qgetenv("NM_EXPECTED_SCREEN");
        if (!expected.isEmpty()) {
            const QSize size = QGuiApplication::primaryScreen()->size();
            QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                     QString::fromLatin1(expected));
        }
    }
    void init() { HideAllWindows(); }
    void cleanup() {
        HideAllWindows();
        DestroyClosedWindows();
    }

    void everyWindowFitsAndReachesItsControls_data() {
        QTest::addColumn<QString>("window");
        for (const nm::WindowRow& row : nm::WindowTable())
            QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }
    void everyWindowFitsAndReachesItsControls() {
        QFETCH(QString, window);
        MessageRecorder messages;
        QWidget* w = Shown(window);
        if (!w)
            QSKIP("the window is made only when asked for");
        const QRect area = nm::AvailableArea(w);
        QVERIFY2(area.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside %5x%6")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
        for (QWidget* control : EnabledControls(w)) {
            const QString what = window + QLatin1Char('.') + control->objectName();
            if (QScrollArea* scroll = ScrollingArea(control, w)) {
                ScrollToShow(
                    scroll, QRect(control->mapTo(scroll->widget(), QPoint(0, 0)), control->size()));
                QWidget* viewport = scroll->viewport();
                const QRect rect(control->mapTo(viewport, QPoint(0, 0)), control->size());
                QVERIFY2(ShownAsFarAsFits(rect, viewport->rect()),
                         qPrintable(what + Describe(rect) + Describe(viewport->rect())));
                QVERIFY2(ShownAsFarAsFits(QRect(viewport->mapTo(w, QPoint(0, 0)), viewport->size()),
                                          w->rect()),
                         qPrintable(what));
            } else {
                const QRect rect(control->mapTo(w, QPoint(0, 0)), control->size());
                QVERIFY2(w->rect().contains(rect), qPrintable(what));
            }
        }
        w->hide();
    }

    // The rules of the growing layout on one container: a grid takes all the room gained, the
    // fields beside it keep their places, the controls in its far corner move with its far
    // edges; back at the designed size everything is as designed.
    void elasticLayoutGrowsTheGridAndMovesItsNeighbours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<QRect>("enlarged");
        QTest::newRow("a field beside the grid stays")
            << "Field1" << QRect(10, 10, 100, 20) << QRect(10, 10, 100, 20);
        QTest::newRow("a field lower beside the grid stays")
            << "Field2" << QRect(10, 40, 100, 20) << QRect(10, 40, 100, 20);
        QTest::newRow("the grid takes all the room")
            << "Grid" << QRect(120, 10, 270, 250) << QRect(120, 10, 370, 350);
        QTest::newRow("a button under its right edge moves with it")
            << "Button" << QRect(290, 265, 100, 25) << QRect(390, 365, 100, 25);
        QTest::newRow("a label at the foot moves down only")
            << "Label" << QRect(10, 270, 80, 20) << QRect(10, 370, 80, 20);
    }
    void elasticLayoutGrowsTheGridAndMovesItsNeighbours() {
        QFETCH(QString, name);
        QFETCH(QRect, designed);
        QFETCH(QRect, enlarged);
        QWidget container;
        container.resize(400, 300);
        const auto place = [&container](QWidget* w, const char* objectName, const QRect& r) {
            w->setParent(&container);
            w->setObjectName(QString::fromLatin1(objectName));
            w->setGeometry(r);
        };
        place(new QLineEdit, "Field1", QRect(10, 10, 100, 20));
        place(new QLineEdit, "Field2", QRect(10, 40, 100, 20));
        place(new QTableView, "Grid", QRect(120, 10, 270, 250));
        place(new QPushButton, "Button", QRect(290, 265, 100, 25));
        place(new QLabel, "Label", QRect(10, 270, 80, 20));
        nm::ElasticLayout layout(&container, QSize(400, 300));
        auto* widget = container.findChild<QWidget*>(name);
        QCOMPARE(widget->geometry(), designed);

        container.resize(500, 400);
        layout.Apply();
        QCOMPARE(widget->geometry(), enlarged);
        container.resize(400, 300);
        layout.Apply();
        QCOMPARE(widget->geometry(), designed);
    }

    // Enlarged, a window gives the room gained to its grids: all of the height to each grid of
    // a row, the width shared among them; back at its size, every control is where the design
    // put it.
    void enlargedMethodWindowGrowsItsGrids_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("grids");
        QTest::newRow("Romberg") << "Form39" << QStringList{"StringGrid1"};
        QTest::newRow("Richardson") << "Form41" << QStringList{"StringGrid1"};
        QTest::newRow("recursive trapezoid") << "Form40" << QStringList{"StringGrid1"};
        QTest::newRow("inverse power: matrix and vector")
            << "Form23" << QStringList{"StringGrid1", "StringGrid2"};
        QTest::newRow("power methods: both panels")
            << "Form22" << QStringList{"StringGrid1", "StringGrid2", "StringGrid4", "StringGrid5"};
    }
    void enlargedMethodWindowGrowsItsGrids() {
        QFETCH(QString, window);
        QFETCH(QStringList, grids);
        auto* w = qobject_cast<nm::MethodWindow*>(TopLevelWindow(window));
        QVERIFY(w);
        const QSize gain(200, 150);
        w->show();
        QCoreApplication::processEvents();
        const QSize needed = w->frameGeometry().size() - w->size() + w->sizeHint() + gain;
        const QSize room = nm::AvailableArea(w).size();
        if (needed.width() > room.width() || needed.height() > room.height())
            QSKIP("the screen is too small for the enlarged window");
        QList<QPair<QWidget*, QRect>> designed;
        for (QWidget* child : w->Client()->findChildren<QWidget*>())
            designed.append({child, child->geometry()});
        QList<QSize> before;
        for (const QString& grid : grids)
            before.append(Child<QWidget>(w, grid.toLatin1().constData())->size());

        w->resize(w->sizeHint() + gain);
        QCoreApplication::processEvents();
        int widthGained = 0;
        for (qsizetype i = 0; i < grids.size(); ++i) {
            const QSize after = Child<QWidget>(w, grids[i].toLatin1().constData())->size();
            QCOMPARE(after.height(), before[i].height() + gain.height());
            QVERIFY(after.width() > before[i].width());
            widthGained += after.width() - before[i].width();
        }
        QCOMPARE(widthGained, gain.width());

        w->resize(w->sizeHint());
        QCoreApplication::processEvents();
        for (const auto& [child, rect] : designed)
            QVERIFY2(child->geometry() == rect, qPrintable(child->objectName()));
    }
};

NM_WINDOW_TEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
