#include "sq_widgetfields_p.h"

#include "sq_recordio_p.h"

#include <VornType/sq_access.h>
#include <VornType/sq_qt2.h>

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

using SQ_Record::qt2MaxSize;
// Qt 2's background mode that paints the palette's Background role; NoBackground is 2.
constexpr int paletteBackgroundMode = 12;
constexpr int noBackgroundMode = 2;

enum : int {
    wState, wWindowState, wFlags, wFrameX, wGeometryX = 7, wNormalX = 11, wMinimumW = 15, wMaximumW = 17,
    wIncrementW = 19, wBaseW = 21, wBackgroundMode = 23, wOwnBackground, wBackgroundColor,
    wFontPropagation, wPalettePropagation, wCursor, wAcceptDrops, wActiveWindow, wHasFocus, wFocusPolicy
};

int Property(const QWidget* widget, const char* name, int fallback) {
    const QVariant value = SQ_Record::Dynamic(widget, name);
    return value.isValid() ? value.toInt() : fallback;
}

int ClampSize(int value) {
    return std::clamp(value, 0, qt2MaxSize);
}

int LoadedSize(int value) {
    return value >= qt2MaxSize ? QWIDGETSIZE_MAX : std::max(value, 0);
}

void PutRect(int* at, const QRect& rect) {
    at[0] = rect.x();
    at[1] = rect.y();
    at[2] = rect.width();
    at[3] = rect.height();
}

void PutSize(int* at, const QSize& size) {
    at[0] = ClampSize(size.width());
    at[1] = ClampSize(size.height());
}

QColor BackgroundColor(const QWidget* widget) {
    return widget->palette().color(QPalette::Active, widget->backgroundRole());
}

// A background colour of the widget's own: set on its palette and other than the window colour. A
// colour it only inherits (a child of a viewport shows the viewport's base colour) is not its own.
bool OwnBackground(const QWidget* widget, const QColor& background) {
    const QPalette& palette = widget->palette();
    return widget->testAttribute(Qt::WA_SetPalette) && palette.isBrushSet(QPalette::Active, widget->backgroundRole()) &&
           background != palette.color(QPalette::Active, QPalette::Window);
}

int StateBits(const QWidget* widget) {
    return (widget->isEnabled() ? 0 : t_WidgetFields::StateDisabled) |
           (widget->isHidden() ? 0 : t_WidgetFields::StateVisible) |
           (widget->hasMouseTracking() ? t_WidgetFields::StateMouseTracking : 0) |
           (Property(widget, "sq2_autoMask", 0) ? t_WidgetFields::StateAutoMask : 0);
}

} // namespace

t_WidgetFields t_WidgetFields::Capture(const QWidget* widget) {
    t_WidgetFields f;
    int* const w = f.words;
    w[wState] = StateBits(widget);
    w[wWindowState] = SQ_Access::WidgetState(widget);
    w[wFlags] = Property(widget, "sq2_wflags", SQ_WindowFlagsToQt2(widget->windowFlags())) & 0x3FFFFFFF;
    PutRect(w + wFrameX, widget->frameGeometry());
    PutRect(w + wGeometryX, widget->geometry());
    PutRect(w + wNormalX, SQ_Access::NormalGeometry(widget));
    PutSize(w + wMinimumW, widget->minimumSize());
    PutSize(w + wMaximumW, widget->maximumSize());
    PutSize(w + wIncrementW, widget->sizeIncrement());
    PutSize(w + wBaseW, widget->baseSize());
    const bool opaque = widget->testAttribute(Qt::WA_NoSystemBackground);
    w[wBackgroundMode] = Property(widget, "sq2_backgroundMode", opaque ? noBackgroundMode : paletteBackgroundMode);
    const QColor background = BackgroundColor(widget);
    w[wOwnBackground] = OwnBackground(widget, background) ? 1 : 0;
    w[wBackgroundColor] = int(background.rgb() | 0xFF000000u);
    w[wFontPropagation] = Property(widget, "sq2_fontPropagation", 0);
    w[wPalettePropagation] = Property(widget, "sq2_palettePropagation", 0);
    w[wCursor] = widget->testAttribute(Qt::WA_SetCursor) ? int(widget->cursor().shape()) : 0;
    w[wAcceptDrops] = widget->acceptDrops() ? 1 : 0;
    w[wActiveWindow] = widget->isActiveWindow() ? 1 : 0;
    w[wHasFocus] = widget->hasFocus() ? 1 : 0;
    w[wFocusPolicy] = SQ_FocusPolicyToQt2(widget->focusPolicy());
    return f;
}

