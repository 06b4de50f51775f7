// The pop-up a menu shows: each entry is drawn in its item's colour, and the active one in the
// system's selected-text colour.
#pragma once

#include <VornType/sq_popupmenu.h>

/// Entries carry their item's colour as the action's data (a QColor); entries without one keep the
/// style's colours.
class RavlinPopup : public SQ_PopupMenu {
public:
    RavlinPopup();
    ~RavlinPopup() override;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};
