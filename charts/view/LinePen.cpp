/*
 * Builds the QPen for a line series: the ARGB colour read with its alpha, the pixel width, and the
 * dash mapped to Qt's pen style, solid otherwise.
 */
#include "LinePen.h"

#include <QColor>

namespace zorvanta {

namespace {

Qt::PenStyle PenStyle(LineDash dash)
{
    switch (dash) {
    case LineDash::Dash: return Qt::DashLine;
    case LineDash::Dot: return Qt::DotLine;
    case LineDash::DashDot: return Qt::DashDotLine;
    case LineDash::DashDotDot: return Qt::DashDotDotLine;
    case LineDash::Solid: break;
    }
    return Qt::SolidLine;
}

}  // namespace

QPen LinePen(std::uint32_t color, int width, LineDash dash)
{
    return QPen(QColor::fromRgba(color), width, PenStyle(dash));
}

}  // namespace zorvanta
