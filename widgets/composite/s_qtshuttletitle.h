// The title strip of a shuttle window: a grip, small buttons at either end, and the drag that moves a
// floating window or starts a docking drag.
#pragma once

#include <VornType/s_qtshuttlecontrol.h>

#include <QPoint>

#include <vector>

class s_QtShuttleButton;

/// Position 0 none, 1 left, 2 right, 3 top, 4 bottom. Titles at 1 and 2 run vertically.
class VORNTYPE_EXPORT s_QtShuttleTitle : public s_QtShuttleControl {
public:
    ~s_QtShuttleTitle() override;
    /// Frees the buttons.
    void Destroy() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_s_QtShuttleTitle();

    void DrawSelf(QPainter* painter, void* data) override;
    void StateChanged(int flags) override;
    void MouseFocus(bool focus) override;
    void MouseMove(t_MouseMsg& msg) override;
    void MouseButtonDown(t_MouseMsg& msg) override;
    void MouseButtonUp(t_MouseMsg& msg) override;
    void MouseDblClick(t_MouseMsg& msg) override;
    /// Also gives the buttons the window.
    void SetParent(ShuttleWnd* window) override;
    /// The grip's rect: the title without the buttons and the text spacing; false when empty.
    virtual bool CalculateTextRect(QRect& rect);
    /// False for an invisible button or without a title.
    virtual bool CalculateButtonRect(int index, QRect& rect);

    /// Ignored for null or a button that already has a window; the title owns it afterwards.
    void AddButton(s_QtShuttleButton* button);
    int ButtonCount() const { return int(i_buttons.size()); }
    s_QtShuttleButton* Button(int index) const;
    int FindButton(s_QtShuttleButton* button) const;
    /// Replaces and frees the old button.
    void SetButton(int index, s_QtShuttleButton* button);
    void DeleteButton(int index);
    void RemoveButton(s_QtShuttleButton* button);
    /// Frees the buttons beyond `count`; never adds.
    void SetButtonCount(int count);
    void Clear();
    /// Makes the button under the cursor current unless a button is pressed; whether it changed.
    bool CheckCurrentBtn(const QPoint& point);

    int Size() const { return i_size; }
    /// Negative becomes 0; re-lays out the window.
    void SetSize(int size);
    int Position() const { return i_position; }
    /// Values outside 0-4 are ignored.
    void SetPosition(int position);
    int TextSpacing() const { return i_textSpacing; }
    void SetTextSpacing(int spacing);
    int ButtonSpacing() const { return i_buttonSpacing; }
    void SetButtonSpacing(int spacing);
    bool DragPending() const { return i_dragPending; }
    bool Moving() const { return i_moving; }

private:
    bool Vertical() const { return i_position == 1 || i_position == 2; }
    int Along(const s_QtShuttleButton* button) const;
    bool StartEnd(const s_QtShuttleButton* button) const;
    void Relayout();
    void PaintGrip(QPainter* painter, const QRect& text);
    void MoveWindow(const QPoint& delta);
    QPoint Global(const t_MouseMsg& msg) const;

    std::vector<s_QtShuttleButton*> i_buttons; // owned
    int i_size = 14;
    int i_position = 3;
    int i_textSpacing = 3;
    int i_buttonSpacing = 2;
    s_QtShuttleButton* i_currentButton = nullptr; // one of i_buttons
    bool i_pressed = false;
    bool i_dragPending = false;
    bool i_moving = false;
    QPoint i_startCursor;
    QRect i_startRect;
};
