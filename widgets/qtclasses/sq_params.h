// The parameter records with which a class switches parts of the object and widget records off.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

/// Found in the parameter chain by the QObject manager; absent means every child is written.
struct t_QObjectParams {
    t_SMetaType* type; // SMetaType_QObject()
    void* next;
    bool NoChildren = false;
};

/// Found in the parameter chain by the QWidget manager. Without a record the widget's layout and child
/// widgets are written and replaced, other children are not, and a loaded widget joins its enclosing
/// record's widget.
struct t_QWidgetParams {
    t_SMetaType* type; // SMetaType_QWidget()
    void* next;
    bool NoLayout = false;
    bool NoChildWidgets = false;
    bool NoOtherChildren = true;
    bool Reparent = true;
    /// Output: the visibility the loader found in the record.
    bool Visible = false;
};

/// Found in the parameter chain by the scroll-view manager; absent means the first header child is
/// written and replaced with the other children.
struct t_QScrollViewParams {
    t_SMetaType* type; // SMetaType_QScrollView()
    void* next;
    bool NoHeader = false;
};

/// A widget record chained in front of `next`.
VORNTYPE_EXPORT t_QWidgetParams SQ_WidgetParams(void* next, bool noLayout, bool noChildWidgets,
                                                bool noOtherChildren, bool reparent);
/// The first QObject record of the chain, or null.
VORNTYPE_EXPORT t_QObjectParams* SQ_FindObjectParams(void* param);
/// The first QWidget record of the chain, or null.
VORNTYPE_EXPORT t_QWidgetParams* SQ_FindWidgetParams(void* param);
/// The first scroll-view record of the chain, or null.
VORNTYPE_EXPORT t_QScrollViewParams* SQ_FindScrollViewParams(void* param);
