#include "ResultsClipboard.h"

#include <QMimeData>
#include <QRegularExpression>

namespace zorvanta {

namespace {

// A cell's own tab or line break would add a column or a row when pasted.
QString OnOneLine(const QString& cell)
{
    static const QRegularExpression kSeparators(QStringLiteral("[\\t\\r\\n\\x{2028}\\x{2029}]"));
    QString text = cell;
    return text.replace(kSeparators, QStringLiteral(" "));
}

}  // namespace

QString TablePlainText(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        for (qsizetype cell = 0; cell < row.size(); ++cell)
            text += (cell > 0 ? QStringLiteral("\t") : QString()) + OnOneLine(row[cell]);
        text += u'\n';
    }
    return text;
}

QString TableHtml(const QList<QStringList>& rows)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table></body></html>\n");
    return html;
}

QMimeData* TableMimeData(const QList<QStringList>& rows)
{
    auto* data = new QMimeData;
    data->setText(TablePlainText(rows));
    data->setHtml(TableHtml(rows));
    return data;
}

namespace {

QList<QStringList> TwoColumns(const QList<ResultRow>& rows)
{
    QList<QStringList> cells;
    for (const ResultRow& row : rows)
        cells.push_back({row.Label, row.Value});
    return cells;
}

}  // namespace

QString ResultsPlainText(const QList<ResultRow>& rows)
{
    return TablePlainText(TwoColumns(rows));
}

QString ResultsHtmlTable(const QList<ResultRow>& rows)
{
    return TableHtml(TwoColumns(rows));
}

QMimeData* ResultsMimeData(const QList<ResultRow>& rows)
{
    return TableMimeData(TwoColumns(rows));
}

QList<QStringList> ResultsDataTable(const QList<ResultRow>& rows)
{
    bool anyTime = false;
    for (const ResultRow& row : rows)
        anyTime = anyTime || !row.Data.Minutes.isEmpty();
    QList<QStringList> table{{QStringLiteral("Measure"), QStringLiteral("Value"), QStringLiteral("Unit")}};
    if (anyTime)
        table.front() << QStringLiteral("Minutes from the start");
    for (const ResultRow& row : rows) {
        const ResultData& data = row.Data;
        QStringList cells = data.Number.isEmpty()
                                ? QStringList{row.Label, row.Value, QString()}
                                : QStringList{data.Label.isEmpty() ? row.Label : data.Label, data.Number, data.Unit};
        if (anyTime)
            cells << data.Minutes;
        table << cells;
    }
    return table;
}

}  // namespace zorvanta
