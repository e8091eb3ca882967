// SPDX-License-Identifier: GPL-3.0-or-later
// The shared matrix grid: numbering, program writes against user edits, copy and paste, sizing.
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "common/matrix_grid.h"
#include "support/test_main.h"

using Rows = QList<QStringList>;
using nm::MatrixGrid;

namespace {

// Every cell of the table, headers included, as the student sees it.
Rows TableTexts(const MatrixGrid& grid) {
    // Walks the model's full extent. In a numbered grid, row 0 and column 0 hold the caption and
    // numbers, and data starts at 1.
    Rows rows;
    for (int r = 0; r < grid.Model()->Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.Model()->Columns(); ++c)
            row.append(grid.Model()->Text(r, c));
        rows.append(row);
    }
    return rows;
}

// The data cells through the engines' helper.
Rows DataTexts(const MatrixGrid& grid) {
    // Texts() returns data cells only, as strings, so the header band never appears here.
    Rows rows;
    for (const auto& row : grid.Texts()) {
        QStringList cells;
        for (const auto& cell : row)
            cells.append(QString::fromStdString(cell));
        rows.append(cells);
    }
    return rows;
}

// The (row, col) pairs a signal reported, as "row,col".
QStringList Cells(const QSignalSpy& spy) {
    // Each emission's first two arguments become "row,col", in emission order, so the tests check
    // both which cells were reported and in what order.
    QStringList cells;
    for (const QList<QVariant>& arguments : spy)
        cells.append(QStringLiteral("%1,%2").arg(arguments[0].toInt()).arg(arguments[1].toInt()));
    return cells;
}

// SetTexts takes its size from the texts. The tests that call Fill without SetDimensions rely on
// this for the grid's shape.
void Fill(MatrixGrid& grid, int rows, int columns, const QString& text) {
    grid.SetTexts(std::vector<std::vector<std::string>>(
        static_cast<std::size_t>(rows),
        std::vector<std::string>(static_cast<std::size_t>(columns), text.toStdString())));
}

// A 3×3 matrix whose cell (i, j) reads "ij", so a block names where it came from.
void FillNamed(MatrixGrid& grid) {
    // Data coordinates start at 1, so cell (2, 3) reads "23".
    grid.SetDimensions(3, 3);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c)
            grid.SetText(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    }
}

void Show(MatrixGrid& grid) {
    grid.resize(grid.sizeHint());
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
}

// Takes table coordinates, header band included, not data coordinates.
QPoint CellCentre(const MatrixGrid& grid, int tableRow, int tableColumn) {
    return grid.visualRect(grid.model()->index(tableRow, tableColumn)).center();
}

} // namespace

class MatrixGridTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Sizes are columns × rows, so SetDimensions below gets height before width. With numbering,
    // table row 0 is the caption and column numbers, and each later row starts with its number.
    void headersNumberTheDataCells_data() {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QSize>("firstSize"); // columns × rows of data
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Rows>("table");
        QTest::newRow("square matrix") << true << QSize(2, 2) << QSize(2, 2)
                                       << Rows{{"A", "1", "2"}, {"1", "7", ""}, {"2", "", ""}};
        QTest::newRow("one-column vector") << true << QSize(1, 3) << QSize(1, 3)
                                           << Rows{{"A", "1"}, {"1", "7"}, {"2", ""}, {"3", ""}};
        // Without numbering there is no caption or number band, so data cell (1, 1) is table cell
        // (0, 0).
        QTest::newRow("headerless work grid")
            << false << QSize(2, 2) << QSize(2, 2) << Rows{{"7", ""}, {"", ""}};
        // Growing from 1×1 to 2 rows × 3 columns keeps the typed 7 and extends both numberings.
        QTest::newRow("grown: texts kept, numbering extended")
            << true << QSize(1, 1) << QSize(3, 2)
            << Rows{{"A", "1", "2", "3"}, {"1", "7", "", ""}, {"2", "", "", ""}};
        QTest::newRow("shrunk: numbering cut")
            << true << QSize(3, 3) << QSize(1, 1) << Rows{{"A", "1"}, {"1", "7"}};
    }
    void headersNumberTheDataCells() {
        QFETCH(bool, numbered);
        QFETCH(QSize, firstSize);
        QFETCH(QSize, size);
        QFETCH(Rows, table);
        MatrixGrid grid(nullptr,
                        numbered ? MatrixGrid::Headers::Numbered : MatrixGrid::Headers::None);
        grid.SetCaption(QStringLiteral("A"));
        grid.SetDimensions(firstSize.height(), firstSize.width());
        grid.SetText(1, 1, QStringLiteral("7"));
        grid.SetDimensions(size.height(), size.width());
        QCOMPARE(TableTexts(grid), table);
        QCOMPARE(grid.DataRows(), size.height());
        QCOMPARE(grid.DataColumns(), size.width());
        QCOMPARE(grid.Text(1, 1), QStringLiteral("7"));
        // Qt's own headers stay hidden, since the numbering lives inside the model as row 0 and
        // column 0.
        QVERIFY(grid.horizontalHeader()->isHidden());
        QVERIFY(grid.verticalHeader()->isHidden());
    }

    // SetText, SetTexts, ClearData and SetEditable must not emit CellEdited. Only keys typed into
    // a shown grid may.
    void programWritesAreNoEditsButTypingIs() {
        MatrixGrid grid;
        QSignalSpy edited(&grid, &MatrixGrid::CellEdited);
        grid.SetCaption(QStringLiteral("U"));
        grid.SetDimensions(3, 3);
        grid.SetText(2, 1, QStringLiteral("1"));
        Fill(grid, 3, 3, QStringLiteral("0"));
        grid.ClearData();
        grid.SetEditable(false);
        grid.SetEditable(true);
        QCOMPARE(Cells(edited), QStringList());

        Show(grid);
        grid.setCurrentCell(2, 1);
        // A digit pressed on the grid opens an editor holding it, and the rest is typed into that
        // editor.
        QTest::keyClick(&grid, Qt::Key_3);
        auto* editor = grid.findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        QTest::keyClicks(editor, QStringLiteral(",5"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The item view commits a closing editor through the event loop.
        QTRY_COMPARE(grid.Text(2, 1), QStringLiteral("3,5"));
        // One emission for the committed cell, in data coordinates, even though three keys were
        // typed.
        QCOMPARE(Cells(edited), QStringList{"2,1"});
    }

    // Typing a column with Enter after each number fills it downwards, as in a spreadsheet;
    // Enter on a cell that is not being edited moves down too.
    void enterMovesToTheCellBelow() {
        MatrixGrid grid;
        Fill(grid, 3, 2, QString());
        Show(grid);
        grid.setFocus();
        QSignalSpy edited(&grid, &MatrixGrid::CellEdited);
        // Keys go to whichever widget has focus: the grid before editing, and the open editor
        // after the first digit.
        for (const char* number : {"4", "7"}) {
            QTest::keyClicks(grid.focusWidget(), QString::fromLatin1(number));
            QTest::keyClick(grid.focusWidget(), Qt::Key_Return);
            // Lets the editor close and the current cell move before the next number is typed.
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(DataTexts(grid), (Rows{{"4", ""}, {"7", ""}, {"", ""}}));
        QCOMPARE(Cells(edited), (QStringList{"1,1", "2,1"}));
        // Two Enters from (1, 1) leave the current cell on row 3, one below the last typed value.
        QCOMPARE(QStringLiteral("%1,%2").arg(grid.currentRow()).arg(grid.currentColumn()),
                 QStringLiteral("3,1"));
        // At the last row Enter stays: there is no cell below.
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(grid.currentRow(), 3);
    }

    // Scrolled to the far corner of a large matrix, the numbering of rows and columns stays at
    // the edges, naming the cells beside it.
    void headersStayInViewWhileScrolling() {
        MatrixGrid grid;
        grid.SetCaption(QStringLiteral("A"));
        Fill(grid, 40, 40, QStringLiteral("1"));
        // A fixed 260×180 size forces scrolling on 40×40 cells.
        grid.setFixedSize(260, 180);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // In a numbered grid, table index (40, 40) is the last data cell.
        grid.scrollTo(grid.model()->index(40, 40));
        QCoreApplication::processEvents();
        // Row 0's height and column 0's width give the thickness of the number bands laid over the
        // edges.
        const int headerHeight = grid.rowHeight(0);
        const int headerWidth = grid.columnWidth(0);
        const QRect last = grid.CellRect(40, 40);
        // The last cell must start past the bands, not be hidden under them.
        QVERIFY(last.top() >= headerHeight);
        QVERIFY(last.left() >= headerWidth);

        // The same point in grid coordinates, which childAt needs, while indexAt below takes
        // viewport coordinates.
        const QPoint inside =
            grid.viewport()->mapTo(&grid, QPoint(headerWidth + 2, headerHeight + 2));
        const QModelIndex firstShown = grid.indexAt(QPoint(headerWidth + 2, headerHeight + 2));
        // Being past row 10 and column 5 shows that the view really scrolled.
        QVERIFY(firstShown.row() > 10 && firstShown.column() > 5);
        // What is drawn just above and just left of the first data cell shown: its numbers.
        // A cell of a fixed band laid over the grid; none if the grid itself shows there.
        const auto shownAt = [&](QPoint point) -> QModelIndex {
            QWidget* on = grid.childAt(point);
            auto* view = on != nullptr ? qobject_cast<QTableView*>(on->parentWidget()) : nullptr;
            if (view == nullptr || view == &grid)
                return {};
            return view->indexAt(view->viewport()->mapFrom(&grid, point));
        };
        const QModelIndex above = shownAt(inside - QPoint(0, 4));
        QCOMPARE(above.row(), 0);
        QCOMPARE(above.column(), firstShown.column());
        // The band's cell above reads the column's number, which equals its data column because
        // numbering starts at 1.
        QCOMPARE(grid.Model()->Text(0, above.column()), QString::number(firstShown.column()));
        const QModelIndex beside = shownAt(inside - QPoint(4, 0));
        QCOMPARE(beside.column(), 0);
        QCOMPARE(beside.row(), firstShown.row());
        // The top-left corner is covered too, by a band cell showing table index (0, 0), the
        // caption.
        QCOMPARE(shownAt(grid.viewport()->mapTo(&grid, QPoint(1, 1))), grid.model()->index(0, 0));
    }

    void marksGoWhenTheCellIsEdited() {
        MatrixGrid grid;
        Fill(grid, 2, 2, QStringLiteral("x"));
        // Pairs are (row, column) in data coordinates. A marked cell reports a background, which
        // the check on the model index confirms.
        grid.MarkCells({{1, 2}, {2, 1}});
        QVERIFY(grid.Model()->IsMarked(1, 2));
        QVERIFY(grid.Model()->IsMarked(2, 1));
        QVERIFY(grid.model()->index(1, 2).data(Qt::BackgroundRole).isValid());
        grid.setCurrentCell(1, 2);
        // A paste over a marked cell clears only that cell's mark.
        grid.PasteBlock(QStringLiteral("5"));
        QVERIFY(!grid.Model()->IsMarked(1, 2));
        QVERIFY(grid.Model()->IsMarked(2, 1));
        // Resizing drops every mark, even on cells the new size keeps. Written-by-program flags,
        // by contrast, survive a resize.
        grid.SetDimensions(3, 3);
        QVERIFY(!grid.Model()->IsMarked(2, 1));
    }

    // The grid knows which cells the program wrote, so that a window can accept the program's
    // own forms there: a program write marks a cell, typing, pasting and clearing unmark it.
    void cellsRememberWhoWroteThem() {
        MatrixGrid grid;
        grid.SetDimensions(2, 2);
        // New cells count as unwritten.
        QCOMPARE(grid.WrittenCells(), (std::vector<std::vector<bool>>(2, {false, false})));
        Fill(grid, 2, 2, QStringLiteral("1E-5"));
        QCOMPARE(grid.WrittenCells(), (std::vector<std::vector<bool>>(2, {true, true})));

        grid.setCurrentCell(1, 2);
        grid.PasteBlock(QStringLiteral("7"));
        QVERIFY(!grid.WrittenByProgram(1, 2));
        // A program write marks the cell again even when its text is unchanged.
        grid.SetText(1, 2, QStringLiteral("7"));
        QVERIFY(grid.WrittenByProgram(1, 2));

        Show(grid);
        grid.setCurrentCell(2, 1);
        QTest::keyClick(&grid, Qt::Key_3);
        auto* editor = grid.findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        // The digit opens the editor, and Return commits it as "3", so only (2, 1) loses its
        // written mark.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(grid.Text(2, 1), QStringLiteral("3"));
        QCOMPARE(grid.WrittenCells(),
                 (std::vector<std::vector<bool>>{{true, true}, {false, true}}));

        // A larger grid keeps the marks of the cells it keeps.
        grid.SetDimensions(3, 3);
        QVERIFY(grid.WrittenByProgram(2, 2));
        QVERIFY(!grid.WrittenByProgram(3, 3));
        // ClearData unmarks every cell but keeps the 3×3 size.
        grid.ClearData();
        QCOMPARE(grid.WrittenCells(), (std::vector<std::vector<bool>>(3, {false, false, false})));
    }

    // start is (column, row) in data coordinates, and the edited cells are listed in row-major
    // order. In "clipped at the edge", a 3×3 block at row 2, column 3 keeps only its first column:
    // 1 lands on (2, 3), 4 on (3, 3), and the 7 row falls below the grid.
    void pasteTypesABlockAtTheSelectedCell_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QPoint>("start"); // data column, row
        QTest::addColumn<Rows>("data");
        QTest::addColumn<QStringList>("edited");
        QTest::newRow("tabs and new lines")
            << "1\t2\n3\t4" << QPoint(1, 1)
            << Rows{{"1", "2", "0"}, {"3", "4", "0"}, {"0", "0", "0"}}
            << QStringList{"1,1", "1,2", "2,1", "2,2"};
        QTest::newRow("semicolons, decimal commas as typed")
            << "0,5;-1,25" << QPoint(2, 2)
            << Rows{{"0", "0", "0"}, {"0", "0,5", "-1,25"}, {"0", "0", "0"}}
            << QStringList{"2,2", "2,3"};
        QTest::newRow("trailing new line is no empty row")
            << "5\n6\n"
            << QPoint(1, 1) << Rows{{"5", "0", "0"}, {"6", "0", "0"}, {"0", "0", "0"}}
            << QStringList{"1,1", "2,1"};
        QTest::newRow("Windows line ends")
            << "1\t2\r\n3\t4\r\n"
            << QPoint(2, 2) << Rows{{"0", "0", "0"}, {"0", "1", "2"}, {"0", "3", "4"}}
            << QStringList{"2,2", "2,3", "3,2", "3,3"};
        QTest::newRow("clipped at the edge")
            << "1\t2\t3\n4\t5\t6\n7\t8\t9" << QPoint(3, 2)
            << Rows{{"0", "0", "0"}, {"0", "0", "1"}, {"0", "0", "4"}} << QStringList{"2,3", "3,3"};
        // " 7 ;  ; 8 " splits into 7, an empty cell and 8. The empty cell is written and reported,
        // not skipped.
        QTest::newRow("blanks around cells dropped, empty cells written")
            << " 7 ;  ; 8 " << QPoint(1, 3)
            << Rows{{"0", "0", "0"}, {"0", "0", "0"}, {"7", "", "8"}}
            << QStringList{"3,1", "3,2", "3,3"};
        QTest::newRow("blanks between cells, as a text editor or a web page gives them")
            << "1 2\n3   4" << QPoint(1, 1)
            << Rows{{"1", "2", "0"}, {"3", "4", "0"}, {"0", "0", "0"}}
            << QStringList{"1,1", "1,2", "2,1", "2,2"};
        QTest::newRow("decimal points taken as the program's commas")
            << "0.5\t-1.25\n1e-3\t2" << QPoint(2, 2)
            << Rows{{"0", "0", "0"}, {"0", "0,5", "-1,25"}, {"0", "1e-3", "2"}}
            << QStringList{"2,2", "2,3", "3,2", "3,3"};
        // A comma in the pasted text marks the program's own decimal form, so 2.5 keeps its point
        // here rather than becoming 2,5.
        QTest::newRow("points kept where commas show the program's own numbers")
            << "1,5\t2.5" << QPoint(1, 1)
            << Rows{{"1,5", "2.5", "0"}, {"0", "0", "0"}, {"0", "0", "0"}}
            << QStringList{"1,1", "1,2"};
        // Pasting 0 over 0 writes nothing, so only the 9 is reported.
        QTest::newRow("unchanged cells are no edits")
            << "0\t9" << QPoint(1, 1) << Rows{{"0", "9", "0"}, {"0", "0", "0"}, {"0", "0", "0"}}
            << QStringList{"1,2"};
    }
    void pasteTypesABlockAtTheSelectedCell() {
        QFETCH(QString, clipboard);
        QFETCH(QPoint, start);
        QFETCH(Rows, data);
        QFETCH(QStringList, edited);
        MatrixGrid grid;
        Fill(grid, 3, 3, QStringLiteral("0"));
        QSignalSpy spy(&grid, &MatrixGrid::CellEdited);
        grid.setCurrentCell(start.y(), start.x());
        QApplication::clipboard()->setText(clipboard);
        // The Paste key sequence reads the clipboard set just above.
        QTest::keySequence(&grid, QKeySequence::Paste);
        QCOMPARE(DataTexts(grid), data);
        QCOMPARE(Cells(spy), edited);
    }

    void readOnlyGridTakesNoInput_data() {
        QTest::addColumn<int>("input");
        QTest::newRow("paste key") << 0;
        QTest::newRow("paste command") << 1;
        QTest::newRow("typing") << 2;
        QTest::newRow("delete key") << 3;
    }
    // Each of the four routes is tried on a read-only grid. None may change a cell or emit, and
    // the paste command stays disabled.
    void readOnlyGridTakesNoInput() {
        QFETCH(int, input);
        MatrixGrid grid;
        Fill(grid, 2, 2, QStringLiteral("0"));
        grid.SetEditable(false);
        Show(grid);
        QSignalSpy spy(&grid, &MatrixGrid::CellEdited);
        grid.setCurrentCell(1, 1);
        QApplication::clipboard()->setText(QStringLiteral("1\t2"));
        switch (input) {
        case 0:
            QTest::keySequence(&grid, QKeySequence::Paste);
            break;
        case 1:
            grid.PasteAction()->trigger();
            break;
        case 2:
            QTest::keyClicks(&grid, QStringLiteral("5"));
            QTest::keyClick(&grid, Qt::Key_Return);
            break;
        default:
            QTest::keyClick(&grid, Qt::Key_Delete);
        }
        QCOMPARE(DataTexts(grid), (Rows{{"0", "0"}, {"0", "0"}}));
        QCOMPARE(Cells(spy), QStringList());
        QVERIFY(!grid.PasteAction()->isEnabled());
    }

    void deleteKeyClearsTheSelection() {
        MatrixGrid grid;
        FillNamed(grid);
        QSignalSpy spy(&grid, &MatrixGrid::CellEdited);
        // The arguments are top, left, bottom, right, so this selects column 2 on rows 2 and 3.
        grid.SelectRange(2, 2, 3, 2);
        QTest::keyClick(&grid, Qt::Key_Delete);
        QCOMPARE(DataTexts(grid), (Rows{{"11", "12", "13"}, {"21", "", "23"}, {"31", "", "33"}}));
        QCOMPARE(Cells(spy), (QStringList{"2,2", "3,2"}));
    }

    // The rectangle's x is the column and y the row, so QRect(2, 1, 2, 2) covers columns 2–3 of
    // rows 1–2, giving "12\t13\n22\t23". An empty rectangle copies the current cell (3, 2), giving
    // "32".
    void copyGivesTheBlockThatPasteTakes_data() {
        QTest::addColumn<QRect>("selection"); // data cells; empty means the current cell only
        QTest::addColumn<bool>("byCommand");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("block by key") << QRect(2, 1, 2, 2) << false << "12\t13\n22\t23";
        QTest::newRow("block by command") << QRect(2, 1, 2, 2) << true << "12\t13\n22\t23";
        QTest::newRow("one column") << QRect(3, 1, 1, 3) << false << "13\n23\n33";
        QTest::newRow("current cell, nothing selected") << QRect() << false << "32";
        QTest::newRow("whole matrix")
            << QRect(1, 1, 3, 3) << true << "11\t12\t13\n21\t22\t23\n31\t32\t33";
    }
    void copyGivesTheBlockThatPasteTakes() {
        QFETCH(QRect, selection);
        QFETCH(bool, byCommand);
        QFETCH(QString, clipboard);
        MatrixGrid source;
        FillNamed(source);
        // Copying must still work when the grid is read-only.
        source.SetEditable(false);
        source.setCurrentCell(3, 2);
        source.clearSelection();
        if (!selection.isEmpty()) {
            source.SelectRange(selection.top(), selection.left(), selection.bottom(),
                               selection.right());
        }
        // Clearing first ensures the text compared below comes from this copy and not from an
        // earlier test.
        QApplication::clipboard()->clear();
        if (byCommand)
            source.CopyAction()->trigger();
        else
            QTest::keySequence(&source, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);

        MatrixGrid target;
        target.SetDimensions(3, 3);
        target.setCurrentCell(1, 1);
        // The copy right after pasting must give back the whole pasted block, so paste and copy
        // agree on the format in both directions.
        target.PasteAction()->trigger();
        target.CopyAction()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    void columnsFitTheirLongestText_data() {
        QTest::addColumn<bool>("typed");
        QTest::newRow("written by the program") << false;
        QTest::newRow("pasted by the student") << true;
    }
    void columnsFitTheirLongestText() {
        QFETCH(bool, typed);
        const QString longText = QStringLiteral("-0,000123456789012");
        MatrixGrid grid;
        grid.SetDimensions(3, 3);
        // columnWidth takes a table column. Column 2 is the one SetText(3, 2) widens, while
        // columns 1 and 3 must keep this empty width.
        const int empty = grid.columnWidth(2);
        QVERIFY(empty > grid.fontMetrics().horizontalAdvance(QStringLiteral("0,000")));
        if (typed) {
            grid.setCurrentCell(3, 2);
            QApplication::clipboard()->setText(longText);
            grid.PasteAction()->trigger();
        } else {
            grid.SetText(3, 2, longText);
        }
        QVERIFY(grid.columnWidth(2) > grid.fontMetrics().horizontalAdvance(longText));
        QCOMPARE(grid.columnWidth(1), empty);
        QCOMPARE(grid.columnWidth(3), empty);
        // Clearing the data shrinks the widened column back to the empty width.
        grid.ClearData();
        QCOMPARE(grid.columnWidth(2), empty);
    }

    void sizeHintShowsEveryCellWithoutScrollbars() {
        MatrixGrid grid;
        grid.SetCaption(QStringLiteral("Inv (A)"));
        Fill(grid, 8, 8, QStringLiteral("-0,000123456789012"));
        Show(grid);
        QVERIFY(!grid.horizontalScrollBar()->isVisible());
        QVERIFY(!grid.verticalScrollBar()->isVisible());
        const QRect last = grid.visualRect(grid.model()->index(8, 8));
        // The cell rectangle is trimmed by a pixel at its far edges, so a last cell ending exactly
        // on the viewport border still counts as inside.
        QVERIFY(grid.viewport()->rect().contains(last.adjusted(0, 0, -1, -1)));

        // At half the hinted size, both scrollbars must appear.
        grid.resize(grid.sizeHint() / 2);
        QTRY_VERIFY(grid.horizontalScrollBar()->isVisible());
        QVERIFY(grid.verticalScrollBar()->isVisible());
    }

    // cell is in table coordinates (column, row), and selected is the reported data "row,col". In
    // the headerless grid, table (1, 1) is data (2, 2).
    void clicksReachDataCellsOnly_data() {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QPoint>("cell"); // table column, row
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("data cell") << true << QPoint(3, 2) << QStringList{"2,3"};
        QTest::newRow("caption") << true << QPoint(0, 0) << QStringList();
        QTest::newRow("column number") << true << QPoint(2, 0) << QStringList();
        QTest::newRow("row number") << true << QPoint(0, 2) << QStringList();
        QTest::newRow("headerless grid") << false << QPoint(1, 1) << QStringList{"2,2"};
    }
    void clicksReachDataCellsOnly() {
        QFETCH(bool, numbered);
        QFETCH(QPoint, cell);
        QFETCH(QStringList, selected);
        MatrixGrid grid(nullptr,
                        numbered ? MatrixGrid::Headers::Numbered : MatrixGrid::Headers::None);
        Fill(grid, 3, 3, QStringLiteral("0"));
        const Rows before = TableTexts(grid);
        Show(grid);
        QSignalSpy spy(&grid, &MatrixGrid::CellSelected);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          CellCentre(grid, cell.y(), cell.x()));
        QCOMPARE(Cells(spy), selected);

        // A double click edits a data cell and nothing else.
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {},
                           CellCentre(grid, cell.y(), cell.x()));
        auto* editor = grid.findChild<QLineEdit*>();
        // An editor opens exactly when the click hit a data cell. Escape then cancels it, so the
        // table texts stay as before.
        QCOMPARE(editor != nullptr, !selected.isEmpty());
        if (editor != nullptr)
            QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(TableTexts(grid), before);
    }

    void keyboardStaysOnDataCells_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("current"); // data row,col
        // Up, Left, Home and PageUp stop at row 1 or column 1, never on the number band. Three
        // Tabs run from (1, 1) past (1, 3) and wrap to (2, 1).
        QTest::newRow("up from the first row") << QList<int>{Qt::Key_Up} << "1,1";
        QTest::newRow("left from the first column") << QList<int>{Qt::Key_Left} << "1,1";
        QTest::newRow("home") << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Home} << "2,1";
        QTest::newRow("page up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_PageUp} << "1,1";
        QTest::newRow("tab past the row end")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab} << "2,1";
    }
    void keyboardStaysOnDataCells() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, current);
        MatrixGrid grid;
        Fill(grid, 3, 3, QStringLiteral("0"));
        Show(grid);
        grid.setFocus();
        for (int key : keys)
            QTest::keyClick(&grid, static_cast<Qt::Key>(key));
        QCOMPARE(QStringLiteral("%1,%2").arg(grid.currentRow()).arg(grid.currentColumn()), current);
    }
};

NM_WINDOW_TEST_MAIN(MatrixGridTest)
#include "matrix_grid_test.moc"
