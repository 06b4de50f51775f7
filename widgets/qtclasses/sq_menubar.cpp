/*
 * Reports triggered and hovered entries by their numbers through activated and highlighted;
 * actions without a number give -1 from idOf and emit nothing.
 */
#include <VornType/sq_menubar.h>

SQ_MenuBar::SQ_MenuBar(QWidget* parent) : QMenuBar(parent), SQ_MenuData(this) {
    connect(this, &QMenuBar::triggered, this, [this](QAction* action) {
        if (const int id = idOf(action); id != -1) emit activated(id);
    });
    connect(this, &QMenuBar::hovered, this, [this](QAction* action) {
        if (const int id = idOf(action); id != -1) emit highlighted(id);
    });
}

SQ_MenuBar::~SQ_MenuBar() = default;

void SQ_MenuBar::setSeparator(Separator when) {
    setProperty("sq2_separator", int(when));
}

SQ_MenuBar::Separator SQ_MenuBar::separator() const {
    // Any stored value other than InWindowsStyle, an unset property included, reads back as Never.
    return property("sq2_separator").toInt() == InWindowsStyle ? InWindowsStyle : Never;
}
