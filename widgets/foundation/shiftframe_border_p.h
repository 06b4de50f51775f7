// One side of a shift frame's outline: a bare window filled with one colour straight into its backing
// store. An outline is resized on most mouse moves of a docking drag; a plain window spares each resize
// the widget repaint machinery (a painter, a palette, a paint event) that a solid colour never needs.
#pragma once

#include <QBackingStore>
#include <QColor>
#include <QWindow>

class t_ShiftFrameBorder : public QWindow {
public:
    explicit t_ShiftFrameBorder(const char* name);
    ~t_ShiftFrameBorder() override;

    /// Moves and resizes only when the rectangle changed, so a still mouse costs nothing.
    void Place(const QRect& rect);
    void SetColor(const QColor& color);

protected:
    /// Window systems expose a window after every resize (and some after every move): the colour is
    /// filled in again only when the size or the colour changed, otherwise the kept pixels are shown.
    void exposeEvent(QExposeEvent* e) override;

private:
    void Show();
    void Fill(const QRect& area);

    QBackingStore i_store{this};
    QColor i_color;
    bool i_filled = false; // the store holds i_color at its size
};
