/*
 * Makes a top-level RavlinFrame window the widget of a visual object and handles what belongs to a
 * frame: title, footer, size limits, closing, string lists and the placement of its subwindows. A
 * close request goes through OnClose, where a done procedure or DefaultDone chooses to hide the
 * frame or end it from the event loop, and the window itself always declines to close. Geometry
 * changes set an inner rect that leaves out the footer, LayoutItems places automatic subwindows
 * one after another in it, and Fit sizes the frame around its subwindows. Attributes go to the
 * visual base first, then to the frame's own and string setters.
 */
#include <Ravlin/xvo_frame.h>

#include "ravlin_core_p.h"
#include "ravlin_diag_p.h"
#include "ravlin_freewindow_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlinframe.h>
#include <Ravlin/xvo_font.h>
#include <VornType/vorntypes_string.h>

#include <QCoreApplication>

#include <algorithm>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Frame, xvo_Visual)

namespace {

std::intptr_t Word(const void* pointer) {
    return reinterpret_cast<std::intptr_t>(pointer);
}

// Ends the frame from the event loop: the close request is still being handled by its window.
void FreeFrameLater(xvo_Frame* frame) {
    // Without an application object there is no event loop to queue on, and the frame is not
    // ended.
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // The queued call checks the frame still lives when it runs, since it may have been freed
    // before delivery.
    QMetaObject::invokeMethod(
        application, [frame] { if (RavlinObject* live = RavlinObject::FromHandle(frame)) live->Free(); },
        Qt::QueuedConnection);
}

} // namespace

xvo_Frame::xvo_Frame() = default;
xvo_Frame::~xvo_Frame() = default;

void xvo_Frame::CreateWidget(RavlinObject* owner) {
    // The close hook captures this, which is why DestroyWidget clears it before the window is
    // freed.
    auto* frame = new RavlinFrame;
    frame->Create(nullptr);
    frame->onClose = [this](int& action) { OnClose(action); };
    i_window = frame;
    AttachWidget(frame, VornWindow::SMetaType_VornWindow(), FRAME);
    xvo_Visual::CreateWidget(owner);
    // The frame's own font, shared by everything below it that sets none; held by the reference alone,
    // so it goes with the frame.
    SetFont(xvo_Font::SMetaType_xvo_Font()->New(nullptr));
}

void xvo_Frame::DestroyWidget() {
    // Cleared first so a close request reaching the window after this point cannot call into this
    // object.
    if (i_window)
        i_window->onClose = nullptr;
    xvo_Visual::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    RavlinFreeWindowLater(i_window);
}

// Decision 1 hides the frame and 2 ends it: the main loop's frame is ended, any other frame is
// only hidden.
void xvo_Frame::DefaultDone(void* handle) {
    auto* frame = dynamic_cast<xvo_Frame*>(RavlinObject::FromHandle(handle));
    if (frame)
        frame->i_decision = frame == ravlinCore.mainLoopObject ? 2 : 1;
}

// The window keeps itself (action 0): hiding is done here, and ending the main frame frees the toolkit
// object, which ends the main loop and frees the window in turn.
void xvo_Frame::OnClose(int& action) {
    // With a done procedure the decision starts at 0, so the frame stays shown unless the
    // procedure calls DefaultDone on it.
    if (i_done) {
        i_decision = 0;
        i_done(this);
    } else {
        DefaultDone(this);
    }
    action = 0;
    if (!RavlinObject::FromHandle(this) || !Alive())
        return; // the done procedure destroyed the frame
    if (i_decision == 1)
        SetShown(false);
    else if (i_decision == 2)
        FreeFrameLater(this);
}

void xvo_Frame::ShowTitle() {
    // With the label hidden the caption is set to an empty string rather than left as it was.
    if (i_window)
        i_window->SetCaption(i_titleShown ? Label() : std::string());
}

void xvo_Frame::ShowFooter() {
    if (!i_window)
        return;
    i_window->SetFooter(i_footerShown, i_leftFooter, i_rightFooter);
    // The footer height changes the inner rect, so the rect is worked out again.
    Changed(XVC_Rect);
}

// The footer strip is not part of the area the children are laid out in.
void xvo_Frame::Changed(int code) {
    if (code == XVC_Label)
        ShowTitle();
    if (code == XVC_Rect) {
        // Example: a 400 by 300 frame with a 20-pixel footer gets inner rect 0, 0, 400, 280; a
        // footer taller than the frame gives height 0. Rect changes stop here and do not reach
        // xvo_Visual::Changed.
        const int footer = i_window ? i_window->FooterHeight() : 0;
        SetInnerRect(0, 0, GetRect().r_width, std::max(0, GetRect().r_height - footer));
        return;
    }
    xvo_Visual::Changed(code);
}

