/*
 * Shows a panel item's label in a QLabel: the image object's picture if there is one, otherwise
 * the label text. For each dimension whose mode is 1, the item's rectangle is then resized to fit
 * that content.
 */
#include <Ravlin/xvo_label.h>

#include <Ondrel/metatype_macros.h>
#include <Ravlin/xvo_image.h>
#include <VornType/sqtypes_widgetframe.h>
#include <VornType/vorntypes_string.h>
#include <VornType/vornwindow.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Label, xvo_PanelItem)

xvo_Label::xvo_Label() = default;
xvo_Label::~xvo_Label() = default;

void xvo_Label::CreateWidget(RavlinObject* owner) {
    // The QLabel is parented to the owner's parent window and attached under PANEL_MESSAGE before
    // the base class's CreateWidget runs.
    auto* label = new QLabel(ParentWindow(owner));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->show();
    i_label = label;
    AttachWidget(label, SMetaType_QLabel(), PANEL_MESSAGE);
    xvo_PanelItem::CreateWidget(owner);
}

void xvo_Label::DestroyWidget() {
    xvo_PanelItem::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    // i_label is a QPointer, so a label that has already been deleted is skipped.
    if (i_label) {
        i_label->hide();
        i_label->deleteLater();
    }
}

void xvo_Label::CreateDone() {
    // The fit runs before the base class's CreateDone.
    FitToLabel();
    xvo_PanelItem::CreateDone();
}

void xvo_Label::ShowLabel() {
    if (!i_label)
        return;
    auto* image = dynamic_cast<xvo_Image*>(Image());
    if (image && image->Image())
        i_label->setPixmap(QPixmap::fromImage(*image->Image()));
    else
        i_label->setText(StringToQString(Label()));
    FitToLabel();
}

void xvo_Label::FitToLabel() {
    // Nothing happens unless the width mode or the height mode is 1.
    if (!i_label || (WidthMode() != 1 && HeightMode() != 1))
        return;
    QSize size = i_label->pixmap().size();
    if (i_label->pixmap().isNull()) {
        // A text label is measured by the bounding rectangle of its text in the label's font.
        const QRect bound = QFontMetrics(i_label->font()).boundingRect(i_label->text());
        size = QSize(bound.width(), bound.height());
    }
    const Rect& r = GetRect();
    // A dimension whose mode is not 1 keeps its current size; the left and top never move.
    SetRect(r.r_left, r.r_top, WidthMode() == 1 ? size.width() : r.r_width,
            HeightMode() == 1 ? size.height() : r.r_height);
}
