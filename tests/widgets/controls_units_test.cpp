// The control units register their types under the window type, and objects answer with them.
#include "controls_fixture.h"

#include <Ondrel/registry.h>
#include <VornType/dropbutton.h>
#include <VornType/s_vbrealignmessage.h>
#include <VornType/scrollbar.h>
#include <VornType/sq_metatype.h>
#include <VornType/vornbar.h>
#include <VornType/vornbutton.h>
#include <VornType/vorntypes_vornbar.h>

#include <cstring>

namespace {

// A type counts as registered when it carries Ondrel_mdTypeBranch meta data.
bool Registered(t_SMetaType* type) {
    return type->GetMetaDataByType(Ondrel_mdTypeBranch) != nullptr;
}

// Each case checks ID, name, parent and registration. The realign message is expected under the
// message type, not the window type. Streaming c.id names the failing case.
TEST(ControlUnits, TypesAreRegisteredUnderTheWindowType) {
    struct t_Case {
        t_SMetaType* type;
        const char* id;
        const char* name;
        t_SMetaType* parent;
    };
    const t_Case cases[] = {
        {VornButton::SMetaType_VornButton(), "VornTypes::VornButton", "VornButton",
         VornWindow::SMetaType_VornWindow()},
        {DropButton::SMetaType_DropButton(), "VornTypes::DropButton", "DropButton",
         VornWindow::SMetaType_VornWindow()},
        {ScrollBar::SMetaType_ScrollBar(), "VornTypes::ScrollBar", "ScrollBar",
         VornWindow::SMetaType_VornWindow()},
        {VornBar::SMetaType_VornBar(), "VornTypes::VornBar", "VornBar", VornWindow::SMetaType_VornWindow()},
        {s_VBRealignMessage::SMetaType_s_VBRealignMessage(), "VornTypes::s_VBRealignMessage",
         "s_VBRealignMessage", s_VWMessage::SMetaType_s_VWMessage()},
    };
    for (const t_Case& c : cases) {
        EXPECT_STREQ(c.type->ID(), c.id);
        EXPECT_STREQ(c.type->Name(), c.name);
        EXPECT_EQ(c.type->Parent(), c.parent) << c.id;
        EXPECT_TRUE(Registered(c.type)) << c.id;
    }
}

// One more Initialization and Finalization pair on top of the unit's own start is expected to
// leave every type still registered.
TEST(ControlUnits, ANestedStartAndStopOnlyCount) {
    VornTypes_VornBar::i_Initialization();
    VornTypes_VornBar::i_Finalization();
    EXPECT_TRUE(Registered(VornBar::SMetaType_VornBar()));
    EXPECT_TRUE(Registered(VornButton::SMetaType_VornButton()));
}

class ControlObjects : public ControlsTest {};

// Objects made through the meta types are expected to report the same class name to Qt's
// metaObject and to ClassName().
TEST_F(ControlObjects, QtClassNamesAndObjectTypesMatch) {
    auto* const button = static_cast<VornButton*>(VornButton::SMetaType_VornButton()->New(top.get()));
    auto* const bar = static_cast<ScrollBar*>(ScrollBar::SMetaType_ScrollBar()->New(top.get()));
    EXPECT_STREQ(button->metaObject()->className(), "VornButton");
    EXPECT_STREQ(bar->metaObject()->className(), "ScrollBar");
    EXPECT_STREQ(DropButton::staticMetaObject.className(), "DropButton");
    EXPECT_STREQ(VornBar::staticMetaObject.className(), "VornBar");
    EXPECT_EQ(std::strcmp(button->ClassName(), "VornButton"), 0);
}

} // namespace
