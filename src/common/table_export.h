// SPDX-License-Identifier: GPL-3.0-or-later
// Taking tables and graphs out of the program: clipboard text, CSV files, PNG and SVG pictures.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QAbstractItemView;
class QAction;
class QWidget;

namespace nm {

// The cells of a model as rows of texts (Qt::DisplayRole). With topHeaders the horizontal header
// texts come first, with sideHeaders each row starts with its vertical header text (and the
// header row with an empty corner cell), as far as the model has such headers at all.
QList<QStringList> ModelTexts(const QAbstractItemModel& model, bool topHeaders, bool sideHeaders);
// The texts of a view's table as the view shows them: the column headers, and the row headers
// when a table view shows them.
QList<QStringList> ViewTexts(const QAbstractItemView& view);

// Rows joined by tabs and line ends, the clipboard text every spreadsheet pastes into cells.
QString TabSeparatedText(const QList<QStringList>& rows);

// CSV as Greek spreadsheet programs read it: semicolons between cells (the comma is the decimal
// separator, which is kept as shown), CRLF line ends, and a cell holding a semicolon, quote or line
// end quoted with its quotes doubled.
QString CsvText(const QList<QStringList>& rows);
// The inverse of CsvText, for any CSV with semicolons.
QList<QStringList> ParseCsv(const QString& text);

// Writes the CSV as UTF-8 with a byte-order mark: without the mark Excel reads a CSV in the
// Windows code page of the system (1253 in Greek) and garbles every Greek letter, while
// LibreOffice takes the mark as the choice of UTF-8 in its import dialog. Returns the error text,
// empty on success.
QString WriteCsvFile(const QString& path, const QList<QStringList>& rows);

// Copies the selected cells of a view (the rectangle around them; the whole table, headers
// included, when nothing is selected) to the clipboard as tab-separated text.
void CopyViewToClipboard(const QAbstractItemView& view);
// Asks for a file in a save dialog and writes the view's table there as CSV; nothing is written
// when the student cancels. A failed write is reported in a message box.
void SaveViewAsCsv(QAbstractItemView& view);

// Adds "Αντιγραφή" (Ctrl+C while the view has the focus) and "Αποθήκευση ως CSV..." to the
// view's actions, shown as its context menu; a view with a context menu of its own
// (Qt::CustomContextMenu) keeps it and can list the actions there. Returns {copy, save}.
// A read-only table that selects single cells copies the whole table instead (WholeTable): one
// cell is rarely what a lecturer wants from its context menu.
enum class CopyScope { Selection, WholeTable };
QList<QAction*> AddTableExportCommands(QAbstractItemView& view,
                                       CopyScope scope = CopyScope::Selection);
// Only "Αποθήκευση ως CSV...", for a view that has a copy command of its own.
QAction* AddSaveCsvCommand(QAbstractItemView& view);

// Pictures of a widget, a chart view among them, as it is drawn on screen. Each returns the
// error text, empty on success.
QString WritePng(QWidget& widget, const QString& path);
QString WriteSvg(QWidget& widget, const QString& path, const QString& title);
enum class PictureFormat { Png, Svg };
// Asks for a file in a save dialog and writes the picture there; nothing is written when the
// student cancels. A failed write is reported in a message box.
void SaveWidgetPicture(QWidget& widget, const QString& title, PictureFormat format);
// Adds "Αποθήκευση ως PNG..." and "Αποθήκευση ως SVG..." to a widget's context menu, as
// AddTableExportCommands does. Returns {png, svg}.
QList<QAction*> AddPictureExportCommands(QWidget& widget, const QString& title);

} // namespace nm
