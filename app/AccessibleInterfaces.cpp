#include "AccessibleInterfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "CommandIcon.h"

namespace zorvanta {

namespace {

/// A command icon as a push button: pressing it through an assistive technology clicks it,
/// which triggers the same command as the mouse and the key.
class CommandIconAccessible : public QAccessibleWidget {
public:
    explicit CommandIconAccessible(CommandIcon* icon) : QAccessibleWidget(icon, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            static_cast<CommandIcon*>(widget())->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* ProgramInterface(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("zorvanta::CommandIcon"))
        return new CommandIconAccessible(static_cast<CommandIcon*>(widget));
    // The program's windows are plain widgets, which Qt would expose as a mere client area.
    if (widget->isWindow() && className.startsWith(QLatin1String("zorvanta::T")))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&ProgramInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace zorvanta
