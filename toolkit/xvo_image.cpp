/*
 * Keeps a QImage as the object's bound widget, together with a copy of its width, height and
 * depth. CreateWidget starts with an empty picture. Bits the application sets before CreateDone
 * are only stored and are wrapped when creation finishes; bits set later are wrapped at once.
 * Resize, SetDepth, Load and BuildFromBits each replace the picture, then Synchronise copies its
 * size back and reports a change. A colour map is referenced and given up in DestroyWidget, or
 * dropped when it reports its own destruction.
 */
#include <Ravlin/xvo_image.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/xlib_pixel.h>
#include <Ravlin/xvo_colormap.h>
#include <VornType/vorntypes_string.h>

#include <QImage>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Image, RavlinObject)

namespace {

// The image format that holds a depth; Format_Invalid for depths no format has.
QImage::Format FormatOf(int depth) {
    switch (depth) {
    case 1: return QImage::Format_Mono;
    case 8: return QImage::Format_Indexed8;
    case 16: return QImage::Format_RGB16;
    case 24: return QImage::Format_RGB888;
    case 32: return QImage::Format_RGB32;
    default: return depth < 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32;
    }
}

// Qt leaves a new picture's pixels unset; an empty picture is all zeros.
QImage EmptyImage(int width, int height, int depth) {
    // A zero-sized picture is null in Qt, so it is not filled.
    QImage image(width, height, FormatOf(depth));
    if (!image.isNull())
        image.fill(0);
    return image;
}

} // namespace

void xvo_Image::CreateWidget(RavlinObject* owner) {
    RavlinObject::CreateWidget(owner);
    // A 0×0 picture of depth 1, which is null until a size or bits arrive.
    i_image = new QImage(EmptyImage(0, 0, 1));
    AttachWidget(i_image, nullptr, SERVER_IMAGE);
}

void xvo_Image::DestroyWidget() {
    // The colour map reference is given up before the image is detached.
    SetColorMap(nullptr);
    AttachWidget(nullptr, nullptr, SERVER_IMAGE);
    // NOTE: with the keep flag the picture is left to whoever else holds it.
    if (!i_keep)
        delete i_image;
    i_image = nullptr;
    RavlinObject::DestroyWidget();
}

void xvo_Image::CreateDone() {
    RavlinObject::CreateDone();
    if (i_bits)
        BuildFromBits();
}

void xvo_Image::ReferenceDestroyed(RavlinObject* source) {
    RavlinObject::ReferenceDestroyed(source);
    if (source == i_colorMap)
        i_colorMap = nullptr;
}

void xvo_Image::Synchronise() {
    i_width = i_image ? i_image->width() : 0;
    i_height = i_image ? i_image->height() : 0;
    // An empty picture keeps the depth already stored, so a depth set earlier survives for the
    // next picture.
    if (i_width > 0 && i_height > 0)
        i_depth = i_image->depth();
    ReportChange(0);
}

void xvo_Image::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Without a picture the sizes are only stored, for BuildFromBits to use.
    if (!i_image) {
        i_width = width;
        i_height = height;
        return ReportChange(0);
    }
    // Example: 10×10 resized to 20×5 is scaled smoothly. Resizing from 0×0 to 20×5, or to any zero
    // size, makes a zero-filled picture at the stored depth.
    if (i_width && i_height && width && height) {
        *i_image = i_image->scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return Synchronise();
    }
    i_width = width;
    i_height = height;
    *i_image = EmptyImage(width, height, i_depth);
    ReportChange(0);
}

void xvo_Image::SetDepth(int depth) {
    // Out-of-range depths and the current depth are ignored.
    if (depth < 1 || depth > 32 || depth == i_depth)
        return;
    // An empty picture has no depth to convert: keep the new one for the picture still to come.
    if (!i_image || i_image->isNull()) {
        i_depth = depth;
        return;
    }
    *i_image = i_image->convertToFormat(FormatOf(depth));
    Synchronise();
}

void xvo_Image::SetColorMap(void* handle) {
    auto* colorMap = dynamic_cast<xvo_ColorMap*>(FromHandle(handle));
    // Setting the same map again changes no reference. A new map is referenced before the old one
    // is released.
    if (colorMap == i_colorMap)
        return;
    xvo_ColorMap* old = i_colorMap;
    i_colorMap = colorMap;
    if (colorMap)
        colorMap->AddReference(this);
    if (old)
        old->ReleaseReference(this);
}

