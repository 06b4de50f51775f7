// A holder of a drop-site number and flag; nothing in the library reads them.
#pragma once

#include <Ravlin/ravlinobject.h>

class RAVLIN_EXPORT xvo_DropSite : public RavlinObject {
public:
    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool CanAdopt(RavlinObject* child) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_DropSite();

private:
    int i_number = 0;
    bool i_flag = false;
};
