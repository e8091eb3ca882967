// SPDX-License-Identifier: GPL-3.0-or-later
// Clipboard text, CSV files and PNG/SVG pictures of the program's tables and graphs.
#include "common/table_export.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QSaveFile>
#include <QSettings>
#include <QSvgGenerator>
#include <QTableView>
#include <QWidget>
#include <algorithm>

#include "common/message_box.h"

namespace nm {

namespace {

QString HeaderText(const QAbstractItemModel& model, int section, Qt::Orientation orientation) {
    return model.headerData(section, orientation, Qt::DisplayRole).toString();
}

// True when any of the first count header sections has non-empty display text. With count 0 (an
// empty model) it is false, so no header row or column is added for it.
bool HasHeaders(const QAbstractItemModel& model, Qt::Orientation orientation, int count) {
    for (int k = 0; k < count; ++k) {
        if (!HeaderText(model, k, orientation).isEmpty()) {
            return true;
        }
    }
    return false;
}

// Only a cell holding a semicolon, quote, CR or LF is quoted. A comma is left alone, so "3,5"
// stays 3,5. For example a"b becomes "a""b".
QString QuotedCell(const QString& cell) {
    if (!cell.contains(QLatin1Char(';')) && !cell.contains(QLatin1Char('"')) &&
        !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r'))) {
        return cell;
    }
    QString quoted = cell;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A cell's text without the line ends a clipboard row cannot hold.
QString FlatCell(QString cell) {
    // A tab would split the cell into two on paste, so it becomes a space, as the line ends do.
    cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cell;
}

// The widget becomes the action's parent and owns it. Unless the widget already uses
// Qt::CustomContextMenu, its context menu becomes the list of its actions, so each action added
// here shows there.
QAction* AddViewAction(QWidget& widget, const char* objectName, const QString& caption) {
    auto* action = new QAction(caption, &widget);
    action->setObjectName(QLatin1String(objectName));
    widget.addAction(action);
    if (widget.contextMenuPolicy() != Qt::CustomContextMenu) {
        widget.setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    return action;
}

// Qt's own file dialog, used wherever the desktop offers none, keeps its history and last folder
// in ~/.config/QtProject.conf when it closes. The program writes nothing but the file the student
// chooses, so its settings are sent to a place no one can create, not even root: the write fails
// and nothing lands on disk.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& filter) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("/dev/null/numerical-methods"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QStringLiteral("/dev/null/numerical-methods"));
    // An empty directory leaves the starting folder to the dialog. An empty result means the
    // student cancelled, which every caller checks before writing.
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
}

// An empty text is how the writers report success, so only a real error opens a box.
void ReportFailure(const QString& error) {
    if (!error.isEmpty()) {
        ShowMessage(error, ApplicationTitle(), MessageIcon::Error);
    }
}

} // namespace

// Example: a 2×3 model with both header kinds gives three rows of four cells. The first is the
// corner cell and then the three column headers; each later row is its row header and then its
// three cells. A header side whose texts are all empty is dropped even when asked for.
QList<QStringList> ModelTexts(const QAbstractItemModel& model, bool topHeaders, bool sideHeaders) {
    const int rows = model.rowCount();
    const int columns = model.columnCount();
    const bool top = topHeaders && HasHeaders(model, Qt::Horizontal, columns);
    const bool side = sideHeaders && HasHeaders(model, Qt::Vertical, rows);
    QList<QStringList> texts;
    if (top) {
        QStringList row;
        if (side) {
            // The empty corner cell keeps the header texts above their own columns.
            row.append(QString());
        }
        for (int c = 0; c < columns; ++c) {
            row.append(HeaderText(model, c, Qt::Horizontal));
        }
        texts.append(row);
    }
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        if (side) {
            row.append(HeaderText(model, r, Qt::Vertical));
        }
        for (int c = 0; c < columns; ++c) {
            row.append(model.data(model.index(r, c), Qt::DisplayRole).toString());
        }
        texts.append(row);
    }
    return texts;
}

QList<QStringList> ViewTexts(const QAbstractItemView& view) {
    if (view.model() == nullptr) {
        return {};
    }
    const auto* table = qobject_cast<const QTableView*>(&view);
    // A view that is not a table view gets its column headers asked for and never row headers; a
    // table view gives whichever headers it shows.
    const bool top = table == nullptr || !table->horizontalHeader()->isHidden();
    const bool side = table != nullptr && !table->verticalHeader()->isHidden();
    return ModelTexts(*view.model(), top, side);
}

QString TabSeparatedText(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row) {
            cells.append(FlatCell(cell));
        }
        // Every row ends with a line end, the last one too.
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString CsvText(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row) {
            cells.append(QuotedCell(cell));
        }
        // CRLF ends every row, the last one too.
        text += cells.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return text;
}

