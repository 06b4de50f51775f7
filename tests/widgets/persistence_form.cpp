// The multi-class form of the round-trip tests and the text that describes a widget tree.
#include "persistence_support.h"

#include <VornType/sq_childslist.h>
#include <VornType/sq_classtest.h>
#include <VornType/sq_styles.h>
#include <VornType/vornwindow.h>

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QTimer>

#include <sstream>

namespace {

template <class T> T* Named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// The static_cast relies on the VornWindow meta type's New returning a VornWindow.
VornWindow* NewWindow(VornWindow* parent) {
    return static_cast<VornWindow*>(VornWindow::SMetaType_VornWindow()->New(parent));
}

void AddPlainParts(QWidget* top) {
    auto* const panel = Named(new QWidget(top), "panel");
    panel->setGeometry(10, 20, 200, 120);
    // The grid is named, but DescribeChildren skips layouts, so it shows only as layout= on the
    // panel's own line.
    auto* const grid = new QGridLayout(panel);
    grid->setObjectName(QStringLiteral("grid"));
    auto* const frame = Named(new QFrame(panel), "frame");
    frame->setGeometry(5, 5, 50, 40);
    frame->setEnabled(false);
    auto* const hidden = Named(new QWidget(panel), "hidden");
    hidden->setGeometry(60, 5, 30, 30);
    // Hidden and the frame above disabled, so both the hidden and the enabled flags have a
    // non-default case in the description.
    hidden->hide();
    auto* const fonted = Named(new QWidget(top), "fonted");
    QFont font = fonted->font();
    font.setPointSize(17);
    font.setItalic(true);
    fonted->setFont(font);
    fonted->setGeometry(220, 20, 40, 40);
    // A child that is not a widget: DescribeChildren prints only its class and name on a line of
    // its own.
    Named(new QTimer(top), "ticker");
    auto* const styled = Named(new QWidget(top), "platinum");
    // A shared style; DescribeWidget prints style= only when SQ_StyleCode is non-zero.
    styled->setStyle(SQ_SharedStyle(3));
    styled->setGeometry(220, 70, 20, 20);
}

void AddWindows(QWidget* top) {
    auto* const holder = Named(new QWidget(top), "windowHolder");
    holder->setGeometry(10, 150, 200, 100);
    // The outer window gets no VornWindow parent and is then made a plain Qt child of holder; the
    // inner one is made with outer as its VornWindow parent and placed through SetRect and
    // SetVisible.
    VornWindow* const outer = NewWindow(nullptr);
    outer->setObjectName(QStringLiteral("outerWindow"));
    outer->setParent(holder);
    outer->setGeometry(5, 5, 150, 80);
    outer->show();
    VornWindow* const inner = NewWindow(outer);
    inner->setObjectName(QStringLiteral("innerWindow"));
    inner->SetRect(QRect(10, 10, 40, 30));
    inner->SetVisible(true);
}

// The three groups' colours by role, folded into one number to keep the description short.
std::size_t PaletteHash(const QPalette& palette) {
    // Walks roles 0 through HighlightedText in each of the three groups; BuildForm gives each
    // group its own window colour, so mixing up groups on loading changes the hash.
    QString text;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role <= int(QPalette::HighlightedText); ++role)
            text += palette.color(group, QPalette::ColorRole(role)).name();
    return qHash(text);
}

void DescribeWindow(std::ostream& out, const QWidget* widget) {
    auto* const window = qobject_cast<const VornWindow*>(widget);
    if (!window) return;
    const VornWindow* const parent = window->Parent();
    out << " windowParent=" << (parent ? parent->objectName().toStdString() : "-")
        << " windowVisible=" << window->Visible();
}

// Declared ahead because it and DescribeChildren call each other.
void DescribeWidget(std::ostringstream& out, const QWidget* widget, int depth);

void DescribeChildren(std::ostringstream& out, const QObject* object, int depth) {
    for (const QObject* child : object->children()) {
        // Internal helper children are skipped, so the description holds only the children the
        // form built.
        if (SQ_IsInternalChild(child)) continue;
        // Widgets recurse one level deeper; layouts are left out because the owning widget's line
        // already names its layout, and any other object gets a line with its class and name.
        if (child->isWidgetType())
            DescribeWidget(out, static_cast<const QWidget*>(child), depth + 1);
        else if (!child->inherits("QLayout"))
            out << std::string(std::size_t(depth + 1) * 2, ' ') << SQ_ClassName(child) << " "
                << child->objectName().toStdString() << "\n";
    }
}

// Writes one line per widget (class, name, geometry, flags, font, palette hash, then layout,
// style, window and class data), followed by its children indented two spaces per level.
void DescribeWidget(std::ostringstream& out, const QWidget* widget, int depth) {
    const QRect g = widget->geometry();
    out << std::string(std::size_t(depth) * 2, ' ') << SQ_ClassName(widget) << " "
        << widget->objectName().toStdString() << " " << g.x() << "," << g.y() << " " << g.width() << "x"
        << g.height() << " hidden=" << widget->isHidden() << " enabled=" << widget->isEnabled()
        << " font=" << widget->font().toString().toStdString()
        << " palette=" << PaletteHash(widget->palette());
    if (const QLayout* layout = widget->layout()) out << " layout=" << SQ_ClassName(layout);
    if (const int style = SQ_StyleCode(widget)) out << " style=" << style;
    DescribeWindow(out, widget);
    DescribeClassData(out, widget);
    out << "\n";
    DescribeChildren(out, widget, depth);
}

} // namespace

// The caller owns the returned top widget; every other part is created as its descendant.
QWidget* BuildForm() {
    auto* const top = Named(new QWidget, "form");
    top->setGeometry(50, 60, 400, 300);
    top->setWindowTitle(QStringLiteral("Form \u00e4"));
    QPalette palette = top->palette();
    palette.setColor(QPalette::Active, QPalette::Window, QColor(200, 10, 10));
    palette.setColor(QPalette::Inactive, QPalette::Window, QColor(10, 200, 10));
    palette.setColor(QPalette::Disabled, QPalette::Window, QColor(10, 10, 200));
    top->setPalette(palette);
    // No widget is added to this layout, so the parts keep the geometry each one sets.
    new QVBoxLayout(top);
    AddPlainParts(top);
    AddWindows(top);
    AddClassParts(top);
    return top;
}

// The whole tree as text from the root at depth 0; comparing two such strings compares the two
// trees.
std::string Describe(const QWidget* root) {
    std::ostringstream out;
    DescribeWidget(out, root, 0);
    return out.str();
}
