#include "WrapAnywhereLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace zorvanta {

namespace {

// The width the label asks for when its text is longer: about the width of Qt's message texts.
constexpr int kPreferredWidth = 420;

}  // namespace

WrapAnywhereLabel::WrapAnywhereLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

qreal WrapAnywhereLabel::LayOut(QTextLayout& layout, int width) const
{
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    layout.beginLayout();
    qreal height = 0.0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0.0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

bool WrapAnywhereLabel::hasHeightForWidth() const
{
    return true;
}

int WrapAnywhereLabel::heightForWidth(int width) const
{
    QTextLayout layout(text());
    return static_cast<int>(std::ceil(LayOut(layout, width)));
}

QSize WrapAnywhereLabel::sizeHint() const
{
    // As wide as the text on one line, up to the preferred width; as tall as it then wraps.
    const int natural = fontMetrics().horizontalAdvance(text()) + 1;
    const int width = std::min(natural, kPreferredWidth);
    return {width, heightForWidth(width)};
}

QSize WrapAnywhereLabel::minimumSizeHint() const
{
    return sizeHint();
}

void WrapAnywhereLabel::paintEvent(QPaintEvent*)
{
    QTextLayout layout(text());
    LayOut(layout, contentsRect().width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, contentsRect().topLeft());
}

}  // namespace zorvanta
