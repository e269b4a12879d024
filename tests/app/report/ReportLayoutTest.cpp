// The report's page as a reader gets it, for every layout the page can take: the paper of the
// user's region, everything drawn inside the margins, and the inputs first, in the left column.
#include <gtest/gtest.h>

#include <QLocale>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>
#include <vector>

#include "ExternalProgram.h"
#include "Report.h"

namespace zorvanta {
namespace {

// Thirty-six points is half of the 72 points in an inch; the test shrinks the page by this much on
// each side and also uses it as the bound for the left column.
constexpr qreal kMargin = 36.0;  // half an inch, every side
// Widens the allowed area by half a point on each side, so a box that lies on the margin, or is
// off by rounding in the extracted coordinates, still counts as inside.
constexpr qreal kTolerance = 0.5;

// Spanish in the United States still gets Letter and English in Canada gets A4, so the territory
// picks the paper, not the language.
TEST(ReportPage, LetterWhereTheRegionMeasuresInTheUsSystemElseA4)
{
    const struct {
        QLocale::Language Language;
        QLocale::Territory Territory;
        QPageSize::PageSizeId Expected;
    } cases[] = {
        {QLocale::English, QLocale::UnitedStates, QPageSize::Letter},
        {QLocale::Spanish, QLocale::UnitedStates, QPageSize::Letter},
        {QLocale::English, QLocale::UnitedKingdom, QPageSize::A4},
        {QLocale::English, QLocale::Canada, QPageSize::A4},
        {QLocale::Italian, QLocale::Italy, QPageSize::A4},
        {QLocale::German, QLocale::Germany, QPageSize::A4},
    };
    for (const auto& c : cases) {
        const QLocale locale(c.Language, c.Territory);
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_EQ(ReportPageSize(locale).id(), c.Expected);
    }
}

// Builds count rows numbered from 1, each with a distinct value, e.g. Rows("Input", 4) gives row 3
// as "Input row 3" with "3007 units"; a count of 0 gives an empty list.
QList<ResultRow> Rows(const QString& stem, int count)
{
    QList<ResultRow> rows;
    for (int row = 1; row <= count; ++row)
        rows.push_back({stem + QStringLiteral(" row %1").arg(row), QStringLiteral("%1 units").arg(row * 1000 + 7)});
    return rows;
}

// Contents shaped as the main window's: the inputs, the results, optionally the lane closure
// check's rows and the grid of eight scenarios, and the two charts, which record where the page
// asks them to draw.
ReportContents Contents(bool closure, bool scenarios, std::vector<QRectF>& chartTargets)
{
    // The three empty members are left for the tables, grids and charts that are pushed below.
    ReportContents contents{QStringLiteral("Zorvanta 1.0.0"), QStringLiteral("13 December 2026 04:00"), {}, {}, {}};
    // Inputs is pushed first because the layout test expects this table to open the left column.
    contents.Tables.push_back({QStringLiteral("Inputs"), Rows(QStringLiteral("Input"), 4)});
    contents.Tables.push_back({QStringLiteral("Results"), Rows(QStringLiteral("Result"), 9)});
    if (closure)
        contents.Tables.push_back({QStringLiteral("Lane closure check"), Rows(QStringLiteral("Closure"), 22)});
    if (scenarios) {
        // The grid has eight column headings, one per scenario, and 16 rows of nine cells: a
        // label, then eight cells numbered row * 100 + column, so row 2, column 3 reads "≠ 203".
        ReportGrid grid{QStringLiteral("Scenarios"), {"A", "B", "C", "D", "E", "F", "G", "H"}, {}};
        for (int row = 1; row <= 16; ++row) {
            QStringList cells{QStringLiteral("Scenario row %1").arg(row)};
            for (int column = 0; column < 8; ++column)
                cells << QStringLiteral("\u2260 %1").arg(row * 100 + column);
            grid.Rows << cells;
        }
        contents.Grids.push_back(grid);
    }
    // Both charts ask for 596 by 261; the margin check below only passes if the page fits whatever
    // it draws inside the margins.
    for (const char* heading : {"Veicoli", "Veicoli in ingresso"}) {
        contents.Charts.push_back({QString::fromLatin1(heading), QSizeF(596, 261),
                                   [&chartTargets](QPainter& painter, const QRectF& target) {
                                       chartTargets.push_back(target);
                                       painter.drawText(target, Qt::AlignCenter, QStringLiteral("Tempo"));
                                   }});
    }
    return contents;
}

struct Word {
    QString Text;
    QRectF Box;
};

// The words of a PDF's first page with their boxes [points], as pdftotext -bbox reads them.
std::optional<std::vector<Word>> WordsOf(const QString& pdf)
{
    // pdftotext writes to standard output when given "-"; if Poppler returns no output, WordsOf
    // returns nullopt so the caller can skip.
    const std::optional<QString> html = test::Poppler("pdftotext", {"-bbox", pdf, "-"});
    if (!html)
        return std::nullopt;
    std::vector<Word> words;
    // The attributes must appear in exactly this order (xMin, yMin, xMax, yMax) for a word to
    // match; capture 5 is the word's text.
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto match = word.globalMatch(*html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // pdftotext's coordinates grow downward from the page's top left, as the page rectangle
        // does, so the box compares directly with the inside rectangle.
        words.push_back({found.captured(5), QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                                                   QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()))});
    }
    return words;
}

