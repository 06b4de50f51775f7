/*
 * Implements a labelled item window that lays out a QLabel and one value control. DoCreation makes
 * the label, and SetValue adopts the value. Each layout setter stores its setting and calls
 * PlaceChildren, which also runs on every size change. DoGetOptimalSize derives the preferred size
 * from the same label and value measures. PlaceChildren does nothing until DoCreation has made the
 * label.
 */
#include <Ravlin/ravlinitemwindow.h>

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

RavlinItemWindow::RavlinItemWindow() = default;
RavlinItemWindow::~RavlinItemWindow() = default;

void RavlinItemWindow::DoCreation(void* data) {
    VornWindow::DoCreation(data);
    i_label = new QLabel(this);
    // The old flags 0x124: centred both ways, tabs expanded (Qt expands tabs in a label anyway).
    i_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Provisional geometry; PlaceChildren replaces it once a setter runs or the size changes.
    i_label->setGeometry(0, 0, 50, 21);
    i_label->show();
}

void RavlinItemWindow::SetValue(QWidget* value) {
    i_value = value;
    if (!value)
        return;
    value->setParent(this);
    value->setGeometry(50, 0, 50, 21);
    value->show();
}

void RavlinItemWindow::SetLabelAbove(bool above) {
    i_labelAbove = above;
    PlaceChildren();
}

void RavlinItemWindow::SetValueWidth(int width) {
    i_valueWidth = width;
    PlaceChildren();
}

void RavlinItemWindow::SetValueHint(const QSize& size) {
    i_valueHint = size;
    PlaceChildren();
}

void RavlinItemWindow::SetValueRight(bool right) {
    i_valueRight = right;
    PlaceChildren();
}

// An empty label takes no room, so that an item without label starts with its value.
QSize RavlinItemWindow::LabelSize() const {
    if (!i_label)
        return QSize(0, 0);
    // A label showing a pixmap measures as the pixmap, whatever its text.
    if (!i_label->pixmap().isNull())
        return i_label->pixmap().size();
    if (i_label->text().isEmpty())
        return QSize(0, 0);
    const QString text = i_label->text();
    const QFont font = i_label->font();
    // The cached size is reused only when both text and font match; the default size is invalid,
    // so the first call always measures.
    if (i_measure.size.isValid() && text == i_measure.text && font == i_measure.font)
        return i_measure.size;
    const QRect bound = QFontMetrics(font).boundingRect(text);
    i_measure = t_LabelMeasure{text, font, QSize(bound.width(), bound.height())};
    return i_measure.size;
}

QSize RavlinItemWindow::ValueSize() const {
    if (!i_value)
        return QSize(0, 0);
    // Example: a hint of 80x24 with i_valueWidth 120 gives 120x24, and with i_valueWidth 0 it
    // gives 80x24.
    const QSize hint = i_valueHint.isValid() ? i_valueHint : i_value->sizeHint();
    return QSize(i_valueWidth > 0 ? i_valueWidth : hint.width(), hint.height());
}

void RavlinItemWindow::PlaceChildren() {
    if (!i_label)
        return;
    const QSize label = LabelSize();
    const QSize value = ValueSize();
    // An empty label gets no gap, so the value then starts at x 0.
    const int gap = label.width() > 0 ? Gap : 0;
    if (i_labelAbove) {
        i_label->setGeometry(0, 0, label.width(), label.height());
        if (i_value)
            i_value->setGeometry(0, label.height() + (label.height() > 0 ? Gap : 0), value.width(), value.height());
        return;
    }
    // A right-aligned value leaves the spare width to the label: client 300, value 100 and gap 10
    // give a 190-wide label and put the value at x 200. The max keeps the width at 0 when the
    // value is wider than the client.
    const int labelWidth = i_valueRight ? std::max(0, ClientWidth() - value.width() - gap) : label.width();
    const int height = std::max(label.height(), value.height());
    // Both children are centred vertically in the taller one's height: a 13-high label beside a
    // 21-high value goes at y 4.
    i_label->setGeometry(0, (height - label.height()) / 2, labelWidth, label.height());
    if (i_value)
        i_value->setGeometry(labelWidth + gap, (height - value.height()) / 2, value.width(), value.height());
}

void RavlinItemWindow::DoStateChanged(int bits) {
    VornWindow::DoStateChanged(bits);
    if (bits & VWS_Size)
        PlaceChildren();
}

void RavlinItemWindow::DoGetOptimalSize(t_GetOptimalSizeMsg& msg) {
    const QSize label = LabelSize();
    const QSize value = ValueSize();
    if (i_labelAbove) {
        msg.OptimalWidth = std::max(label.width(), value.width());
        msg.OptimalHeight = label.height() + value.height() + (label.height() > 0 ? Gap : 0);
    } else {
        // Example: a label 40 wide and a value 80 wide ask for 130; an empty label asks for just
        // 80.
        msg.OptimalWidth = label.width() + value.width() + (label.width() > 0 ? Gap : 0);
        msg.OptimalHeight = std::max(label.height(), value.height());
    }
    VornWindow::DoGetOptimalSize(msg);
}