// A subwindow is a child whose Qt widget is parented directly to the frame's widget; a null child,
// or a widget without a parent, is not one.
bool xvo_Frame::IsSubwindow(const xvo_Visual* child) const {
    const QWidget* widget = child ? child->QtWidget() : nullptr;
    return widget && widget->parentWidget() && widget->parentWidget() == QtWidget();
}

void xvo_Frame::LayoutItems() {
    // The flag stops a second layout from starting while SetRect or ApplyGeometry on a subwindow
    // is under way.
    if (i_layingOut || !Alive())
        return;
    i_layingOut = true;
    const Rect inner = InnerRect();
    const xvo_Visual* previous = nullptr;
    for (RavlinObject* child = FirstChild(); child; child = child->NextSibling()) {
        auto* sub = dynamic_cast<xvo_Visual*>(child);
        if (!IsSubwindow(sub) || !sub->Alive())
            continue;
        const std::uint32_t flags = sub->GeometryFlags();
        if (flags & (XVG_XAuto | XVG_YAuto)) {
            const Rect& r = sub->GetRect();
            const Rect* before = previous ? &previous->GetRect() : nullptr;
            // Example: the first automatic subwindow goes to the inner top-left; a later one with
            // only XVG_YAuto keeps its x and goes below the previous subwindow, with only
            // XVG_XAuto it keeps its y and goes right of it, and with both it goes below at the
            // inner left edge.
            const int y = !(flags & XVG_YAuto) ? r.r_top : before ? before->r_top + before->r_height : inner.r_top;
            const int x = !(flags & XVG_XAuto)                ? r.r_left
                          : before && !(flags & XVG_YAuto) ? before->r_left + before->r_width
                                                           : inner.r_left;
            sub->SetRect(x, y, r.r_width, r.r_height);
            // A size extended to the edge depends on where the subwindow now starts.
            if (sub->WidthMode() == 2 || sub->HeightMode() == 2)
                sub->ApplyGeometry();
        }
        // previous follows every live subwindow, automatic or not, so a placed one comes after
        // whatever precedes it.
        previous = sub;
    }
    i_layingOut = false;
}

void xvo_Frame::SubwindowChanged(RavlinObject* owner) {
    if (auto* frame = dynamic_cast<xvo_Frame*>(owner))
        frame->LayoutItems();
}

// Only subwindows count: menus and other top-level windows owned by the frame lie elsewhere.
void xvo_Frame::Fit(int flags) {
    // Bit 4 fits every child first, subwindow or not; bits 1 and 2 choose whether width and height
    // are set.
    int right = 0;
    int bottom = 0;
    for (RavlinObject* child = FirstChild(); child; child = child->NextSibling()) {
        if (flags & 4)
            child->Fit(flags);
        auto* sub = dynamic_cast<xvo_Visual*>(child);
        if (!IsSubwindow(sub))
            continue;
        sub->SyncGeometry();
        const Rect& r = sub->GetRect();
        right = std::max(right, r.r_left + r.r_width);
        bottom = std::max(bottom, r.r_top + r.r_height);
    }
    const int footer = i_window ? i_window->FooterHeight() : 0;
    // Example: subwindows reaching right 300 and bottom 200 with a 20-pixel footer give width 300
    // plus the right margin and height 200 plus the bottom margin plus 20; with no subwindows
    // nothing is set.
    if ((flags & 1) && right >= 1)
        SetOneAttr(this, XV_WIDTH, right + RightMargin());
    if ((flags & 2) && bottom >= 1)
        SetOneAttr(this, XV_HEIGHT, bottom + BottomMargin() + footer);
}

bool xvo_Frame::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::SetAttr(attribute, cursor))
        return true;
    // Frame attributes are tried before the string ones.
    return SetFrameAttr(attribute, cursor) || SetStringsAttr(attribute, cursor);
}