void xvo_Image::Load(const char* fileName) {
    QImage loaded;
    // The image is left unchanged if there is no widget, no file name, or the file cannot be
    // loaded.
    if (!i_image || !fileName || !loaded.load(StringToQString(fileName)))
        return;
    *i_image = loaded;
    Synchronise();
}

void xvo_Image::SetBits(void* bits) {
    i_bits = bits;
    // Before CreateDone the bits are only kept; CreateDone builds the picture from them.
    if (Flags() & RVF_CreateDone)
        BuildFromBits();
}

void xvo_Image::BuildFromBits() {
    // If there is no picture (not yet created, or already destroyed), one of the stored size is
    // made and bound first.
    if (!i_image) {
        i_image = new QImage(EmptyImage(i_width, i_height, i_depth));
        AttachWidget(i_image, nullptr, SERVER_IMAGE);
        Synchronise();
    }
    const QImage::Format format = FormatOf(i_depth);
    // The depth must equal the format's bit count exactly. Depth 4 maps to Indexed8, which has 8
    // bits, so it is refused; only depths 1, 8, 16, 24 and 32 are wrapped.
    if (!i_bits || i_width < 1 || i_height < 1 || QImage::toPixelFormat(format).bitsPerPixel() != uint(i_depth))
        return;
    // Rows are padded to 32 bits, as the application laid them out.
    const qsizetype bytesPerLine = (qsizetype(i_width) * i_depth + 31) / 32 * 4;
    // This QImage uses the application's buffer without copying it, and assigning it to the widget
    // shares that buffer.
    QImage wrapped(static_cast<uchar*>(i_bits), i_width, i_height, bytesPerLine, format);
    // A colour table is set only for indexed formats, holding the map's colours in index order.
    if (i_colorMap && (format == QImage::Format_Mono || format == QImage::Format_Indexed8)) {
        QList<QRgb> table;
        for (int index = 0; index < i_colorMap->Count(); ++index)
            table.append(i_colorMap->ColorAt(index).rgb());
        wrapped.setColorTable(table);
    }
    *i_image = wrapped;
    Synchronise();
}

bool xvo_Image::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    // The base class gets each attribute first.
    return RavlinObject::SetAttr(attribute, cursor) || SetImageAttr(attribute, cursor);
}

bool xvo_Image::SetImageAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case XV_WIDTH: Resize(cursor.NextInt(), i_height); return true;
    case XV_HEIGHT: Resize(i_width, cursor.NextInt()); return true;
    case SERVER_IMAGE_DEPTH: SetDepth(cursor.NextInt()); return true;
    case SERVER_IMAGE_BITS:
    case SERVER_IMAGE_X_BITS: SetBits(cursor.NextPointer()); return true;
    case SERVER_IMAGE_COLORMAP:
        // The value is consumed and only a message is logged.
        cursor.NextWord();
        RavlinMessage("set 'SERVER_IMAGE_COLORMAP' property not work\n");
        return true;
    case SERVER_IMAGE_BITMAP_FILE: Load(cursor.NextString()); return true;
    case SERVER_IMAGE_PIXMAP:
        cursor.NextWord();
        RavlinMessage("set 'SERVER_IMAGE_PIXMAP' property not work\n");
        return true;
    case SERVER_IMAGE_KEEP: i_keep = cursor.NextBool(); return true;
    case SERVER_IMAGE_CMS: SetColorMap(cursor.NextHandle()); return true;
    default: return false;
    }
}

bool xvo_Image::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    return RavlinObject::GetAttr(value, attribute, cursor) || GetImageAttr(value, attribute);
}

bool xvo_Image::GetImageAttr(std::intptr_t& value, std::uint32_t attribute) {
    switch (attribute) {
    case XV_WIDTH: value = i_width; return true;
    case XV_HEIGHT: value = i_height; return true;
    case SERVER_IMAGE_DEPTH: value = i_depth; return true;
    case SERVER_IMAGE_BITS:
    // Both attributes return the application's pointer as it was given.
    case SERVER_IMAGE_X_BITS: value = reinterpret_cast<std::intptr_t>(i_bits); return true;
    case SERVER_IMAGE_PIXMAP:
        RavlinMessage("get 'SERVER_IMAGE_PIXMAP' property not work\n");
        value = 0;
        return true;
    case SERVER_IMAGE_KEEP: value = i_keep; return true;
    case SERVER_IMAGE_CMS: value = reinterpret_cast<std::intptr_t>(i_colorMap); return true;
    default: return false;
    }
}