long t_WidgetFields::Write(s_ObjectStream* stream) const {
    return SQ_Record::WriteInts(stream, words, WordCount);
}

long t_WidgetFields::Read(s_ObjectStream* stream) {
    return SQ_Record::ReadInts(stream, words, WordCount);
}

void t_WidgetFields::SetVisible(bool visible) {
    words[wState] = visible ? words[wState] | StateVisible : words[wState] & ~StateVisible;
}

QRect t_WidgetFields::RectAt(int index) const {
    return SQ_Record::LoadedRect(words[index], words[index + 1], words[index + 2], words[index + 3]);
}

// Each size is set only when it changes: most widgets keep Qt's defaults, and every setter costs.
void t_WidgetFields::ApplyGeometry(QWidget* widget) const {
    widget->setGeometry(Geometry());
    const QSize minimum(LoadedSize(words[wMinimumW]), LoadedSize(words[wMinimumW + 1]));
    if (widget->minimumSize() != minimum) widget->setMinimumSize(minimum);
    const QSize maximum(LoadedSize(words[wMaximumW]), LoadedSize(words[wMaximumW + 1]));
    if (widget->maximumSize() != maximum) widget->setMaximumSize(maximum);
    const QSize increment(ClampSize(words[wIncrementW]), ClampSize(words[wIncrementW + 1]));
    if (widget->sizeIncrement() != increment) widget->setSizeIncrement(increment);
    const QSize base(ClampSize(words[wBaseW]), ClampSize(words[wBaseW + 1]));
    if (widget->baseSize() != base) widget->setBaseSize(base);
}

void t_WidgetFields::ApplyFlags(QWidget* widget) const {
    SQ_Record::StoreProperty(widget, "sq2_wflags", words[wFlags], SQ_WindowFlagsToQt2(widget->windowFlags()));
}

void t_WidgetFields::ApplyBehaviour(QWidget* widget) const {
    SQ_Record::StoreProperty(widget, "sq2_fontPropagation", words[wFontPropagation], 0);
    SQ_Record::StoreProperty(widget, "sq2_palettePropagation", words[wPalettePropagation], 0);
    ApplyBackground(widget);
    ApplyCursor(widget);
    widget->setAcceptDrops(words[wAcceptDrops] != 0);
    widget->setMouseTracking(State() & StateMouseTracking);
    SQ_Record::StoreProperty(widget, "sq2_autoMask", State() & StateAutoMask ? 1 : 0, 0);
    widget->setEnabled(!(State() & StateDisabled));
    // Fields 32 and 33 (active window, focus) are history: loading moves neither activation nor focus.
    widget->setFocusPolicy(SQ_FocusPolicyFromQt2(words[wFocusPolicy]));
}

void t_WidgetFields::ApplyBackground(QWidget* widget) const {
    if (words[wOwnBackground] == 1) {
        const QColor color = QColor::fromRgb(std::uint32_t(words[wBackgroundColor]) | 0xFF000000u);
        const bool same = BackgroundColor(widget).rgb() == color.rgb();
        // The colour may have come with the palette, which sets only the roles that differ from what
        // the widget inherits: the background role is set here all the same, so it stays its own.
        if (same && OwnBackground(widget, color)) return;
        QPalette palette = widget->palette();
        palette.setColor(widget->backgroundRole(), color);
        widget->setPalette(palette);
        if (!same) widget->setAutoFillBackground(true);
        return;
    }
    const int mode = words[wBackgroundMode];
    const bool opaque = widget->testAttribute(Qt::WA_NoSystemBackground);
    SQ_Record::StoreProperty(widget, "sq2_backgroundMode", mode, opaque ? noBackgroundMode : paletteBackgroundMode);
    if (mode == noBackgroundMode) {
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
        widget->setAttribute(Qt::WA_NoSystemBackground);
    }
}

void t_WidgetFields::ApplyCursor(QWidget* widget) const {
    const int shape = words[wCursor];
    // The shapes Qt can make from a number alone; a bitmap cursor cannot come back from one.
    if (shape < 0 || shape > int(Qt::LastCursor)) return;
    if (!widget->testAttribute(Qt::WA_SetCursor)) {
        if (shape != 0) widget->setCursor(QCursor(Qt::CursorShape(shape)));
        return;
    }
    // Editors set their own cursor: most records bring back the one the widget has.
    if (widget->cursor().shape() != Qt::CursorShape(shape))
        widget->setCursor(QCursor(Qt::CursorShape(shape)));
}
