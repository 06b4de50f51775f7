// A cursor: Qt's default cursor. Its settings are accepted and ignored.
#pragma once

#include <Ravlin/ravlinobject.h>

#include <memory>

class QCursor;

class RAVLIN_EXPORT xvo_Cursor : public RavlinObject {
public:
    xvo_Cursor();
    ~xvo_Cursor() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Cursor();

    /// The cursor, or null after destruction.
    QCursor* Cursor() const { return i_cursor.get(); }

private:
    std::unique_ptr<QCursor> i_cursor; // the bound widget
};
