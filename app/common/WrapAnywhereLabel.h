#pragma once

#include <QLabel>

class QTextLayout;

namespace zorvanta {

/// A plain-text label that wraps at blanks where it can and anywhere else where it must, so a
/// long run without blanks (thousands of digits typed into a field) never runs past its width.
/// Its text stays exactly what was given: screen readers and copies read it unchanged.
class WrapAnywhereLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrapAnywhereLabel(const QString& text, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Lays the text out in lines of at most `width` pixels; returns the height it takes.
    qreal LayOut(QTextLayout& layout, int width) const;
};

}  // namespace zorvanta
