#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace zorvanta {

/// Sets up a window that stands beside the main one and is shown and hidden, never closed for
/// good (the information window, the lane closure check): its name, caption and icon, the
/// program's dark background with white text, centred on its first showing, Escape hiding it,
/// seen as a window by screen readers, and never keeping the program running on its own.
void SetUpSideWindow(QWidget& window, const QString& name, const QString& caption, const QColor& background);

}  // namespace zorvanta
