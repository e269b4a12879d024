#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;

namespace zorvanta {

/// A result as data for a spreadsheet: a plain number as the window shows it, its unit apart,
/// and for a time the minutes from the start beside it. Empty where the result is words.
struct ResultData {
    QString Number;
    QString Unit = {};
    QString Minutes = {};
    QString Label = {};  ///< where the row's label reads wrongly without the words of its value
};

/// One row of the results table as it shows: its label and its value text.
struct ResultRow {
    QString Label;
    QString Value;
    /// The value in full where Value rounds it for reading (its tooltip and what Copy puts on
    /// the clipboard); empty where Value is the full value.
    QString Exact = {};
    ResultData Data = {};
};

/// The row's full value: Exact where it has one, else Value.
inline const QString& ExactValue(const ResultRow& row) { return row.Exact.isEmpty() ? row.Value : row.Exact; }

/// A table as plain text: one line per row, its cells separated by tabs, so that a
/// spreadsheet pastes the same columns. A tab or line break inside a cell becomes a blank.
QString TablePlainText(const QList<QStringList>& rows);
/// A table as HTML, for word processors.
QString TableHtml(const QList<QStringList>& rows);
/// Both flavours together, for the clipboard (the caller owns the result).
QMimeData* TableMimeData(const QList<QStringList>& rows);

/// The rows as plain text: one line per row, label and value separated by a tab, so that a
/// spreadsheet pastes two columns. A tab or line break inside a cell becomes a blank.
QString ResultsPlainText(const QList<ResultRow>& rows);

/// The rows as an HTML table of two columns, for word processors.
QString ResultsHtmlTable(const QList<ResultRow>& rows);

/// Both flavours together, for the clipboard (the caller owns the result).
QMimeData* ResultsMimeData(const QList<ResultRow>& rows);

/// The rows as data, one per measure under a header: "Measure", "Value", "Unit", and
/// "Minutes from the start" where a row is a time. A row without data gives its words as the
/// value.
QList<QStringList> ResultsDataTable(const QList<ResultRow>& rows);

}  // namespace zorvanta
