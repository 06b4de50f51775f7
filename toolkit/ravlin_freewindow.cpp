#include "ravlin_freewindow_p.h"

#include <VornType/vornwindow.h>

#include <QCoreApplication>
#include <QPointer>

void RavlinFreeWindowLater(VornWindow* window) {
    if (!window)
        return;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        window->Free();
        return;
    }
    window->hide();
    QPointer<VornWindow> guard(window);
    // Freed by its parent meanwhile, the guard is empty and nothing happens.
    QMetaObject::invokeMethod(
        application, [guard] { if (guard && !guard->Destroying()) guard->Free(); }, Qt::QueuedConnection);
}
