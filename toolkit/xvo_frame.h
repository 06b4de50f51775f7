// A frame: the application's top-level window with its title, footers, its own font, a string list
// and the done procedure that decides what closing the window does.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPointer>

#include <string>
#include <vector>

class RavlinFrame;

/// The done procedure of a frame.
using xv_frame_done_proc = void (*)(void* frame);

class RAVLIN_EXPORT xvo_Frame : public xvo_Visual {
public:
    xvo_Frame();
    ~xvo_Frame() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void Changed(int code) override;
    /// Places the subwindows without a position: each goes below the one before it at the left edge of
    /// the inner area (the first at its top), or to the right of the one before it when only its y was
    /// given.
    void LayoutItems() override;
    /// A subwindow of `owner` was made or changed its rectangle: when `owner` is a frame, the subwindows
    /// after it follow.
    static void SubwindowChanged(RavlinObject* owner);
    /// Fits to the children like every window, plus the footer strip below them.
    void Fit(int flags) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Frame();

    /// What closing the window does: 0 nothing, 1 hide the frame, 2 end the main frame.
    int CloseDecision() const { return i_decision; }
    void SetCloseDecision(int decision) { i_decision = decision; }
    /// The rule without a done procedure: 2 for the main loop's frame, 1 for any other.
    static void DefaultDone(void* frame);

private:
    void OnClose(int& action);
    void ShowTitle();
    void ShowFooter();
    /// The child's window is a subwindow of this frame (not a top-level window of its own).
    bool IsSubwindow(const xvo_Visual* child) const;
    bool SetFrameAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool SetStringsAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetFrameAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor);

    QPointer<RavlinFrame> i_window;
    xv_frame_done_proc i_done = nullptr;
    int i_decision = 0;
    std::string i_leftFooter;
    std::string i_rightFooter;
    std::vector<std::string> i_strings;
    bool i_footerShown = false;
    bool i_titleShown = true;
    bool i_resizeCorner = true;
    bool i_flag16 = false;
    bool i_layingOut = false;
    RavlinObject* i_topObject = nullptr; // a child of the frame, so owned through the tree
};
