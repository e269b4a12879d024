#include "AccessibleInterfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace zorvanta {

namespace {

QAccessibleInterface* ProgramInterface(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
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
