// The pieces of a running shift frame's outline as the window system holds them.
#pragma once

#include <QGuiApplication>
#include <QWindow>

/// The shown border window named "Left", "Right", "Top" or "Bottom"; null while no outline shows.
inline QWindow* OutlineBorder(const char* name) {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->objectName() == QLatin1StringView(name) && w->isVisible()) return w;
    }
    return nullptr;
}
