#pragma once

#include <QPen>

#include <cstdint>

#include "ChartContents.h"

namespace zorvanta {

/// The pen a line series is drawn with: its colour [ARGB], width [pixels] and dash.
QPen LinePen(std::uint32_t color, int width, LineDash dash);

}  // namespace zorvanta
