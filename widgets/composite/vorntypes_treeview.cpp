/*
 * Starts and stops the tree view unit. The image and window units are started before TreeView and
 * s_TreeViewItem are registered, and they are stopped in the reverse order.
 */
#include <VornType/vorntypes_treeview.h>

#include <Ondrel/unit_state.h>
#include <VornType/sq_metatype.h>
#include <VornType/sqtypes_images.h>
#include <VornType/treeview.h>
#include <VornType/vorntypes_window.h>

namespace {
constinit t_UnitState unit;
}

void VornTypes_TreeView::i_Initialization() {
    unit.Initialize([] {
        SQTypes_Images::i_Initialization();
        VornTypes_Window::i_Initialization();
        SQ_RegisterType(TreeView::SMetaType_TreeView(), {&TreeView::staticMetaObject});
        // s_TreeViewItem is registered without a Qt meta-object, unlike TreeView.
        SQ_RegisterType(s_TreeViewItem::SMetaType_s_TreeViewItem());
    });
}

void VornTypes_TreeView::i_Finalization() {
    unit.Finalize([] {
        VornTypes_Window::i_Finalization();
        SQTypes_Images::i_Finalization();
    });
}
