#include "ErrorReport.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

#include "WrapAnywhereLabel.h"

namespace zorvanta {

namespace {

// The critical box, never larger than the work area: Qt's box may take the whole screen width,
// its frame then reaching past the edges, and grows as tall as its text.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(QWidget* parent, const QString& text)
        : QMessageBox(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, parent)
    {
        // The message quotes what the user typed; "<b>" in a field must stay visible as typed.
        setTextFormat(Qt::PlainText);
        setText(text);
        // Qt's label wraps only at blanks, so a long run of typed characters would make the box
        // as wide as the run: a label that also wraps anywhere shows the same text in its place.
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            if (auto* qtLabel = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                const int index = grid->indexOf(qtLabel);
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                text_ = new WrapAnywhereLabel(text, this);
                text_->setObjectName(QStringLiteral("Error_text_LAB"));
                text_->setAlignment(qtLabel->alignment());
                text_->setContentsMargins(qtLabel->contentsMargins());
                grid->removeWidget(qtLabel);
                qtLabel->hide();
                grid->addWidget(text_, row, column, rowSpan, columnSpan);
            }
        }
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box for its text
        FitIntoWorkArea();
    }

    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        // Qt's box sizes itself anew on a layout request; the fitted size stands.
        if (event->type() == QEvent::LayoutRequest && fitted_.isValid() && size() != fitted_)
            setFixedSize(fitted_);
        return handled;
    }

private:
    // Narrower than the work area, and when the wrapped text is still too tall, the text scrolls
    // inside the box so that OK stays on the screen.
    void FitIntoWorkArea()
    {
        const QScreen* shown = screen();
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (shown == nullptr || grid == nullptr)
            return;
        const QRect area = shown->availableGeometry();
        const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
        // A frame not known yet still gets room, as much as a usual window frame takes.
        const QSize frameSize(std::max(frame.left() + frame.right(), 2 * kAssumedFrameSide),
                              std::max(frame.top() + frame.bottom(), 4 * kAssumedFrameSide));
        const QSize largest = area.size() - frameSize;
        if (width() <= largest.width() && height() <= largest.height())
            return;
        const int boxWidth = std::min(width(), largest.width());
        int boxHeight = grid->totalHeightForWidth(boxWidth);
        if (boxHeight > largest.height()) {
            ScrollText(*grid);
            boxHeight = largest.height();
        }
        fitted_ = QSize(boxWidth, boxHeight);
        setFixedSize(fitted_);
        move(area.left() + (area.width() - boxWidth - frameSize.width()) / 2,
             area.top() + (area.height() - boxHeight - frameSize.height()) / 2);
    }

    void ScrollText(QGridLayout& grid)
    {
        QLabel* label = text_;
        const int index = label != nullptr ? grid.indexOf(label) : -1;
        if (index < 0)
            return;
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid.getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        grid.removeWidget(label);
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("Error_text_scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        scroll->setWidget(label);
        grid.addWidget(scroll, row, column, rowSpan, columnSpan);
        scroll->show();
    }

    static constexpr int kAssumedFrameSide = 8;
    QSize fitted_;  ///< invalid while Qt's own size fits
    WrapAnywhereLabel* text_ = nullptr;
};

}  // namespace

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& text)
{
    ErrorBox box(parent, text);
    box.exec();
}

QWidget* WindowOfTheAct(QWidget* fallback)
{
    QWidget* active = QApplication::activeWindow();
    return active != nullptr && active->isVisible() ? active : fallback;
}

}  // namespace zorvanta
