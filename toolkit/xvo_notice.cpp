/*
 * Implements a notice: a bordered top-level window showing a message above a centred row of
 * buttons. Setting the message, adding a button, a font change or new margins each run
 * LayoutNotice, which measures the text and the visible buttons, sizes and places the window
 * through Place, and positions the buttons; Paint draws the text when the window sends its paint
 * message. A click goes through OnButtonEvent to ButtonClicked, which stores the button's value
 * and runs the notify procedure, then ends the modal loop or hides the notice. A modal notice
 * handles XV_SHOW itself by placing the window and showing it modally.
 */
#include <Ravlin/xvo_notice.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ondrel/s_eventlist.h>
#include <Ravlin/xvo_font.h>
#include <VornType/vornbutton.h>
#include <VornType/vorntypes_string.h>
#include <VornType/vornwindow_msg.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

#include <algorithm>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Notice, xvo_Visual)

namespace {

// These are the horizontal gap between neighbouring buttons and the vertical gap between the
// message and the button row.
constexpr int buttonGap = 5;
constexpr int rowGap = 10;
constexpr int noticeMargin = 5;
// With this flag, an ampersand underlines the next letter instead of printing; measuring and
// drawing use the same flags so their sizes agree.
constexpr int messageFlags = Qt::TextShowMnemonic;
constexpr int noticeBorderStyle = 2;
constexpr int noticeBorderItems = 1;

// One coordinate of the notice: the stored one when the window fits after it, before it when it fits
// there, else centred.
int PlaceCoordinate(int stored, int size, int screen) {
    // Worked example with screen 1000 and size 300: stored 600 leaves 400 and stays, while stored
    // 800 leaves only 200 and moves before itself to 500. With size 600, stored 500 fits neither
    // way and the window centres at 200. A stored value of -1 always centres.
    if (stored >= 0 && screen - stored >= size)
        return stored;
    if (stored >= 0 && stored >= size)
        return stored - size;
    return (screen - size) / 2;
}

} // namespace

xvo_Notice::xvo_Notice() = default;

xvo_Notice::~xvo_Notice() = default;

void xvo_Notice::CreateWidget(RavlinObject* owner) {
    // The window is made with a null parent; when New fails, no widget is attached, but the base
    // setup and margins still run.
    auto* window = static_cast<VornWindow*>(VornWindow::SMetaType_VornWindow()->New(nullptr));
    i_window = window;
    if (window) {
        window->SetBorderStyle(noticeBorderStyle);
        window->SetBorderItems(noticeBorderItems);
        window->SetCaption(QStringToString(QCoreApplication::applicationName()));
        AttachWidget(window, window->SMetaType(), NOTICE);
    }
    xvo_Visual::CreateWidget(owner);
    // Each of the four margins is set to noticeMargin through the attribute interface once the
    // base setup has run.
    for (const std::uint32_t margin : {XV_LEFT_MARGIN, XV_TOP_MARGIN, XV_RIGHT_MARGIN, XV_BOTTOM_MARGIN})
        SetOneAttr(this, margin, noticeMargin);
}

void xvo_Notice::DestroyWidget() {
    ReleaseOwnWindow(i_window);
}

bool xvo_Notice::WindowMessage(VornWindow* window, int code, void* data) {
    // The base handles the message first; painting is added only for this notice's own window with
    // a non-null painter, and the base's result is returned unchanged.
    const bool handled = xvo_Visual::WindowMessage(window, code, data);
    if (code == VWE_Paint && window == i_window && data)
        Paint(static_cast<QPainter*>(data));
    return handled;
}

void xvo_Notice::MarginsChanged() {
    xvo_Visual::MarginsChanged();
    LayoutNotice();
}

void xvo_Notice::Changed(int code) {
    xvo_Visual::Changed(code);
    if (code == XVC_Font)
        LayoutNotice();
}

QFont xvo_Notice::NoticeFont() const {
    xvo_Font* font = EffectiveFont();
    return font ? font->Font() : QApplication::font();
}

void xvo_Notice::SetMessage(const std::string& message) {
    if (message == i_message)
        return;
    i_message = message;
    LayoutNotice();
}

VornButton* xvo_Notice::Button(int value) const {
    if (!i_window)
        return nullptr;
    // Buttons are found by tag among the window's direct children; AddButton uses this to refuse a
    // second button with the same value.
    for (int index = 0; index < i_window->ChildCount(); ++index) {
        auto* button = qobject_cast<VornButton*>(i_window->Child(index));
        if (button && button->Tag() == value)
            return button;
    }
    return nullptr;
}

