#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

namespace zorvanta {

/// Sets up a window that stands beside the main one and is shown and hidden, never closed for
/// good (the information window, the lane closure check, the scenarios): its name, caption and icon, the
/// program's dark background with white text, centred on its first showing, Escape hiding it,
/// seen as a window by screen readers, and never keeping the program running on its own.
void SetUpSideWindow(QWidget& window, const QString& name, const QString& caption, const QColor& background);

/// A command button of such a window: named, never the default button Enter presses, with
/// its description as tooltip and for screen readers.
QPushButton* CommandButton(const QString& name, const QString& text, const QString& description);

}  // namespace zorvanta
