// SPDX-License-Identifier: GPL-3.0-or-later
// Reading order of a fixed layout by recursive cuts along the gaps between controls.
#include "common/tab_order.h"

#include <QRect>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace nm {

namespace {

// Controls that touch (a button a few pixels taller than the field beside it) still leave a
// gap between their rows or columns.
constexpr int kTouch = 3;

struct Block {
    QRect area;                 // in the coordinates of the container being cut
    QList<QWidget*> focusOrder; // the block's controls, already in reading order
};

// Every control that can take the focus is chained, not only those Tab stops at now: a set
// of radio buttons keeps one Tab stop and moves it to the button last focused, so the others
// are passed over for the moment but must keep their place for when the stop comes to them.
bool TakesFocus(const QWidget* widget) {
    return widget->focusPolicy() != Qt::NoFocus;
}

QList<QWidget*> ReadContainer(const QWidget* container);

// The blocks of one container: each control that takes the focus, and each child holding such
// controls (read as a whole). A control's own insides (a grid's viewport) are not looked into.
std::vector<Block> BlocksOf(const QWidget* container) {
    std::vector<Block> blocks;
    for (QObject* object : container->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        // A tab widget places its tab bar and pages only once shown, and the order is set
        // before: it is read as it will stand, its tabs first, then its pages in turn.
        if (auto* tabs = qobject_cast<QTabWidget*>(child)) {
            QList<QWidget*> inner;
            if (TakesFocus(tabs->tabBar()))
                inner.append(tabs->tabBar());
            for (int i = 0; i < tabs->count(); ++i)
                inner += ReadContainer(tabs->widget(i));
            if (!inner.isEmpty())
                blocks.push_back({child->geometry(), inner});
            continue;
        }
        // A control that hands its focus on to a part of it is read through its parts.
        if (TakesFocus(child) && !child->focusProxy()) {
            blocks.push_back({child->geometry(), {child}});
            continue;
        }
        QList<QWidget*> inner = ReadContainer(child);
        if (!inner.isEmpty())
            blocks.push_back({child->geometry(), inner});
    }
    return blocks;
}

// Where blocks sorted along one axis fall apart: the indices that start a new band, and the
// widest gap found. `low`/`high` give a block's extent along the axis.
template <class Low, class High>
std::vector<size_t> Cuts(const std::vector<Block>& sorted, Low low, High high, int& widestGap) {
    std::vector<size_t> cuts;
    widestGap = -kTouch - 1;
    int reach = high(sorted.front());
    for (size_t i = 1; i < sorted.size(); ++i) {
        const int gap = low(sorted[i]) - reach;
        if (gap >= -kTouch) {
            cuts.push_back(i);
            widestGap = std::max(widestGap, gap);
        }
        reach = std::max(reach, high(sorted[i]));
    }
    return cuts;
}

void AppendInOrder(std::vector<Block> blocks, QList<QWidget*>& order);

void AppendParts(const std::vector<Block>& sorted, const std::vector<size_t>& cuts,
                 QList<QWidget*>& order) {
    size_t start = 0;
    for (size_t k = 0; k <= cuts.size(); ++k) {
        const size_t end = k < cuts.size() ? cuts[k] : sorted.size();
        AppendInOrder(std::vector<Block>(sorted.begin() + static_cast<std::ptrdiff_t>(start),
                                         sorted.begin() + static_cast<std::ptrdiff_t>(end)),
                      order);
        start = end;
    }
}

void AppendInOrder(std::vector<Block> blocks, QList<QWidget*>& order) {
    if (blocks.size() == 1) {
        order += blocks.front().focusOrder;
        return;
    }
    auto byTop = blocks;
    std::stable_sort(byTop.begin(), byTop.end(), [](const Block& a, const Block& b) {
        return a.area.top() != b.area.top() ? a.area.top() < b.area.top()
                                            : a.area.left() < b.area.left();
    });
    auto byLeft = blocks;
    std::stable_sort(byLeft.begin(), byLeft.end(), [](const Block& a, const Block& b) {
        return a.area.left() != b.area.left() ? a.area.left() < b.area.left()
                                              : a.area.top() < b.area.top();
    });
    int rowGap = 0;
    int columnGap = 0;
    const auto rowCuts = Cuts(
        byTop, [](const Block& b) { return b.area.top(); },
        [](const Block& b) { return b.area.top() + b.area.height(); }, rowGap);
    const auto columnCuts = Cuts(
        byLeft, [](const Block& b) { return b.area.left(); },
        [](const Block& b) { return b.area.left() + b.area.width(); }, columnGap);

    // Rows are read first, as text is: a grid of fields spaced a little wider than high is
    // still read row by row. Only a clearly wider gap between columns (a side panel, two
    // panels side by side, a field with its button stacked beneath it) makes the columns win.
    const bool columnsWin =
        !columnCuts.empty() && (rowCuts.empty() || columnGap >= 2 * std::max(rowGap, 0) + 10);
    if (columnsWin)
        AppendParts(byLeft, columnCuts, order);
    else if (!rowCuts.empty())
        AppendParts(byTop, rowCuts, order);
    else
        for (const Block& block : byTop) // overlapping controls: top to bottom
            order += block.focusOrder;
}

QList<QWidget*> ReadContainer(const QWidget* container) {
    QList<QWidget*> order;
    std::vector<Block> blocks = BlocksOf(container);
    if (!blocks.empty())
        AppendInOrder(std::move(blocks), order);
    return order;
}

} // namespace

QList<QWidget*> LayoutTabOrder(QWidget* window) {
    return ReadContainer(window);
}

void OrderTabsByLayout(QWidget* window) {
    const QList<QWidget*> order = LayoutTabOrder(window);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace nm
