// The drag data of a toolbar widget being moved: the widget's address under the format "widgetType".
#pragma once

#include <VornType/vorntype_export.h>

#include <QMimeData>
#include <QPointer>
#include <QWidget>

class QDropEvent;

/// Carries a whole pointer-sized word with the widget's address. The address is meaningful only inside
/// this process, so a reader takes it only from drag data this process made, while the widget lives.
class VORNTYPE_EXPORT VornWidgetDrag : public QMimeData {
    Q_OBJECT
public:
    VornWidgetDrag(QWidget* widget, QWidget* dragSource, const char* name = nullptr);
    ~VornWidgetDrag() override;

    /// "widgetType" for 0, null for any other index.
    const char* format(int i) const;
    /// The address bytes for "widgetType" (any case), an empty array for other formats.
    QByteArray encodedData(const char* format) const;
    /// False for null; otherwise stores the widget and true.
    bool setWidget(QWidget* widget);
    QWidget* dragSource() const { return i_source; }

    /// Whether the event offers "widgetType" data.
    static bool canDecode(const QDropEvent* event);
    /// The dragged widget, with the event accepted; null when the data is empty, foreign or the widget died.
    static QWidget* getWidget(QDropEvent* event, QString& unused);
    /// True, with the event accepted, when the data names a live widget.
    static bool decode(QDropEvent* event, QString& unused);

private:
    QPointer<QWidget> i_widget;
    QPointer<QWidget> i_source;
};
