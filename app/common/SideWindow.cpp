#include "SideWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "AccessibleInterfaces.h"
#include "AppIcon.h"
#include "WindowPlacement.h"

namespace zorvanta {

void SetUpSideWindow(QWidget& window, const QString& name, const QString& caption, const QColor& background)
{
    InstallAccessibleInterfaces();
    // Centred on the first showing only: afterwards it reopens where the user left it.
    new WindowPlacement(window);
    window.setObjectName(name);
    window.setWindowTitle(caption);
    window.setWindowIcon(ApplicationIcon());
    // Closing the main window must end the program even while this window is open.
    window.setAttribute(Qt::WA_QuitOnClose, false);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(colours);
    window.setAutoFillBackground(true);

    auto* hide = new QAction(&window);
    hide->setObjectName(QStringLiteral("Annulla_ACT"));
    hide->setShortcut(QKeySequence(Qt::Key_Escape));
    hide->setShortcutContext(Qt::WindowShortcut);
    window.addAction(hide);
    QObject::connect(hide, &QAction::triggered, &window, &QWidget::close);
}

QPushButton* CommandButton(const QString& name, const QString& text, const QString& description)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setToolTip(description);
    button->setAccessibleDescription(description);
    return button;
}

}  // namespace zorvanta
