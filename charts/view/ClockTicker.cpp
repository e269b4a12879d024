#include "ClockTicker.h"

#include <algorithm>
#include <cmath>

#include "TickText.h"

namespace zorvanta {

namespace {

constexpr int kMostTicks = 7;

}  // namespace

double ClockTicker::getTickStep(const QCPRange& range)
{
    // As many as fit: each label with a gap of its own height to the next.
    int most = kMostTicks;
    if (axis_ != nullptr && axis_->axisRect() != nullptr) {
        const QFontMetrics metrics(axis_->tickLabelFont());
        const int room =
            metrics.horizontalAdvance(week_ ? QStringLiteral("Wed 00:00") : QStringLiteral("00:00")) + metrics.height();
        most = std::clamp(axis_->axisRect()->width() / std::max(room, 1), 1, kMostTicks);
    }
    return ClockTickStep(range.size(), most);
}

QVector<double> ClockTicker::createTickVector(double tickStep, const QCPRange& range)
{
    // On whole multiples of the step from midnight of the first day.
    step_ = tickStep;
    QVector<double> ticks;
    for (double tick = std::ceil(range.lower / tickStep) * tickStep; tick <= range.upper; tick += tickStep)
        ticks.push_back(tick);
    return ticks;
}

QString ClockTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return QString::fromStdString(ClockTickText(tick, step_, week_));
}

}  // namespace zorvanta
