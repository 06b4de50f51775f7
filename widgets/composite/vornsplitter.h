// A movable bar between sibling widgets: dragging it resizes or moves them within their limits.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

#include <QWidget>

#include <cstdint>
#include <vector>

VORNTYPE_EXPORT t_SMetaType* SMetaType_VornSplitter();

/// Partner kinds are bits: 1 the widget is resized (else moved), 2 it lies before the bar (else after),
/// 4 the bar follows the widget (else the widget follows the bar).
class VORNTYPE_EXPORT VornSplitter : public QWidget {
    Q_OBJECT
public:
    explicit VornSplitter(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags f = {});
    ~VornSplitter() override;

    /// Lists the widget (null is ignored; a listed one only changes kind) and adjusts it to the bar.
    void Add(QWidget* widget, int kind);
    void Remove(QWidget* widget);
    void Clear();
    /// Index or -1 (also for null).
    int Find(const QWidget* widget) const;
    QWidget* Widget(int index) const;
    int WidgetKind(int index) const;
    int Count() const { return int(i_widgets.size()); }

    void UpdateWidget(QWidget* widget);
    void UpdateWidgets();
    void UpdateGeometry();

    /// Limited by the partners while active; emits OnPositionChanged when it changes.
    void SetPosition(int position);
    void SetSize(int size);
    void SetVertical(bool vertical);
    void SetActive(bool active);
    void SetBevelType(int type);
    void SetMinPosition(int position) { i_minPosition = position; }
    void SetMaxPosition(int position) { i_maxPosition = position; }
    int Position() const { return i_position; }
    int Size() const { return i_size; }
    bool Vertical() const { return i_vertical; }
    bool Active() const { return i_active; }
    int BevelType() const { return i_bevelType; }

    /// Hides QWidget::setGeometry for callers that know the splitter: the bar follows the new place.
    void setGeometry(int x, int y, int w, int h);
    void setGeometry(const QRect& rect) { setGeometry(rect.x(), rect.y(), rect.width(), rect.height()); }

    long StreamSave(s_ObjectStream* stream);
    /// A count whose pairs cannot fit in the rest of the file is reported as 1296 and leaves the list empty.
    long StreamLoad(s_ObjectStream* stream);
    /// Turns the saved identities back into widgets; returns how many it found.
    long StreamLink(s_ObjectStream* stream);

signals:
    void OnPositionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct t_Partner {
        QWidget* widget; ///< not owned; leaves the list when it is destroyed
        int kind;
        std::uint32_t identity; ///< the saved identity while the partner waits to be linked
    };

    void GetWidgetPos(const QWidget* widget, int& start, int& end) const;
    void SetWidgetPos(QWidget* widget, int start, int end);
    void GetMinMaxByWidget(const QWidget* widget, int kind, long long& min, long long& max) const;
    void UpdateWidgetPos(QWidget* widget, int kind, int position);
    void CalculateMinMax(long long& min, long long& max) const;
    void DoWidgetChange(QWidget* widget);
    void Watch(QWidget* widget);
    void Unwatch(QWidget* widget);
    void PartnerDestroyed(QObject* object);
    void SetSplitCursor();
    int CursorAlong(const QMouseEvent* event) const;

    std::vector<t_Partner> i_widgets;
    bool i_vertical = false;
    int i_position = 100;
    int i_size = 3;
    int i_minPosition = 0;
    int i_maxPosition = 2048;
    int i_bevelType = 0;
    bool i_active = true;
    bool i_updating = false;
    bool i_dragging = false;
    int i_dragStartPosition = 0;
    int i_dragStartCursor = 0;
};
