/*
 * The client area of a shuttle window. Spacing sets both the inset of the hosted child widget and
 * the width of the ring drawn around it. DrawSelf fills that ring from the outside in: at most one
 * outer bevel line, at most one inner bevel line, and the background colour for what remains.
 */
#include <VornType/s_qtshuttleclient.h>

#include <Ondrel/metatype_macros.h>
#include <VornType/shuttlewnd.h>

#include <QPainter>

#include <algorithm>

ONDREL_DEFINE_METATYPE(VornTypes, s_QtShuttleClient, s_QtShuttleControl)

s_QtShuttleClient::~s_QtShuttleClient() = default;

void s_QtShuttleClient::SetSpacing(int spacing) {
    spacing = std::max(spacing, 0);
    if (spacing == i_spacing) return;
    i_spacing = spacing;
    UpdateClientRect();
    Update();
}

void s_QtShuttleClient::SetInnerBevel(int bevel) {
    if (bevel < 0 || bevel > 2 || bevel == i_innerBevel) return;
    i_innerBevel = bevel;
    Update();
}

void s_QtShuttleClient::SetOuterBevel(int bevel) {
    if (bevel < 0 || bevel > 2 || bevel == i_outerBevel) return;
    i_outerBevel = bevel;
    Update();
}

void s_QtShuttleClient::UpdateClientRect() {
    if (!Window() || !Window()->ChildWidget()) return;
    // For example, a rect from 0 to 99 with spacing 2 gives the child 2 to 97 on each axis.
    Window()->ChildWidget()->setGeometry(Rect().adjusted(i_spacing, i_spacing, -i_spacing, -i_spacing));
}

int s_QtShuttleClient::MinWidth() {
    return 0;
}

int s_QtShuttleClient::MaxWidth() {
    return 0x10000;
}

int s_QtShuttleClient::MinHeight() {
    return 0;
}

int s_QtShuttleClient::MaxHeight() {
    return 0x10000;
}

void s_QtShuttleClient::DrawSelf(QPainter* painter, void*) {
    if (!Window() || !painter) return;
    // Each bevel uses one pixel of the spacing. With spacing 1 and an outer bevel, f becomes 0, so
    // no inner bevel and no fill are drawn.
    int f = i_spacing;
    QRect r = Rect();
    const QRect inner = r.adjusted(f, f, -f, -f);
    if (f > 0 && i_outerBevel) {
        Draw3DRect(painter, r, Role(QPalette::Light), Role(QPalette::Shadow), i_outerBevel == 1);
        r.adjust(1, 1, -1, -1);
        --f;
    }
    QRect ringInner = inner;
    if (f > 0 && i_innerBevel) {
        // The inner bevel lies one pixel outside the child's rect, so it never paints under the
        // child.
        ringInner = inner.adjusted(-1, -1, 1, 1);
        Draw3DRect(painter, ringInner, Role(QPalette::Light), Role(QPalette::Shadow), i_innerBevel == 1);
        --f;
    }
    if (f > 0) DrawRectFrame(painter, r, ringInner, BackgroundColor());
    // The child area itself is filled only when no child widget covers it.
    if (!Window()->ChildWidget()) painter->fillRect(inner, BackgroundColor());
}
