// The parts of the round-trip form that carry a class record of their own, and how their own data are
// described for comparison.
#include "persistence_support.h"

#include <VornType/sq_button.h>

#include <QCheckBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <ostream>

namespace {

template <class T> T* Named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

QPixmap Picture(QColor color, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.fillRect(2, 2, side / 2, side / 3, Qt::black);
    return pixmap;
}

// The pixels of an image folded into one number.
std::size_t ImageHash(const QImage& image) {
    if (image.isNull()) return 0;
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    return qHashBits(rgb.constBits(), std::size_t(rgb.sizeInBytes())) ^ std::size_t(rgb.width() * 31 + rgb.height());
}

std::size_t IconHash(const QIcon& icon) {
    std::size_t hash = 0;
    for (const QSize& size : icon.availableSizes())
        hash = hash * 7 + ImageHash(icon.pixmap(size).toImage());
    return hash;
}

void AddButtons(QWidget* top) {
    auto* const box = Named(new QWidget(top), "buttons");
    box->setGeometry(270, 10, 120, 200);
    auto* const push = Named(new QPushButton(QStringLiteral("&Push"), box), "push");
    push->setCheckable(true);
    push->setChecked(true);
    push->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    push->setAutoRepeat(true);
    push->setGeometry(0, 0, 100, 24);
    auto* const check = Named(new QCheckBox(QStringLiteral("Check"), box), "check");
    check->setTristate(true);
    check->setCheckState(Qt::PartiallyChecked);
    check->setGeometry(0, 30, 100, 20);
    auto* const radio = Named(new QRadioButton(QStringLiteral("Radio"), box), "radio");
    radio->setAutoExclusive(false);
    radio->setChecked(true);
    radio->setGeometry(0, 55, 100, 20);
    auto* const tool = Named(new QToolButton(box), "tool");
    tool->setCheckable(true);
    tool->setChecked(true);
    tool->setToolTip(QStringLiteral("Tip"));
    tool->setIcon(QIcon(Picture(Qt::red, 16)));
    tool->setIconSize(QSize(32, 32));
    tool->setGeometry(0, 80, 40, 40);
    auto* const plain = Named(new SQ_Button(box), "plain");
    plain->setText(QStringLiteral("Plain"));
    plain->setProperty("sq2_pixmap", Picture(Qt::blue, 12));
    plain->setGeometry(0, 125, 60, 20);
}

void DescribeButton(std::ostream& out, const QAbstractButton* button) {
    out << " text=" << button->text().toStdString() << " checkable=" << button->isCheckable()
        << " checked=" << button->isChecked() << " key=" << button->shortcut().toString().toStdString()
        << " repeat=" << button->autoRepeat()
        << " pixmap=" << ImageHash(button->property("sq2_pixmap").value<QPixmap>().toImage());
    if (auto* box = qobject_cast<const QCheckBox*>(button))
        out << " tristate=" << box->isTristate() << " state=" << box->checkState();
    if (auto* tool = qobject_cast<const QToolButton*>(button))
        out << " tip=" << tool->toolTip().toStdString() << " iconSize=" << tool->iconSize().width()
            << " icon=" << IconHash(tool->icon());
}

} // namespace

void AddClassParts(QWidget* top) {
    AddButtons(top);
}

void DescribeClassData(std::ostream& out, const QWidget* widget) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) DescribeButton(out, button);
}
