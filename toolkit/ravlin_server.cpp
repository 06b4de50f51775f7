/*
 * Brings up the server-object unit: it starts the core unit, registers the colour map, font, image
 * and cursor classes with the kernel, then maps each xvtype constant to its meta type.
 * Finalization removes those four xvtype mappings and then stops the core unit.
 */
#include <Ravlin/ravlin_server.h>

#include <Ondrel/registry.h>
#include <Ondrel/unit_state.h>
#include <Ravlin/ravlin_core.h>
#include <Ravlin/xv_typeregistry.h>
#include <Ravlin/xvo_colormap.h>
#include <Ravlin/xvo_cursor.h>
#include <Ravlin/xvo_font.h>
#include <Ravlin/xvo_image.h>

namespace {
constinit t_UnitState unit;
}

void RavlinServer::i_Initialization() {
    unit.Initialize([] {
        RavlinCore::i_Initialization();
        Ondrel_RegisterType(xvo_ColorMap::SMetaType_xvo_ColorMap(), nullptr);
        Ondrel_RegisterType(xvo_Font::SMetaType_xvo_Font(), nullptr);
        Ondrel_RegisterType(xvo_Image::SMetaType_xvo_Image(), nullptr);
        Ondrel_RegisterType(xvo_Cursor::SMetaType_xvo_Cursor(), nullptr);
        RegisterXvType(CMS, xvo_ColorMap::SMetaType_xvo_ColorMap());
        RegisterXvType(FONT, xvo_Font::SMetaType_xvo_Font());
        RegisterXvType(SERVER_IMAGE, xvo_Image::SMetaType_xvo_Image());
        RegisterXvType(CURSOR, xvo_Cursor::SMetaType_xvo_Cursor());
    });
}

void RavlinServer::i_Finalization() {
    unit.Finalize([] {
        UnRegisterXvType(xvo_ColorMap::SMetaType_xvo_ColorMap());
        UnRegisterXvType(xvo_Font::SMetaType_xvo_Font());
        UnRegisterXvType(xvo_Image::SMetaType_xvo_Image());
        UnRegisterXvType(xvo_Cursor::SMetaType_xvo_Cursor());
        // The core unit stops last, after this unit's xvtypes are gone, which reverses the start
        // order.
        RavlinCore::i_Finalization();
    });
}
