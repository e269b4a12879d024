#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace zorvanta {

namespace {

// Enough for a frame that arrives in steps; few enough never to fight a window manager.
constexpr int kMaximumCorrections = 3;

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window) : QObject(&window), window_(window)
{
    window_.installEventFilter(this);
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
    const QRect frame = CentredFrame();
    if (!frame.isEmpty())
        window_.move(frame.topLeft());
}

void WindowPlacement::CheckFrame()
{
    const QWindow* handle = window_.windowHandle();
    if (!placed_ || settled_ || handle == nullptr || handle->frameMargins().isNull())
        return;
    const QRect wanted = CentredFrame();
    const QRect actual = window_.frameGeometry();
    if (wanted.isEmpty() || actual == wanted) {
        settled_ = true;
        return;
    }
    // Several events report one misplacement: answer each distinct one once.
    if (actual == lastCorrected_ || corrections_ >= kMaximumCorrections)
        return;
    ++corrections_;
    lastCorrected_ = actual;
    // With the frame known, the client area is placed itself: a position given for the frame
    // is taken by some window managers for the client's while they are still framing it.
    const QMargins frame = window_.windowHandle()->frameMargins();
    window_.setGeometry(QRect(wanted.topLeft() + QPoint(frame.left(), frame.top()), window_.size()));
}

QRect WindowPlacement::CentredFrame() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    // A frame not known yet (before the window manager has decorated the window) counts as none.
    const QWindow* handle = window_.windowHandle();
    const QSize outer = window_.size().grownBy(handle != nullptr ? handle->frameMargins() : QMargins());
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, screen->availableGeometry());
}

void ShowInFront(QWidget& window)
{
    if (window.isMinimized())
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace zorvanta
