// SPDX-License-Identifier: GPL-3.0-or-later
// Taking tables and graphs out: CSV written and read back, clipboard text, PNG and SVG files.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "common/table_export.h"
#include "support/test_main.h"

using Rows = QList<QStringList>;

namespace {

// A model holding the rows, the first of them as horizontal headers.
void Fill(QStandardItemModel& model, const Rows& rows) {
    // The column count comes from the first row, so at least one row is needed. Each later row
    // should have no more cells than the first.
    model.setColumnCount(rows.first().size());
    model.setHorizontalHeaderLabels(rows.first());
    // Row 0 became the header labels, so data rows start at index 1.
    for (qsizetype r = 1; r < rows.size(); ++r) {
        QList<QStandardItem*> items;
        for (const QString& cell : rows[r])
            items.append(new QStandardItem(cell));
        model.appendRow(items);
    }
}

} // namespace

class TableExportTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each private slot is one test. A slot ending in _data supplies the rows for the slot of the
    // same name.
    void csvReadsBackAsTheTable_data();
    void csvReadsBackAsTheTable();
    void csvIsUtf8WithAByteOrderMarkAndSemicolons();
    void copyTakesTheSelectionOrTheWholeTable();
    void contextMenuOffersTheCommands();
    void picturesAreWritten();
};

// The rows cover decimal commas, an empty cell and an exponent form; cells holding a semicolon, a
// quote or a line break, which must be quoted; and a single column.
void TableExportTest::csvReadsBackAsTheTable_data() {
    QTest::addColumn<Rows>("rows");
    QTest::newRow("numbers with decimal commas")
        << Rows{{"n", "xₙ", "eₙ"},
                {"0", "1", ""},
                {"1", "1,5", "0,5"},
                {"2", "1,41666666666667", "8,33333333333333E-2"}};
    QTest::newRow("cells needing quotes")
        << Rows{{"α;β", "\"γ\""}, {"δ\nε", "-INF"}, {"", "ζ;\"η\";"}};
    QTest::newRow("one column") << Rows{{"λ"}, {"NAN"}};
}

// The texts written hold the header row and no row-number column. Otherwise the parsed file could
// not equal rows exactly.
void TableExportTest::csvReadsBackAsTheTable() {
    QFETCH(Rows, rows);
    QStandardItemModel model;
    Fill(model, rows);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    // An empty returned text means the file was written. Any other text is the error to report.
    QCOMPARE(nm::WriteCsvFile(path, nm::ModelTexts(model, true, false)), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(nm::ParseCsv(QString::fromUtf8(file.readAll())), rows);
}

void TableExportTest::csvIsUtf8WithAByteOrderMarkAndSemicolons() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QCOMPARE(nm::WriteCsvFile(path, Rows{{"ρ(T)", "0,43"}}), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The exact bytes are the UTF-8 byte order mark, then cells separated by semicolons, with the
    // row ended by CR LF.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("ρ(T);0,43\r\n").toUtf8());
}

void TableExportTest::copyTakesTheSelectionOrTheWholeTable() {
    QStandardItemModel model;
    Fill(model, Rows{{"a", "b", "c"}, {"1", "2", "3"}, {"4", "5", "6"}});
    QTableView view;
    view.setModel(&model);
    // With nothing selected, the whole table is copied. An empty corner cell leads the header row,
    // each line starts with the row's vertical header, and cells are joined by tabs with every
    // line ending in a newline.
    nm::CopyViewToClipboard(view);
    // The vertical headers are the row numbers the view shows.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("\ta\tb\tc\n1\t1\t2\t3\n2\t4\t5\t6\n"));
    view.selectionModel()->select(model.index(0, 1), QItemSelectionModel::Select);
    view.selectionModel()->select(model.index(1, 2), QItemSelectionModel::Select);
    nm::CopyViewToClipboard(view);
    // With cells (0,1) and (1,2) selected, the copy spans rows 0–1 and columns 1–2 without
    // headers. Unselected cells stay empty, so row 0 gives "2\t" and row 1 gives "\t6".
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2\t\n\t6\n"));
}

void TableExportTest::contextMenuOffersTheCommands() {
    QStandardItemModel model;
    Fill(model, Rows{{"x"}, {"1"}});
    QTableView view;
    view.setModel(&model);
    // The two commands are added to the view itself and its context-menu policy is switched.
    // Right-clicking the view then offers them without any menu code in the window.
    const QList<QAction*> actions = nm::AddTableExportCommands(view);
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QStringLiteral("Αντιγραφή"));
    QCOMPARE(actions[0]->objectName(), QStringLiteral("CopyTableCommand"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Αποθήκευση ως CSV..."));
    QCOMPARE(actions[1]->objectName(), QStringLiteral("SaveCsvCommand"));
    QCOMPARE(view.contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(view.actions(), actions);
    QApplication::clipboard()->clear();
    actions[0]->trigger();
    // Triggering the copy command copies the whole one-column table, headers included, since
    // nothing is selected.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\tx\n1\t1\n"));
}

void TableExportTest::picturesAreWritten() {
    QLabel label(QStringLiteral("log₁₀ eₙ"));
    label.resize(200, 80);
    const QList<QAction*> actions = nm::AddPictureExportCommands(label, QStringLiteral("Γράφημα"));
    QCOMPARE(actions[0]->text(), QStringLiteral("Αποθήκευση ως PNG..."));
    QCOMPARE(actions[1]->text(), QStringLiteral("Αποθήκευση ως SVG..."));
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("g.png"));
    const QString svg = dir.filePath(QStringLiteral("g.svg"));
    // The PNG takes the label's own size, which is checked through the 200×80 image read back.
    QCOMPARE(nm::WritePng(label, png), QString());
    QCOMPARE(nm::WriteSvg(label, svg, QStringLiteral("Γράφημα")), QString());
    QImage image(png);
    QCOMPARE(image.size(), QSize(200, 80));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<svg"));
    // The title passed to WriteSvg ends up as the SVG's title element, written in UTF-8.
    QVERIFY(text.contains(QStringLiteral("<title>Γράφημα</title>").toUtf8()));
    // A folder that does not exist is reported, not thrown.
    QVERIFY(!nm::WritePng(label, dir.filePath(QStringLiteral("none/g.png"))).isEmpty());
}

NM_WINDOW_TEST_MAIN(TableExportTest)
#include "table_export_test.moc"
