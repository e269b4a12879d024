// The axes' tick labels as drawn: one notation, the decimal separator given, distinct and apart.
#include "ChartViewFixture.h"

#include <qcustomplot.h>

#include <QFontMetrics>
#include <QSet>

#include "ChartPlot.h"

namespace zorvanta::chart_test {
namespace {

// Left is never greater than Right, because DrawnLabels stores the smaller end first.
struct DrawnLabel {
    QString Text;
    double Left;   ///< [pixels] along the axis
    double Right;
};

// The labels of the ticks inside the axis range, in tick order, with their extent along the axis.
std::vector<DrawnLabel> DrawnLabels(const QCPAxis& axis)
{
    // The labels are measured with the font the axis uses for its tick labels.
    const QFontMetrics metrics(axis.tickLabelFont());
    std::vector<DrawnLabel> labels;
    // tickVector and tickVectorLabels are parallel, so index i picks a tick and its own text. The
    // test renders before each check so that both belong to the drawn range.
    for (qsizetype i = 0; i < axis.tickVector().size(); ++i) {
        const double tick = axis.tickVector()[i];
        // Ticks outside the visible range are skipped, so only labels that can appear on screen
        // are checked.
        if (!axis.range().contains(tick))
            continue;
        const QString text = axis.tickVectorLabels()[i];
        const double centre = axis.coordToPixel(tick);
        // Along a horizontal axis a label takes its text width; along a vertical axis, where
        // labels stack, it takes the font height. For example, a 40-pixel label centred at 100
        // spans 80 to 120.
        const double half = (axis.orientation() == Qt::Horizontal ? metrics.horizontalAdvance(text) : metrics.height()) / 2.0;
        labels.push_back({text, std::min(centre - half, centre + half), std::max(centre - half, centre + half)});
    }
    // Sorting by pixel gives screen order. On the left axis, higher values sit at smaller y, so
    // neighbours are compared in pixel order, not value order.
    std::sort(labels.begin(), labels.end(), [](const DrawnLabel& a, const DrawnLabel& b) { return a.Left < b.Left; });
    return labels;
}

void ExpectDistinctAndApart(const QCPAxis& axis, DecimalSeparator separator, const char* where)
{
    SCOPED_TRACE(where);
    const std::vector<DrawnLabel> labels = DrawnLabels(axis);
    // A failed ASSERT here returns only from this helper; the caller's later checks still run.
    ASSERT_GE(labels.size(), 2u);
    QSet<QString> texts;
    QString all;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        texts.insert(labels[i].Text);
        // `all` gathers the texts seen so far, joined by " | ", and is printed with each failure.
        all += labels[i].Text + QStringLiteral(" | ");
        if (i > 0) {
            EXPECT_LT(labels[i - 1].Right, labels[i].Left) << all.toStdString();
        }
    }
    // A set drops duplicates, so two ticks both printed as "1000" give two labels but a set of
    // one, and the check fails.
    EXPECT_EQ(texts.size(), static_cast<qsizetype>(labels.size())) << all.toStdString();
    // Any E or e in any label, such as an exponent, fails the check.
    EXPECT_FALSE(all.contains(QLatin1Char('E')) || all.contains(QLatin1Char('e'))) << all.toStdString();
    // With '.' chosen, a ',' anywhere fails, and with ',' chosen, a '.' anywhere fails; grouping
    // digits with the other character would fail too.
    const QChar other = separator == ',' ? QLatin1Char('.') : QLatin1Char(',');
    EXPECT_FALSE(all.contains(other)) << all.toStdString();
}

// GetParam yields '.' or ',' from the instantiation below.
class ChartAxisLabelsTest : public ChartViewTest, public testing::WithParamInterface<char> {};

TEST_P(ChartAxisLabelsTest, StayDistinctAndApartThroughTwelveZoomsFarFromZero)
{
    const DecimalSeparator separator = GetParam();
    // The separator is set before the contents and the first render, so even the automatic ranges
    // are checked with it.
    view.SetDecimalSeparator(separator);
    ShowView();
    // All four inputs at 2147483647 push the curves far from zero, where labels need many digits.
    const QueueInputs inputs{2147483647, 2147483647, 2147483647, 2147483647};
    view.SetContents(CumulativeChartContents(inputs, ComputeQueue(inputs)));
    ChartPlot* plot = view.findChild<ChartPlot*>();
    ASSERT_NE(plot, nullptr);
    // Rendering builds the tick vectors for the current ranges before DrawnLabels reads them.
    view.RenderImage();
    ExpectDistinctAndApart(*plot->xAxis, separator, "automatic bottom axis");
    ExpectDistinctAndApart(*plot->yAxis, separator, "automatic left axis");

    // Each step drags a rectangle a quarter of the plot's width and height around its centre, so
    // both ranges shrink about fourfold. Twelve steps shrink them by about 4^12 ≈ 16.8 million
    // while the values stay large, so neighbouring labels differ only in their last digits.
    for (int zoom = 1; zoom <= 12; ++zoom) {
        const QRect area = view.PlotArea();
        const QPoint centre = area.center();
        // The drag goes right and down, which zooms. For a plot 500 pixels wide it runs from the
        // centre minus 62 to the centre plus 62.
        LeftDrag(centre - QPoint(area.width() / 8, area.height() / 8), centre + QPoint(area.width() / 8, area.height() / 8));
        // The test stops at the first zoom that did not take, since the later checks would only
        // repeat the automatic case.
        ASSERT_FALSE(view.IsAutoRange());
        view.RenderImage();
        const std::string where = "after zoom " + std::to_string(zoom);
        ExpectDistinctAndApart(*plot->xAxis, separator, (where + ", bottom axis").c_str());
        ExpectDistinctAndApart(*plot->yAxis, separator, (where + ", left axis").c_str());
    }
}

// The name generator gives the two instances the suffixes Point and Comma instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Separators, ChartAxisLabelsTest, testing::Values('.', ','),
                         [](const testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

}  // namespace
}  // namespace zorvanta::chart_test
