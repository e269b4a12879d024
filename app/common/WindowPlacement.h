#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

namespace zorvanta {

/// Where a window's frame goes on its first showing, from its outer size and the smallest outer
/// size it may take; an empty rectangle leaves it where it is.
using FramePlacer = std::function<QRect(QSize outer, QSize minimumOuter)>;

/// Answers the window manager's reports of where a placed window's frame landed: each distinct
/// misplacement is corrected once, a few at most, so a frame that arrives in steps is put right
/// and a window manager that places windows itself is never fought. Once the frame is seen where
/// it belongs, nothing more is corrected.
class FrameCorrections {
public:
    /// Where to move the frame after a report that it is at `actual`; nothing when it is in place,
    /// or the report repeats one already answered, or the corrections are used up.
    std::optional<QRect> Answer(const QRect& wanted, const QRect& actual);
    /// True once the frame has been seen where it belongs.
    bool Settled() const { return settled_; }

private:
    bool settled_ = false;
    int corrections_ = 0;
    QRect lastCorrected_;  ///< the frame geometry the last correction answered
};

/// Places a top-level window, frame included, on its first showing: centred in the primary
/// screen's work area, or where a placer says. Some window managers add the frame only after the
/// first show, and may place the window by its client area while the frame is on its way: until
/// the window has been seen in place with its real frame, every such misplacement is corrected (a
/// few times at most, so a window manager that places windows itself is never fought). After that
/// the window stays wherever the user puts it. It watches the window's own events, so the window
/// only makes it.
class WindowPlacement : public QObject {
    Q_OBJECT

public:
    /// Watches `window`, which owns it; centres it.
    explicit WindowPlacement(QWidget& window);

    /// Places the window by `placer` instead of centring it, if it has not been shown yet.
    void SetPlacer(FramePlacer placer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Shown();
    /// From moves and paints: the frame arrives with neither reported.
    void CheckFrame();
    /// Where the frame belongs; empty without a screen.
    QRect WantedFrame() const;
    /// Moves (and, where the placer narrows it, resizes) the window so its frame is `frame`.
    void PlaceFrame(const QRect& frame);

    QWidget& window_;
    FramePlacer placer_;
    QSize preferredSize_;    ///< the client size asked for at the first showing
    bool placed_ = false;
    FrameCorrections corrections_;  ///< of misplacements after the first placement
};

/// The frame of a window shown beside another one, `anchor` (both frames, in screen pixels):
/// to the anchor's right, else to its left, where the work area has room for the whole window,
/// level with the anchor's top where the height allows. Else over the anchor, covering as little
/// of it as it can: clear of `keepInView` (what of the anchor must stay in sight), on its roomier
/// side, at the work area's far edge there, narrowed to the room but not below `minimumOuter`,
/// and below the anchor's title bar (`anchorTitleBar` pixels high), whose buttons stay within
/// reach, lowered as far as its minimum height allows. Always inside the work area as far as the
/// size allows.
QRect BesideFrame(const QRect& anchor, const QRect& keepInView, int anchorTitleBar, QSize outer, QSize minimumOuter,
                  const QRect& workArea);

/// Places `window` beside `anchor` (BesideFrame) on its first showing instead of centring it;
/// `keepInView` gives, in screen pixels, the part of the anchor it must not cover if it can help
/// it. The window was set up as a side window (SetUpSideWindow).
void PlaceBeside(QWidget& window, const QWidget& anchor, std::function<QRect()> keepInView);

/// Shows a window that is shown and hidden rather than closed for good, or brings it to the
/// front (restored if minimised) when it is already shown.
void ShowInFront(QWidget& window);

/// Shows a hidden window without taking the keyboard from the window the user is working in;
/// a window already shown is left as it is.
void ShowWithoutFocus(QWidget& window);

}  // namespace zorvanta
