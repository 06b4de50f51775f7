/*
 * Starts and stops the unit of frames, panels, canvases and panel items from a single table of
 * classes. Initialisation brings up the visible-object unit and then registers every class with
 * the type registry, and those that xv_create may build under their xvtype. Finalisation walks the
 * same table to remove the xvtypes, drops the measures xvo_Text keeps, and stops the
 * visible-object unit.
 */
#include <Ravlin/ravlin_panels.h>

#include <Ondrel/registry.h>
#include <Ondrel/unit_state.h>
#include <Ravlin/ravlin_visual.h>
#include <Ravlin/xv_typeregistry.h>
#include <Ravlin/xv_windows.h>
#include <Ravlin/xvo_button.h>
#include <Ravlin/xvo_canvas.h>
#include <Ravlin/xvo_canvasview.h>
#include <Ravlin/xvo_choice.h>
#include <Ravlin/xvo_frame.h>
#include <Ravlin/xvo_gauge.h>
#include <Ravlin/xvo_group.h>
#include <Ravlin/xvo_icon.h>
#include <Ravlin/xvo_label.h>
#include <Ravlin/xvo_list.h>
#include <Ravlin/xvo_paintwindow.h>
#include <Ravlin/xvo_scrollbar.h>
#include <Ravlin/xvo_panel.h>
#include <Ravlin/xvo_slider.h>
#include <Ravlin/xvo_text.h>
#include <Ravlin/xvo_textmultiline.h>
#include <Ravlin/xvo_textnumeric.h>

namespace {

constinit t_UnitState unit;

struct t_Class {
    t_SMetaType* (*metaType)();
    // Lets a class such as xvo_PanelItem or xvo_CanvasView be registered as a type while xv_create
    // cannot name it.
    std::uint32_t xvType; // 0: made by another class, never by xv_create
};

// Adding a class means adding one row; both initialisation and finalisation read it from here.
const t_Class classes[] = {
    {&xvo_PanelItem::SMetaType_xvo_PanelItem, 0},
    {&xvo_Frame::SMetaType_xvo_Frame, FRAME},
    {&xvo_Panel::SMetaType_xvo_Panel, PANEL},
    {&xvo_Canvas::SMetaType_xvo_Canvas, CANVAS},
    {&xvo_CanvasView::SMetaType_xvo_CanvasView, 0},
    {&xvo_PaintWindow::SMetaType_xvo_PaintWindow, 0},
    {&xvo_Scrollbar::SMetaType_xvo_Scrollbar, SCROLLBAR},
    {&xvo_Button::SMetaType_xvo_Button, PANEL_BUTTON},
    {&xvo_Label::SMetaType_xvo_Label, PANEL_MESSAGE},
    {&xvo_Text::SMetaType_xvo_Text, PANEL_TEXT},
    {&xvo_Choice::SMetaType_xvo_Choice, PANEL_CHOICE},
    {&xvo_TextNumeric::SMetaType_xvo_TextNumeric, PANEL_NUMERIC_TEXT},
    {&xvo_TextMultiLine::SMetaType_xvo_TextMultiLine, PANEL_MULTILINE_TEXT},
    {&xvo_Slider::SMetaType_xvo_Slider, PANEL_SLIDER},
    {&xvo_Gauge::SMetaType_xvo_Gauge, PANEL_GAUGE},
    {&xvo_List::SMetaType_xvo_List, PANEL_LIST},
    {&xvo_Group::SMetaType_xvo_Group, GROUP},
    {&xvo_Icon::SMetaType_xvo_Icon, ICON},
};

} // namespace

void RavlinPanels::i_Initialization() {
    unit.Initialize([] {
        RavlinVisual::i_Initialization();
        for (const t_Class& entry : classes) {
            Ondrel_RegisterType(entry.metaType(), nullptr);
            // Rows with xvType 0 skip this, so 0 is never registered as an xvtype.
            if (entry.xvType)
                RegisterXvType(entry.xvType, entry.metaType());
        }
    });
}

void RavlinPanels::i_Finalization() {
    unit.Finalize([] {
        // Every row is passed, including those that were never registered under an xvtype.
        for (const t_Class& entry : classes)
            UnRegisterXvType(entry.metaType());
        // Runs before the visible-object unit stops, while xvo_Text's measures can still be let
        // go.
        xvo_Text::ForgetMeasures();
        RavlinVisual::i_Finalization();
    });
}

namespace ravlin {

int panel_text_notify(void*, void*) {
    return 7;
}

void frame_get_rect(void*) {}

} // namespace ravlin
