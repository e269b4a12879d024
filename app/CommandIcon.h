#pragma once

#include <QAbstractButton>
#include <QImage>

#include "IconArtwork.h"
#include "InnerGlow.h"

namespace zorvanta {

/// A 42 x 42 clickable picture with a hand cursor and a gold inner glow while the pointer is over
/// it: a button, so a left click, click() and a screen reader's press all emit clicked().
class CommandIcon : public QAbstractButton {
    Q_OBJECT

public:
    explicit CommandIcon(IconPicture picture, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// A double click counts once: its second press arms no click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void RenderFor(qreal devicePixelRatio);

    IconPicture picture_;
    qreal renderedRatio_ = 0.0;
    QImage image_;
    QImage glowImage_;
};

}  // namespace zorvanta
