#pragma once

#include <qcustomplot.h>

namespace zorvanta {

/// Ticks of an axis of hours from midnight of the first day, as clock times ("22:00",
/// "00:00" past midnight), as many as the axis has room for at any zoom (ClockTickStep,
/// ClockTickText); on a week with the day's name ("Tue 06:00").
class ClockTicker : public QCPAxisTicker {
public:
    ClockTicker(const QCPAxis* axis, bool week) : axis_(axis), week_(week) {}

protected:
    double getTickStep(const QCPRange& range) override;
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    const QCPAxis* axis_;
    bool week_;
    double step_ = 1.0;
};

}  // namespace zorvanta
