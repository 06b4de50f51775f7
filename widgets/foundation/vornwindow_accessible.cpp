// The accessible interface of a window: the one Qt gives every plain widget. Named for the window's
// own class, it is found at the first step; otherwise Qt first asks every factory and plugin about
// "VornWindow" in vain before it reaches "QWidget", each time a window is shown.
#include "vornwindow_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>
#include <QWidget>

#if QT_CONFIG(accessibility)
namespace {

QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType() || className != QLatin1StringView("VornWindow")) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object));
}

} // namespace

void VornWindow_InstallAccessible() {
    QAccessible::installFactory(&WindowAccessible);
}

void VornWindow_RemoveAccessible() {
    QAccessible::removeFactory(&WindowAccessible);
}
#else
void VornWindow_InstallAccessible() {}
void VornWindow_RemoveAccessible() {}
#endif