// A character-by-character state machine with two states. Inside quotes, everything but a quote is
// cell text. Outside quotes, a quote opens quoting (even mid-cell), a semicolon ends the cell, and
// CRLF, a lone CR or a lone LF ends the row. Trace: a;"b;c"\r\n gives one row [a, b;c].
QList<QStringList> ParseCsv(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    bool rowOpen = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar ch = text[k];
        // Only a byte-order mark in first place is skipped, as WriteCsvFile writes one.
        if (k == 0 && ch == QChar(0xFEFF)) {
            continue;
        }
        // Any character opens a row, so a last line without a line end still counts. Text ending
        // in a line end adds no empty row, and empty text gives no rows.
        rowOpen = true;
        if (quoted) {
            if (ch == QLatin1Char('"')) {
                // A doubled quote inside quotes is one literal quote. The extra increment skips
                // its second half.
                if (k + 1 < text.size() && text[k + 1] == QLatin1Char('"')) {
                    cell += ch;
                    ++k;
                } else {
                    quoted = false;
                }
            } else {
                cell += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            quoted = true;
        } else if (ch == QLatin1Char(';')) {
            row.append(cell);
            cell.clear();
        } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            if (ch == QLatin1Char('\r') && k + 1 < text.size() &&
                text[k + 1] == QLatin1Char('\n')) {
                ++k;
            }
            row.append(cell);
            cell.clear();
            rows.append(row);
            row.clear();
            rowOpen = false;
        } else {
            cell += ch;
        }
    }
    if (rowOpen) {
        row.append(cell);
        rows.append(row);
    }
    return rows;
}

QString WriteCsvFile(const QString& path, const QList<QStringList>& rows) {
    // QSaveFile: a failed write leaves whatever file was there before untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // The UTF-8 encoding of U+FEFF, written before the text.
    file.write("\xEF\xBB\xBF");
    file.write(CsvText(rows).toUtf8());
    // The target file is replaced only here. A QSaveFile destroyed without a commit discards what
    // was written.
    if (!file.commit()) {
        return file.errorString();
    }
    return QString();
}

void CopyViewToClipboard(const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return;
    }
    const QItemSelectionModel* selection = view.selectionModel();
    const QModelIndexList selected =
        selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty()) {
        QApplication::clipboard()->setText(TabSeparatedText(ViewTexts(view)));
        return;
    }
    // The bounding rectangle of the selected cells. Example: selecting (1,1) and (3,2) gives rows
    // 1–3 and columns 1–2: three rows of two cells, four of them empty. The empty cells keep the
    // pasted cells where they stood. No header texts are copied here.
    int top = selected.first().row();
    int bottom = top;
    int left = selected.first().column();
    int right = left;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QList<QStringList> rows;
    for (int r = top; r <= bottom; ++r) {
        QStringList row;
        for (int c = left; c <= right; ++c) {
            const QModelIndex index = model->index(r, c);
            row.append(selection->isSelected(index) ? model->data(index).toString() : QString());
        }
        rows.append(row);
    }
    QApplication::clipboard()->setText(TabSeparatedText(rows));
}

