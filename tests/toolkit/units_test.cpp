// Start and stop of the compatibility layer: meta types, xvtypes and the nesting of the units.
#include "toolkit_support.h"

#include <Ondrel/t_smetatype.h>
#include <Ravlin/xv_typeregistry.h>
#include <Ravlin/xvo_colormap.h>
#include <Ravlin/xvo_cursor.h>
#include <Ravlin/xvo_font.h>
#include <Ravlin/xvo_gfm.h>
#include <Ravlin/xvo_image.h>
#include <VornType/vornwindow.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each case pairs a meta type with its expected ID, a "Library::Class" string, and with the parent
// it must chain to; RavlinObject itself chains to s_Object.
TEST(ToolkitUnits, MetaTypesCarryTheLibraryIdentityAndChain) {
    struct t_Case {
        t_SMetaType* type;
        const char* id;
        t_SMetaType* parent;
    };
    const t_Case cases[] = {
        {RavlinObject::SMetaType_RavlinObject(), "Ravlin::RavlinObject", s_Object::SMetaType_s_Object()},
        {xvo_Visual::SMetaType_xvo_Visual(), "Ravlin::xvo_Visual", RavlinObject::SMetaType_RavlinObject()},
        {xvo_ColorMap::SMetaType_xvo_ColorMap(), "Ravlin::xvo_ColorMap", RavlinObject::SMetaType_RavlinObject()},
        {xvo_Font::SMetaType_xvo_Font(), "Ravlin::xvo_Font", RavlinObject::SMetaType_RavlinObject()},
        {xvo_Image::SMetaType_xvo_Image(), "Ravlin::xvo_Image", RavlinObject::SMetaType_RavlinObject()},
        {xvo_Cursor::SMetaType_xvo_Cursor(), "Ravlin::xvo_Cursor", RavlinObject::SMetaType_RavlinObject()},
        {xvo_Gfm::SMetaType_xvo_Gfm(), "Ravlin::xvo_Gfm", RavlinObject::SMetaType_RavlinObject()},
    };
    for (const t_Case& c : cases) {
        EXPECT_STREQ(c.type->ID(), c.id);
        // strchr finds the first ':' and +2 steps over both colons, so "Ravlin::xvo_Font" must
        // give the Name "xvo_Font"; every ID in the table must therefore contain "::".
        EXPECT_STREQ(c.type->Name(), std::strchr(c.id, ':') + 2);
        EXPECT_EQ(c.type->Parent(), c.parent) << c.id;
    }
}

// After one more start and stop pair, the four server xvtypes must still map to their meta types,
// so this stop may not empty the registry.
TEST(ToolkitUnits, ServerXvtypesAreRegisteredAndSurviveANestedStop) {
    ravlin::ravlin_Initialization();
    ravlin::ravlin_Finalization(); // only the outermost stop does work
    EXPECT_EQ(FindXvType(CMS), xvo_ColorMap::SMetaType_xvo_ColorMap());
    EXPECT_EQ(FindXvType(FONT), xvo_Font::SMetaType_xvo_Font());
    EXPECT_EQ(FindXvType(SERVER_IMAGE), xvo_Image::SMetaType_xvo_Image());
    EXPECT_EQ(FindXvType(CURSOR), xvo_Cursor::SMetaType_xvo_Cursor());
    // The base classes and the chooser are made only from inside the library.
    EXPECT_EQ(FindXvType(0), nullptr);
}

// Registering an xvtype twice keeps the later meta type, and registering null leaves nothing to
// find. UnRegisterXvType works by meta type, so it drops both 0x83FD0001 and the built-in CURSOR.
TEST(ToolkitUnits, RegistryReplacesAndRemovesByMetaType) {
    RegisterXvType(0x83FD0001, xvo_Font::SMetaType_xvo_Font());
    RegisterXvType(0x83FD0001, xvo_Cursor::SMetaType_xvo_Cursor());
    EXPECT_EQ(FindXvType(0x83FD0001), xvo_Cursor::SMetaType_xvo_Cursor());
    RegisterXvType(0x83FD0002, nullptr);
    EXPECT_EQ(FindXvType(0x83FD0002), nullptr);
    UnRegisterXvType(xvo_Cursor::SMetaType_xvo_Cursor());
    EXPECT_EQ(FindXvType(0x83FD0001), nullptr);
    EXPECT_EQ(FindXvType(CURSOR), nullptr);
    // CURSOR is put back because the unregister above removed it, and the other tests look it up.
    RegisterXvType(CURSOR, xvo_Cursor::SMetaType_xvo_Cursor());
}

TEST(ToolkitUnits, WindowsAnswerTheirNames) {
    // A name given at creation is read back both through xv_get and as the Qt objectName of the
    // object's window.
    void* object = xv_create(nullptr, TEST_WINDOW, XV_NAME, "main", 0);
    EXPECT_STREQ(static_cast<const char*>(xv_get(object, XV_NAME)), "main");
    EXPECT_EQ(static_cast<RavlinObject*>(object)->Window()->objectName(), QStringLiteral("main"));
    xv_destroy(object);
}

} // namespace
