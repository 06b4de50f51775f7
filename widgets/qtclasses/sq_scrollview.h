// A scroll area over a virtual contents plane with child widgets placed on it.
#pragma once

#include <VornType/vorntype_export.h>

#include <QAbstractScrollArea>

/// Contents coordinates are viewport coordinates plus the contents position (the scroll values).
/// Scroll-bar modes use Qt's numbering (as-needed 0, off 1, on 2), which the older one shares.
class VORNTYPE_EXPORT SQ_ScrollView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum ResizePolicy { Default = 0, Manual = 1, AutoOne = 2 };

    explicit SQ_ScrollView(QWidget* parent = nullptr);
    ~SQ_ScrollView() override;

    void resizeContents(int w, int h);
    int contentsWidth() const { return i_contentsWidth; }
    int contentsHeight() const { return i_contentsHeight; }
    void setContentsPos(int x, int y);
    int contentsX() const;
    int contentsY() const;
    /// Makes `child` a child of the viewport at (x, y) in contents coordinates.
    void addChild(QWidget* child, int x = 0, int y = 0);
    void moveChild(QWidget* child, int x, int y);
    /// The child's position in contents coordinates; 0 for a widget that is not a child here.
    int childX(QWidget* child) const;
    int childY(QWidget* child) const;
    void setResizePolicy(ResizePolicy policy) { setProperty("sq2_resizePolicy", int(policy)); }
    ResizePolicy resizePolicy() const { return ResizePolicy(property("sq2_resizePolicy").toInt()); }
    void setVScrollBarMode(int mode) { setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(mode)); }
    int vScrollBarMode() const { return int(verticalScrollBarPolicy()); }
    void setHScrollBarMode(int mode) { setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(mode)); }
    int hScrollBarMode() const { return int(horizontalScrollBarPolicy()); }

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateRanges();
    bool IsChild(QWidget* child) const;

    int i_contentsWidth = 0;
    int i_contentsHeight = 0;
};
