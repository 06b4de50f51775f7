/*
 * Mime data for moving a widget within the process. setWidget keeps the widget in a QPointer and
 * stores its address bytes under "widgetType". getWidget returns a widget only when the event's
 * mime data is a VornWidgetDrag whose widget still lives and whose stored bytes equal that
 * widget's address; it then accepts the event.
 */
#include <VornType/vornwidgetdrag.h>

#include <QDropEvent>

#include <cstring>

namespace {
constexpr char widgetFormat[] = "widgetType";

QByteArray AddressBytes(const QWidget* widget) {
    const void* address = widget;
    // The bytes are the pointer's own representation: sizeof(void*) bytes in the machine's byte
    // order.
    return QByteArray(reinterpret_cast<const char*>(&address), sizeof address);
}
} // namespace

VornWidgetDrag::VornWidgetDrag(QWidget* widget, QWidget* dragSource, const char* name)
    : i_source(dragSource) {
    // A null name leaves the object name unchanged.
    if (name) setObjectName(QLatin1StringView(name));
    setWidget(widget);
}

VornWidgetDrag::~VornWidgetDrag() = default;

const char* VornWidgetDrag::format(int i) const {
    return i == 0 ? widgetFormat : nullptr;
}

QByteArray VornWidgetDrag::encodedData(const char* format) const {
    // qstricmp compares without case, so "WIDGETTYPE" also matches; a null format gives an empty
    // array.
    if (!format || qstricmp(format, widgetFormat) != 0) return {};
    return data(QLatin1StringView(widgetFormat));
}

bool VornWidgetDrag::setWidget(QWidget* widget) {
    // A null widget leaves the earlier widget and its data in place.
    if (!widget) return false;
    i_widget = widget;
    setData(QLatin1StringView(widgetFormat), AddressBytes(widget));
    return true;
}

bool VornWidgetDrag::canDecode(const QDropEvent* event) {
    return event && event->mimeData() && event->mimeData()->hasFormat(QLatin1StringView(widgetFormat));
}

QWidget* VornWidgetDrag::getWidget(QDropEvent* event, QString&) {
    if (!canDecode(event)) return nullptr;
    // Only our own drag data is trusted: bytes from elsewhere would name an address of another process.
    const auto* drag = qobject_cast<const VornWidgetDrag*>(event->mimeData());
    if (!drag || !drag->i_widget) return nullptr;
    const QByteArray bytes = drag->data(QLatin1StringView(widgetFormat));
    // The size is checked first, so memcpy never reads past the array.
    if (bytes.size() != qsizetype(sizeof(void*))) return nullptr;
    void* address = nullptr;
    std::memcpy(&address, bytes.constData(), sizeof address);
    // Bytes that no longer match the live widget, for example after other code replaced the data,
    // are refused.
    if (address != static_cast<void*>(drag->i_widget.data())) return nullptr;
    event->accept();
    return drag->i_widget;
}

bool VornWidgetDrag::decode(QDropEvent* event, QString& unused) {
    return getWidget(event, unused) != nullptr;
}