void xvo_Notice::AddButton(const char* label, int value) {
    // A dead notice, a missing window or a value already in use adds nothing, so the first label
    // given for a value wins.
    if (!Alive() || !i_window || Button(value))
        return;
    auto* button = static_cast<VornButton*>(VornButton::SMetaType_VornButton()->New(i_window.data()));
    if (!button)
        return;
    button->SetCaption(label ? label : "");
    button->SetTag(value);
    button->SetVisible(true);
    button->Events()->AddClassEvent(this, static_cast<t_ClassEvent>(&xvo_Notice::OnButtonEvent), VWE_MouseClick);
    LayoutNotice();
}

void xvo_Notice::OnButtonEvent(void* sender, int code, void*) {
    auto* button = static_cast<VornWindow*>(sender);
    if (code == VWE_MouseClick && button)
        ButtonClicked(button->Tag());
}

void xvo_Notice::ButtonClicked(int value) {
    // The value is stored before the notify procedure runs, so the procedure can read the status.
    // The FromHandle check then returns early if the procedure destroyed the notice.
    if (i_result)
        *i_result = value;
    if (i_notify)
        i_notify(this, value, nullptr);
    if (FromHandle(this) != this || !i_window)
        return;
    if (i_modal)
        i_window->SetModalResult(value);
    else
        SetShown(false);
}

void xvo_Notice::LayoutNotice() {
    if (!Alive() || !i_window)
        return;
    const QFontMetrics metrics(NoticeFont());
    const QRect text = metrics.boundingRect(QRect(), messageFlags, StringToQString(i_message));
    // An empty message counts as zero size, so only the button row is measured.
    const int tw = i_message.empty() ? 0 : text.width();
    const int th = i_message.empty() ? 0 : text.height();
    struct t_Sized {
        VornButton* button;
        int width, height;
    };
    std::vector<t_Sized> buttons;
    int bw = 0;
    int bh = 0;
    for (int index = 0; index < i_window->ChildCount(); ++index) {
        auto* button = qobject_cast<VornButton*>(i_window->Child(index));
        if (!button || !button->isVisibleTo(i_window))
            continue;
        int width = 0;
        int height = 0;
        button->GetOptimalSize(width, height);
        // A negative optimal size falls back to the button's current size.
        width = width < 0 ? button->width() : width;
        height = height < 0 ? button->height() : height;
        // The row width sums the widths plus one gap between neighbours, and the height takes the
        // tallest button; buttons 80 and 60 wide give 80+5+60=145.
        bw += (buttons.empty() ? 0 : buttonGap) + width;
        bh = std::max(bh, height);
        buttons.push_back({button, width, height});
    }
    const int contentWidth = std::max(bw, tw);
    // The row gap is added only when there are buttons.
    const int contentHeight = th + (buttons.empty() ? 0 : bh + rowGap);
    // The frame is the window's outer size less its client area, so Place receives an outer size.
    // A 200-wide message, a 145-wide row, margins of 5 and a frame of 4 give 200+5+5+4=214.
    const int frameWidth = i_window->width() - i_window->ClientWidth();
    const int frameHeight = i_window->height() - i_window->ClientHeight();
    Place(contentWidth + LeftMargin() + RightMargin() + frameWidth,
          contentHeight + TopMargin() + BottomMargin() + frameHeight);
    // A narrower row is centred under the message, and a wider row starts at the left margin; with
    // the numbers above, x = 5+(200-145)/2 = 32.
    int x = LeftMargin() + (tw > bw ? (tw - bw) / 2 : 0);
    const int y = TopMargin() + th + rowGap;
    for (const t_Sized& sized : buttons) {
        sized.button->SetRect(QRect(x, y, sized.width, sized.height));
        x += sized.width + buttonGap;
    }
    i_window->update();
}

void xvo_Notice::Place(int width, int height) {
    const QRect desktop = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    // A width or height below 1 keeps the current size, so XV_SHOW and NOTICE_FOCUS_XY can pass 0
    // to re-place without resizing.
    const int w = width < 1 ? GetRect().r_width : width;
    const int h = height < 1 ? GetRect().r_height : height;
    SetRect(PlaceCoordinate(i_x, w, desktop.width()), PlaceCoordinate(i_y, h, desktop.height()), w, h);
}

