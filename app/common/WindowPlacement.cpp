#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace zorvanta {

namespace {

// Enough for a frame that arrives in steps; few enough never to fight a window manager.
constexpr int kMaximumCorrections = 3;

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window) : QObject(&window), window_(window)
{
    window_.installEventFilter(this);
}

void WindowPlacement::SetPlacer(FramePlacer placer)
{
    if (!placed_)
        placer_ = std::move(placer);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show: Shown(); break;
        case QEvent::Move:
        case QEvent::Paint: CheckFrame(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::Shown()
{
    if (placed_)
        return;
    placed_ = true;
    preferredSize_ = window_.size();
    const QRect frame = WantedFrame();
    if (!frame.isEmpty())
        PlaceFrame(frame);
}

void WindowPlacement::CheckFrame()
{
    const QWindow* handle = window_.windowHandle();
    if (!placed_ || corrections_.Settled() || handle == nullptr || handle->frameMargins().isNull())
        return;
    if (const std::optional<QRect> frame = corrections_.Answer(WantedFrame(), window_.frameGeometry()))
        PlaceFrame(*frame);
}

std::optional<QRect> FrameCorrections::Answer(const QRect& wanted, const QRect& actual)
{
    if (settled_)
        return std::nullopt;
    if (wanted.isEmpty() || actual == wanted) {
        settled_ = true;
        return std::nullopt;
    }
    // Several events report one misplacement: answer each distinct one once.
    if (actual == lastCorrected_ || corrections_ >= kMaximumCorrections)
        return std::nullopt;
    ++corrections_;
    lastCorrected_ = actual;
    return wanted;
}

QRect WindowPlacement::WantedFrame() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    // A frame not known yet (before the window manager has decorated the window) counts as none.
    const QWindow* handle = window_.windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    if (placer_) {
        // From the size first asked for, so a window the placer narrowed is placed the same way again.
        const QSize minimum = window_.minimumSize().expandedTo(window_.minimumSizeHint());
        const QRect placed = placer_(preferredSize_.grownBy(frame), minimum.grownBy(frame));
        if (!placed.isEmpty())
            return placed;
    }
    const QSize outer = window_.size().grownBy(frame);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, screen->availableGeometry());
}

void WindowPlacement::PlaceFrame(const QRect& wanted)
{
    // With the frame known, the client area is placed itself: a position given for the frame
    // is taken by some window managers for the client's while they are still framing it.
    const QWindow* handle = window_.windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    window_.setGeometry(QRect(wanted.topLeft() + QPoint(frame.left(), frame.top()), wanted.size().shrunkBy(frame)));
}

QRect BesideFrame(const QRect& anchor, const QRect& keepInView, int anchorTitleBar, QSize outer, QSize minimumOuter,
                  const QRect& workArea)
{
    const QSize size = outer.boundedTo(workArea.size()).expandedTo(minimumOuter);
    const auto levelTop = [&](int height) {
        return std::max(workArea.top(), std::min(anchor.top(), workArea.bottom() + 1 - height));
    };
    if (anchor.right() + size.width() <= workArea.right())
        return {QPoint(anchor.right() + 1, levelTop(size.height())), size};
    if (anchor.left() - size.width() >= workArea.left())
        return {QPoint(anchor.left() - size.width(), levelTop(size.height())), size};

    // No room beside it: over it, on the roomier side of what must stay in sight, at the far edge
    // of the work area there, so it covers as little of the anchor as it can.
    const int roomRight = workArea.right() - keepInView.right();
    const int roomLeft = keepInView.left() - workArea.left();
    const int width = std::clamp(std::max(roomRight, roomLeft), minimumOuter.width(), size.width());
    const int left = roomRight >= roomLeft ? std::max(workArea.right() + 1 - width, workArea.left()) : workArea.left();
    // Below the anchor's title bar, shorter if need be, down to its minimum height.
    const int belowTitle = std::max(anchor.top() + anchorTitleBar, workArea.top());
    const int height = std::max(std::min(size.height(), workArea.bottom() + 1 - belowTitle), minimumOuter.height());
    const int top = std::max(std::min(std::max(levelTop(height), belowTitle), workArea.bottom() + 1 - height), workArea.top());
    return {QPoint(left, top), QSize(width, height)};
}

void PlaceBeside(QWidget& window, const QWidget& anchor, std::function<QRect()> keepInView)
{
    auto* placement = window.findChild<WindowPlacement*>(QString(), Qt::FindDirectChildrenOnly);
    if (placement == nullptr)
        return;
    placement->SetPlacer([anchor = QPointer<const QWidget>(&anchor), keepInView = std::move(keepInView)](
                             QSize outer, QSize minimumOuter) -> QRect {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (anchor == nullptr || !anchor->isVisible() || screen == nullptr)
            return {};
        const int titleBar = anchor->geometry().top() - anchor->frameGeometry().top();
        return BesideFrame(anchor->frameGeometry(), keepInView(), titleBar, outer, minimumOuter,
                           screen->availableGeometry());
    });
}

void ShowInFront(QWidget& window)
{
    if (window.isMinimized())
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

void ShowWithoutFocus(QWidget& window)
{
    if (window.isVisible())
        return;
    // Asked for at this showing only: later ones through ShowInFront take the keyboard.
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.show();
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
}

}  // namespace zorvanta
