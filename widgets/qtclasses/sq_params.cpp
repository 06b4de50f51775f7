/*
 * Builds the widget parameter record and finds the object, widget and scroll-view parameter
 * records in a chain by their meta types.
 */
#include <VornType/sq_params.h>

#include <Ondrel/s_objectstream.h>
#include <VornType/sq_access.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/sqtypes_widgetframe.h>

t_QWidgetParams SQ_WidgetParams(void* next, bool noLayout, bool noChildWidgets, bool noOtherChildren,
                                bool reparent) {
    // The type field is what the lookups match on; Visible starts false as an output the loader
    // fills.
    return {SMetaType_QWidget(), next, noLayout, noChildWidgets, noOtherChildren, reparent, false};
}

t_QObjectParams* SQ_FindObjectParams(void* param) {
    return reinterpret_cast<t_QObjectParams*>(s_ObjectStream::FindObjectParamsByType(SMetaType_QObject(), param));
}

t_QWidgetParams* SQ_FindWidgetParams(void* param) {
    return reinterpret_cast<t_QWidgetParams*>(s_ObjectStream::FindObjectParamsByType(SMetaType_QWidget(), param));
}

t_QScrollViewParams* SQ_FindScrollViewParams(void* param) {
    return reinterpret_cast<t_QScrollViewParams*>(
        s_ObjectStream::FindObjectParamsByType(SMetaType_QScrollView(), param));
}