void xvo_Notice::Paint(QPainter* painter) {
    painter->save();
    painter->setFont(NoticeFont());
    painter->setPen(i_window->TextColor().isValid() ? i_window->TextColor() : QColor(Qt::black));
    const QString message = StringToQString(i_message);
    const QRect text = painter->fontMetrics().boundingRect(QRect(), messageFlags, message);
    // The text is centred in the client area between the margins, with the +1 rounding odd
    // leftovers up; a message too wide for the space starts at the left margin.
    const int free = (i_window->ClientWidth() - LeftMargin() - RightMargin() - text.width() + 1) / 2;
    const int x = LeftMargin() + std::max(free, 0);
    painter->drawText(QRect(x, TopMargin(), text.width(), text.height()), messageFlags, message);
    painter->restore();
}

bool xvo_Notice::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    // A modal notice runs its own loop when shown; the visible base only handles modeless ones.
    if (attribute == XV_SHOW && i_modal) {
        // The flag is read before the window check, so the cursor moves past it even without a
        // window.
        const bool show = cursor.NextBool();
        if (!i_window)
            return true;
        if (show) {
            // Place(0, 0) keeps the size and applies the stored position before the window is
            // shown modally.
            Place(0, 0);
            i_window->ShowModal();
        } else {
            i_window->SetVisible(false);
        }
        return true;
    }
    return xvo_Visual::SetAttr(attribute, cursor) || SetMessageAttr(attribute, cursor) ||
           SetNoticeAttr(attribute, cursor);
}

bool xvo_Notice::SetMessageAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case NOTICE_MESSAGE: {
        const char* message = cursor.NextString();
        SetMessage(message ? message : "");
        return true;
    }
    case NOTICE_MESSAGE_STRINGS: {
        std::string message;
        // Lines are read until a null string ends the list, each with a newline put before it;
        // i_message is assigned directly, so the layout runs even for unchanged text.
        for (const char* line = cursor.NextString(); line; line = cursor.NextString())
            message += std::string("\n") + line;
        i_message = message;
        LayoutNotice();
        return true;
    }
    case NOTICE_MESSAGE_STRINGS_ARRAY_PTR: {
        std::string message;
        // The array ends at a null entry, and a null array gives an empty message.
        for (auto* lines = static_cast<const char* const*>(cursor.NextPointer()); lines && *lines; ++lines)
            message += std::string("\n") + *lines;
        i_message = message;
        LayoutNotice();
        return true;
    }
    default: return false;
    }
}

bool xvo_Notice::SetNoticeAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case NOTICE_LOCK_SCREEN: i_modal = cursor.NextBool(); return true;
    case NOTICE_ATTR_830A0002:
    case NOTICE_ATTR_830A0009:
        // The value is consumed so that the cursor stays in step for the next attribute.
        cursor.NextWord();
        RavlinInfo("Notice property: %d ignored.\n", int(attribute));
        return true;
    case NOTICE_BUTTON: {
        // The label is read in its own statement because the cursor reads must follow the
        // attribute's order, and the evaluation order of arguments within one call is unspecified.
        const char* label = cursor.NextString();
        AddButton(label, cursor.NextInt());
        return true;
    }
    // The no and yes buttons take the fixed values 0 and 1.
    case NOTICE_BUTTON_NO: AddButton(cursor.NextString(), 0); return true;
    case NOTICE_BUTTON_YES: AddButton(cursor.NextString(), 1); return true;
    case NOTICE_EVENT_PROC: i_notify = cursor.NextProc<xv_notice_proc>(); return true;
    case NOTICE_FOCUS_XY: {
        // Coordinates below -1 are clamped to -1, which PlaceCoordinate treats as unset and
        // centres.
        const int x = std::max(cursor.NextInt(), -1);
        const int y = std::max(cursor.NextInt(), -1);
        if (x == i_x && y == i_y)
            return true;
        i_x = x;
        i_y = y;
        Place(0, 0);
        return true;
    }
    // The flag is stored inverted, and GetAttr inverts it back, so reading returns the value
    // written.
    case NOTICE_NO_BEEPING: i_stored = !cursor.NextBool(); return true;
    // Only the caller's pointer is kept, and ButtonClicked writes each clicked value through it.
    case NOTICE_STATUS: i_result = static_cast<int*>(cursor.NextPointer()); return true;
    default: return false;
    }
}

bool xvo_Notice::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::GetAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case NOTICE_LOCK_SCREEN: value = i_modal; return true;
    case NOTICE_EVENT_PROC: value = reinterpret_cast<std::intptr_t>(reinterpret_cast<void*>(i_notify)); return true;
    case NOTICE_MESSAGE: value = reinterpret_cast<std::intptr_t>(i_message.c_str()); return true;
    case NOTICE_NO_BEEPING: value = !i_stored; return true;
    case NOTICE_STATUS: value = reinterpret_cast<std::intptr_t>(i_result); return true;
    default: return false;
    }
}