TEST(ReportPage, EveryLayoutStaysInsideTheMarginsWithTheInputsFirstOnTheLeft)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* Name;
        bool Closure;
        bool Scenarios;
        QPageSize::PageSizeId Paper;
    } layouts[] = {
        {"inputs and results", false, false, QPageSize::A4},
        {"with the lane closure check", true, false, QPageSize::A4},
        {"with eight scenarios", false, true, QPageSize::A4},
        {"with both", true, true, QPageSize::A4},
        {"with both on Letter", true, true, QPageSize::Letter},
    };
    // Each layout writes over the same layout.pdf, which the Truncate flag empties first.
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.Name);
        std::vector<QRectF> chartTargets;
        const QPageSize paper(layout.Paper);
        const QByteArray pdf = EncodeReportPdf(Contents(layout.Closure, layout.Scenarios, chartTargets), paper);
        ASSERT_FALSE(pdf.isEmpty());
        const QString path = folder.filePath(QStringLiteral("layout.pdf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pdf);
        file.close();

        // A4 is about 595 by 842 points and Letter is 612 by 792.
        const QSizeF page = paper.size(QPageSize::Point);
        // For Letter this gives x from 35.5 to 576.5 (612 − 36 + 0.5) and y from 35.5 to 756.5.
        const QRectF inside = QRectF(QPointF(0, 0), page)
                                  .adjusted(kMargin - kTolerance, kMargin - kTolerance, kTolerance - kMargin,
                                            kTolerance - kMargin);
        // Each chart must be drawn exactly once while the PDF is encoded.
        ASSERT_EQ(chartTargets.size(), 2u);
        for (const QRectF& target : chartTargets) {
            EXPECT_TRUE(inside.contains(target)) << "a chart at " << target.x() << "," << target.y() << " "
                                                 << target.width() << "x" << target.height() << " on "
                                                 << page.width() << "x" << page.height();
        }
        // The two charts may not overlap each other.
        EXPECT_FALSE(chartTargets[0].intersects(chartTargets[1]));

        // GTEST_SKIP returns from the whole test, so the layouts after this one go unchecked,
        // while the chart checks of the layouts already run still stand.
        const std::optional<std::vector<Word>> words = WordsOf(path);
        if (!words)
            GTEST_SKIP() << "poppler-utils are not installed";
        ASSERT_FALSE(words->empty());
        std::optional<QRectF> inputs;
        std::optional<QRectF> results;
        // Row labels read "Input row" and "Result row", so the first "Inputs" and "Results" words
        // found are the table headings.
        for (const Word& word : *words) {
            EXPECT_TRUE(inside.contains(word.Box)) << word.Text.toStdString() << " at " << word.Box.x() << ","
                                                   << word.Box.y() << " to " << word.Box.right() << ","
                                                   << word.Box.bottom();
            if (word.Text == QStringLiteral("Inputs") && !inputs)
                inputs = word.Box;
            if (word.Text == QStringLiteral("Results") && !results)
                results = word.Box;
        }
        ASSERT_TRUE(inputs && results);
        // The left edge must be within a point of the margin, the Results heading must start past
        // the middle of the page, and the two tops may differ by at most a point.
        EXPECT_LT(inputs->left(), kMargin + 1.0) << "the inputs open the left column";
        EXPECT_GT(results->left(), page.width() / 2) << "the results stand beside them, on the right";
        EXPECT_NEAR(inputs->top(), results->top(), 1.0) << "both tables start on one line";
    }
}

}  // namespace
}  // namespace zorvanta
