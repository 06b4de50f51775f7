// The 33 words of the widget record that follow the name: state, flags, geometry, sizes, background,
// propagation, cursor, drops, activation, focus.
#pragma once

#include <Ondrel/ondrel_forward.h>

#include <QRect>

class QWidget;

struct t_WidgetFields {
    enum : int { WordCount = 33 };
    enum : int { StateDisabled = 0x2, StateVisible = 0x4, StateMouseTracking = 0x20, StateAutoMask = 0x1000 };
    enum : int { WindowMinimized = 0x200, WindowMaximized = 0x400 };

    int words[WordCount] = {};

    /// The words as the widget shows them now.
    static t_WidgetFields Capture(const QWidget* widget);
    long Write(s_ObjectStream* stream) const;
    long Read(s_ObjectStream* stream);

    int State() const { return words[0]; }
    int WindowState() const { return words[1]; }
    int Flags() const { return words[2]; }
    QRect Geometry() const { return RectAt(7); }
    QRect NormalGeometry() const { return RectAt(11); }
    QPoint Position() const { return Geometry().topLeft(); }
    bool Visible() const { return State() & StateVisible; }
    void SetVisible(bool visible);

    /// Name-independent parts applied in load order: geometry and sizes first, then background,
    /// cursor, drops, tracking, enabled state and focus policy. Never activates a window or moves focus.
    void ApplyGeometry(QWidget* widget) const;
    void ApplyBehaviour(QWidget* widget) const;

private:
    QRect RectAt(int index) const;
    void ApplyBackground(QWidget* widget) const;
    void ApplyCursor(QWidget* widget) const;
};