bool xvo_Frame::SetFrameAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case FRAME_MAX_SIZE:
    case FRAME_MIN_SIZE: {
        const int width = cursor.NextInt();
        const int height = cursor.NextInt();
        // Both values are read even without a window, so the list stays aligned.
        if (i_window)
            attribute == FRAME_MAX_SIZE ? i_window->setMaximumSize(width, height)
                                        : i_window->setMinimumSize(width, height);
        return true;
    }
    case FRAME_LEFT_FOOTER:
    case FRAME_RIGHT_FOOTER: {
        const char* text = cursor.NextString();
        (attribute == FRAME_LEFT_FOOTER ? i_leftFooter : i_rightFooter) = text ? text : "";
        ShowFooter();
        return true;
    }
    case FRAME_SHOW_FOOTER: i_footerShown = cursor.NextBool(); ShowFooter(); return true;
    // The value is consumed and not kept; reading the attribute gives 1.
    case FRAME_ATTR_83080007: cursor.NextWord(); return true;
    case FRAME_SHOW_LABEL: i_titleShown = cursor.NextBool(); ShowTitle(); return true;
    case FRAME_SHOW_RESIZE_CORNER:
        i_resizeCorner = cursor.NextBool();
        if (i_window)
            i_window->SetBorderStyle(i_resizeCorner ? 1 : 2);
        return true;
    case FRAME_ICON: cursor.NextWord(); RavlinInfo("Frame property : 'FRAME_ICON' ignored.\n"); return true;
    case FRAME_CLOSED:
        // The bool is read only in the window branch, and the else consumes the word, so the
        // cursor moves on either way.
        if (i_window)
            i_window->SetWindowState(cursor.NextBool() ? 1 : 0);
        else
            cursor.NextWord();
        return true;
    case FRAME_ATTR_83080016: i_flag16 = cursor.NextBool(); return true;
    case FRAME_TOP_OBJECT: {
        RavlinObject* object = RavlinObject::FromHandle(cursor.NextHandle());
        // Passing the frame itself, or a handle that does not resolve, is ignored; otherwise the
        // object becomes this frame's child at 0, 0.
        if (object && object != this) {
            object->SetOwner(this);
            i_topObject = object;
            SetOneAttr(object, XV_X, 0);
            SetOneAttr(object, XV_Y, 0);
        }
        return true;
    }
    case FRAME_CMD_PUSHPIN_IN:
        cursor.NextWord();
        RavlinInfo("Frame property: 'FRAME_CMD_PUSHPIN_IN' ignored.\n");
        return true;
    // A null procedure makes closing fall back to DefaultDone.
    case FRAME_DONE_PROC: i_done = cursor.NextProc<xv_frame_done_proc>(); return true;
    default: return false;
    }
}

bool xvo_Frame::SetStringsAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (attribute == FRAME_STRING_ARRAY) {
        // The list is cleared even when the array is null, and null entries become empty strings;
        // example: count 3 with "a", null, "c" stores "a", "", "c".
        const int count = cursor.NextInt();
        auto* const* strings = static_cast<const char* const*>(cursor.NextPointer());
        i_strings.clear();
        for (int i = 0; strings && i < count; ++i)
            i_strings.emplace_back(strings[i] ? strings[i] : "");
        return true;
    }
    if (attribute != FRAME_STRINGS)
        return false;
    i_strings.clear();
    // Strings are read until a null one, which ends the list and is not stored.
    while (const char* text = cursor.NextString())
        i_strings.emplace_back(text);
    return true;
}

bool xvo_Frame::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::GetAttr(value, attribute, cursor))
        return true;
    return GetFrameAttr(value, attribute, cursor);
}

bool xvo_Frame::GetFrameAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case FRAME_LEFT_FOOTER: value = Word(i_leftFooter.c_str()); return true;
    case FRAME_RIGHT_FOOTER: value = Word(i_rightFooter.c_str()); return true;
    case FRAME_SHOW_FOOTER: value = i_footerShown; return true;
    case FRAME_ATTR_83080007: value = 1; return true;
    case FRAME_SHOW_LABEL: value = i_titleShown; return true;
    case FRAME_SHOW_RESIZE_CORNER: value = i_resizeCorner; return true;
    case FRAME_ICON: RavlinInfo("Frame property : 'FRAME_ICON' ignored.\n"); value = 0; return true;
    case FRAME_CLOSED: value = i_window && i_window->WindowState() == 1; return true;
    case FRAME_ATTR_83080016: value = i_flag16; return true;
    case FRAME_TOP_OBJECT: {
        // Only while it is still this frame's child: it may have gone or moved since.
        RavlinObject* top = RavlinObject::FromHandle(i_topObject);
        value = Word(top && top->Owner() == this ? top : nullptr);
        return true;
    }
    case FRAME_CMD_PUSHPIN_IN: value = 0; return true;
    case FRAME_STRING_COUNT: value = std::intptr_t(i_strings.size()); return true;
    case FRAME_STRING: {
        const int index = cursor.NextInt();
        // Out-of-range indexes, negative ones included, give 0; example: with two strings, index 2
        // gives 0.
        value = index >= 0 && std::size_t(index) < i_strings.size() ? Word(i_strings[index].c_str()) : 0;
        return true;
    }
    // DefaultDone is a static member function, so its address can be handed out as a plain word.
    case FRAME_DEFAULT_DONE_PROC: value = Word(reinterpret_cast<void*>(&DefaultDone)); return true;
    case FRAME_DONE_PROC: value = Word(reinterpret_cast<void*>(i_done)); return true;
    default: return false;
    }
}
