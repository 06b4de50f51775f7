// The file chooser made by gfm_initialize: a title, and a modal open or save dialog run by gfm_activate.
#pragma once

#include <Ravlin/ravlinobject.h>

#include <string>

class RAVLIN_EXPORT xvo_Gfm : public RavlinObject {
public:
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Gfm();

    const std::string& Title() const { return i_title; }
    /// Null gives the empty title.
    void SetTitle(const char* title) { i_title = title ? title : ""; }
    /// Runs the dialog (modes 0 and 1 open, 2 and 3 save); the chosen path, or "" when cancelled or
    /// for another mode.
    std::string Choose(const std::string& directory, const std::string& filter, int mode);

private:
    std::string i_title;
};

/// Splits a path at its last '/' or '\\' into the directory part (empty when the separator is the first
/// character or there is none) and the file part.
RAVLIN_EXPORT void SplitChosenPath(const std::string& path, std::string& directory, std::string& file);

namespace RavlinGfm {
/// Starts the visible-object unit and registers xvo_Gfm with the kernel (it has no xvtype).
RAVLIN_EXPORT void i_Initialization();
RAVLIN_EXPORT void i_Finalization();
} // namespace RavlinGfm
