#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace zorvanta {

/// Centres a top-level window, frame included, in the primary screen's work area on its first
/// showing. Some window managers add the frame only after the first show, and may place the
/// window by its client area while the frame is on its way: until the window has been seen
/// centred with its real frame, every such misplacement is corrected (a few times at most, so
/// a window manager that places windows itself is never fought). After that the window stays
/// wherever the user puts it. It watches the window's own events, so the window only makes it.
class WindowPlacement : public QObject {
public:
    /// Watches `window`, which owns it.
    explicit WindowPlacement(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Shown();
    /// From moves and paints: the frame arrives with neither reported.
    void CheckFrame();
    /// Where the frame belongs: its outer size centred in the work area; empty without a screen.
    QRect CentredFrame() const;

    QWidget& window_;
    bool placed_ = false;
    bool settled_ = false;   ///< seen centred with the window manager's real frame
    int corrections_ = 0;    ///< misplacements corrected after the first placement
    QRect lastCorrected_;    ///< the frame geometry the last correction answered
};

/// Shows a window that is shown and hidden rather than closed for good, or brings it to the
/// front (restored if minimised) when it is already shown.
void ShowInFront(QWidget& window);

}  // namespace zorvanta