void SaveViewAsCsv(QAbstractItemView& view) {
    if (view.model() == nullptr) {
        return;
    }
    const QString path = AskSavePath(&view, QStringLiteral("Αποθήκευση ως CSV"),
                                     QStringLiteral("Αρχεία CSV (*.csv);;Όλα τα αρχεία (*)"));
    if (path.isEmpty()) {
        return;
    }
    ReportFailure(WriteCsvFile(path, ViewTexts(view)));
}

QList<QAction*> AddTableExportCommands(QAbstractItemView& view, CopyScope scope) {
    QAction* copy = AddViewAction(view, "CopyTableCommand", QStringLiteral("Αντιγραφή"));
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C fires only while this view has the focus, so views in one window don't compete for
    // it.
    copy->setShortcutContext(Qt::WidgetShortcut);
    // The view is captured by reference but is also the connection's context, so the connection
    // ends when the view is destroyed.
    QObject::connect(copy, &QAction::triggered, &view, [&view, scope] {
        if (scope == CopyScope::WholeTable) {
            QApplication::clipboard()->setText(TabSeparatedText(ViewTexts(view)));
        } else {
            CopyViewToClipboard(view);
        }
    });
    return {copy, AddSaveCsvCommand(view)};
}

QAction* AddSaveCsvCommand(QAbstractItemView& view) {
    QAction* save = AddViewAction(view, "SaveCsvCommand", QStringLiteral("Αποθήκευση ως CSV..."));
    QObject::connect(save, &QAction::triggered, &view, [&view] { SaveViewAsCsv(view); });
    return save;
}

QString WritePng(QWidget& widget, const QString& path) {
    // grab() draws the widget at its current on-screen size.
    const QImage image = widget.grab().toImage();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // The || short-circuits: when saving the image fails, commit is never called and the old file
    // stays.
    if (!image.save(&file, "PNG") || !file.commit()) {
        return file.errorString();
    }
    return QString();
}

QString WriteSvg(QWidget& widget, const QString& path, const QString& title) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    {
        // The inner block makes the painter and generator end, finishing the SVG, before commit.
        // Committing first would keep a truncated document.
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(widget.size());
        // The view box equals the size, so one SVG unit is one widget pixel.
        generator.setViewBox(QRect(QPoint(0, 0), widget.size()));
        generator.setTitle(title);
        QPainter painter(&generator);
        // Only DrawChildren is passed, so the widget's children are drawn into the picture. The
        // window-background flag is left out.
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return QString();
}

void SaveWidgetPicture(QWidget& widget, const QString& title, PictureFormat format) {
    const bool png = format == PictureFormat::Png;
    const QString path = AskSavePath(
        &widget, png ? QStringLiteral("Αποθήκευση ως PNG") : QStringLiteral("Αποθήκευση ως SVG"),
        png ? QStringLiteral("Εικόνες PNG (*.png)") : QStringLiteral("Εικόνες SVG (*.svg)"));
    if (path.isEmpty()) {
        return;
    }
    // Only the chosen writer runs. Its error text, if any, is reported.
    ReportFailure(png ? WritePng(widget, path) : WriteSvg(widget, path, title));
}

QList<QAction*> AddPictureExportCommands(QWidget& widget, const QString& title) {
    QAction* png = AddViewAction(widget, "SavePngCommand", QStringLiteral("Αποθήκευση ως PNG..."));
    // The title is captured by value, so each command keeps its own copy. The widget, captured by
    // reference, is also the connection's context.
    QObject::connect(png, &QAction::triggered, &widget,
                     [&widget, title] { SaveWidgetPicture(widget, title, PictureFormat::Png); });
    QAction* svg = AddViewAction(widget, "SaveSvgCommand", QStringLiteral("Αποθήκευση ως SVG..."));
    QObject::connect(svg, &QAction::triggered, &widget,
                     [&widget, title] { SaveWidgetPicture(widget, title, PictureFormat::Svg); });
    return {png, svg};
}

} // namespace nm
