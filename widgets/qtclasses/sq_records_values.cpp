// The records of the value classes: brushes, images, pixmaps and icon sets. They have no QObject or
// QWidget part; pictures are stored as the bytes of Qt's stream format, which the reader detects.
#include "sq_records_p.h"

#include "sq_recordio_p.h"

#include <Ondrel/s_objectstream.h>
#include <VornType/sq_iconset.h>
#include <VornType/sqtypes_classesex.h>
#include <VornType/sqtypes_images.h>

#include <QBitmap>
#include <QBrush>
#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPixmap>

namespace {

// These are the mask word values that follow a pixmap's bytes. The heuristic kind is only ever
// read, while a separate kind is followed by the mask as its own pixmap record.
enum : int { maskNone, maskHeuristic, maskSeparate };

// Qt's oldest picture format is plain PNG, which every later reader detects.
template <class T> QByteArray Encode(const T& picture) {
    // The bytes are the QDataStream encoding of the picture, written with version Qt_2_1.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_2_1);
    out << picture;
    return bytes;
}

// A length word is followed by the raw bytes. An empty array writes only the 0 length.
long WriteBytes(s_ObjectStream* stream, const QByteArray& bytes) {
    long written = SQ_Record::WriteInt(stream, int(bytes.size()));
    return written + stream->WriteByte(bytes.constData(), int(bytes.size()));
}

// The byte count is refused before anything is allocated when the file cannot hold it.
long ReadBytes(s_ObjectStream* stream, QByteArray& bytes, t_SMetaType* type, void* object) {
    int count = 0;
    // ReadCount takes a minimum of one byte per element, so the resize below never exceeds the
    // bytes the stream still holds.
    long read = SQ_Record::ReadCount(stream, count, 1, type, object);
    bytes.resize(count);
    return read + stream->ReadByte(bytes.data(), count);
}

long SavePixmap(const QPixmap& pixmap, s_ObjectStream* stream) {
    // A null pixmap writes only the 0 length, with no mask word. LoadPixmap returns on empty data
    // before reading a mask, so the two sides stay in step.
    if (pixmap.isNull()) return SQ_Record::WriteInt(stream, 0);
    long bytes = WriteBytes(stream, Encode(pixmap));
    if (!pixmap.hasAlphaChannel()) return bytes + SQ_Record::WriteInt(stream, maskNone);
    bytes += SQ_Record::WriteInt(stream, maskSeparate);
    // The mask is written through SQ_WritePixmap as a nested pixmap record.
    return bytes + SQ_WritePixmap(stream, QPixmap::fromImage(pixmap.mask().toImage()));
}

long LoadMask(QPixmap& pixmap, s_ObjectStream* stream) {
    int kind = 0;
    long bytes = SQ_Record::ReadInt(stream, kind);
    // The heuristic mask is built from the loaded pixmap itself. A null pixmap, from failed
    // decoding, gets none.
    if (kind == maskHeuristic && !pixmap.isNull()) pixmap.setMask(pixmap.createHeuristicMask(true));
    if (kind != maskSeparate) return bytes;
    std::unique_ptr<QPixmap> mask;
    bytes += SQ_ReadPixmap(stream, mask);
    // The mask record is always consumed, but it is applied only when it loaded and matches the
    // pixmap's size.
    if (mask && !pixmap.isNull() && mask->size() == pixmap.size()) pixmap.setMask(QBitmap::fromPixmap(*mask));
    return bytes;
}

long LoadPixmap(QPixmap& pixmap, s_ObjectStream* stream) {
    QByteArray data;
    long bytes = ReadBytes(stream, data, SMetaType_QPixmap(), &pixmap);
    if (data.isEmpty()) {
        pixmap = QPixmap();
        return bytes;
    }
    // After a decode failure the pixmap is reset but the mask word is still read, which keeps the
    // stream position correct.
    if (!pixmap.loadFromData(data)) pixmap = QPixmap();
    return bytes + LoadMask(pixmap, stream);
}

long LoadImage(QImage& image, s_ObjectStream* stream) {
    QByteArray data;
    const long bytes = ReadBytes(stream, data, SMetaType_QImage(), &image);
    // Images have no mask word, so empty or undecodable data simply leaves a null image.
    if (data.isEmpty() || !image.loadFromData(data)) image = QImage();
    return bytes;
}

bool ValidBrushStyle(int style) {
    // Styles from NoBrush through DiagCrossPattern and TexturePattern are accepted. Gradient
    // styles, which lie between them, are rejected.
    return (style >= Qt::NoBrush && style <= Qt::DiagCrossPattern) || style == Qt::TexturePattern;
}

long SaveBrush(const QBrush& brush, s_ObjectStream* stream) {
    long bytes = SQ_Record::WriteInt(stream, int(brush.style()));
    bytes += SQ_Record::WriteColor(stream, brush.color());
    // Only a texture brush writes a real pixmap. Other styles write a null pixmap record.
    return bytes + SQ_WritePixmap(stream, brush.style() == Qt::TexturePattern ? brush.texture() : QPixmap());
}

long LoadBrush(QBrush& brush, s_ObjectStream* stream) {
    int style = 0;
    QColor color;
    long bytes = SQ_Record::ReadInt(stream, style);
    bytes += SQ_Record::ReadColor(stream, color);
    std::unique_ptr<QPixmap> texture;
    bytes += SQ_ReadPixmap(stream, texture);
    brush.setColor(color);
    // setTexture sets the texture style itself. A texture style with no pixmap keeps the brush's
    // current style, and any other invalid style, such as a gradient, becomes NoBrush.
    if (texture)
        brush.setTexture(*texture);
    else if (style != Qt::TexturePattern)
        brush.setStyle(ValidBrushStyle(style) ? Qt::BrushStyle(style) : Qt::NoBrush);
    return bytes;
}

// Sizes and modes of the slots an icon set can hold; the entry has no state, so only Off pictures.
constexpr SQ_IconSet::Size iconSizes[] = {SQ_IconSet::Small, SQ_IconSet::Large};
constexpr SQ_IconSet::Mode iconModes[] = {SQ_IconSet::Normal, SQ_IconSet::Disabled, SQ_IconSet::Active};

// The first pass counts the slots that are not generated, so the count word can come before the
// entries. Two sizes and three modes allow at most six entries.
long SaveIconSet(const SQ_IconSet& set, s_ObjectStream* stream) {
    int count = 0;
    for (const SQ_IconSet::Size size : iconSizes)
        for (const SQ_IconSet::Mode mode : iconModes)
            count += set.isGenerated(size, mode) ? 0 : 1;
    long bytes = SQ_Record::WriteInt(stream, count);
    for (const SQ_IconSet::Size size : iconSizes)
        for (const SQ_IconSet::Mode mode : iconModes) {
            if (set.isGenerated(size, mode)) continue;
            bytes += SQ_Record::WriteInts(stream, {int(size), int(mode)});
            bytes += SQ_WritePixmap(stream, set.pixmap(size, mode));
        }
    return bytes;
}

long LoadIconSet(SQ_IconSet& set, s_ObjectStream* stream) {
    int count = 0;
    // Each entry holds its size and mode words and a pixmap record.
    long bytes = SQ_Record::ReadCount(stream, count, 8 + Ondrel_StreamRecordHeader, SMetaType_QIconSet(), &set);
    for (int i = 0; i < count; ++i) {
        int slot[2] = {};
        bytes += SQ_Record::ReadInts(stream, slot, 2);
        std::unique_ptr<QPixmap> pixmap;
        bytes += SQ_ReadPixmap(stream, pixmap);
        // Automatic is accepted on read, though saving never writes it. An invalid slot still
        // consumes its pixmap record but leaves the set unchanged.
        const bool valid = slot[0] >= SQ_IconSet::Automatic && slot[0] <= SQ_IconSet::Large &&
                           slot[1] >= SQ_IconSet::Normal && slot[1] <= SQ_IconSet::Active;
        if (pixmap && valid) set.setPixmap(*pixmap, SQ_IconSet::Size(slot[0]), SQ_IconSet::Mode(slot[1]));
    }
    return bytes;
}

template <class T, class Save, class Load, class Reset>
long ValueManager(void* object, s_ObjectStream* stream, int operation, Save save, Load load, Reset reset) {
    // A null object returns 0. Init resets the value to its default, and any operation other than
    // save or load reads and writes nothing.
    if (!object) return 0;
    T& value = *static_cast<T*>(object);
    switch (operation) {
    case Ondrel_smInit: reset(value); return 0;
    case Ondrel_smSave: return save(value, stream);
    case Ondrel_smLoad: return load(value, stream);
    default: return 0;
    }
}

} // namespace

long SQ_WritePixmap(s_ObjectStream* stream, const QPixmap& pixmap) {
    // The local copy gives WriteObject a non-const pointer while the caller's pixmap stays const.
    // A null pixmap becomes a null record.
    QPixmap copy = pixmap;
    return stream->WriteObject(SMetaType_QPixmap(), pixmap.isNull() ? nullptr : &copy, nullptr);
}

long SQ_ReadPixmap(s_ObjectStream* stream, std::unique_ptr<QPixmap>& pixmap) {
    void* object = nullptr;
    const long bytes = stream->ReadObject(SMetaType_QPixmap(), &object, nullptr);
    // The caller takes ownership of the pixmap the stream allocated. A null record leaves the
    // pointer empty.
    pixmap.reset(static_cast<QPixmap*>(object));
    return bytes;
}

long SQ_WriteIconSet(s_ObjectStream* stream, const SQ_IconSet* iconSet) {
    // A null set pointer is passed through and written as a null record.
    return stream->WriteObject(SMetaType_QIconSet(), const_cast<SQ_IconSet*>(iconSet), nullptr);
}

long SQ_ReadIconSet(s_ObjectStream* stream, std::unique_ptr<SQ_IconSet>& iconSet) {
    void* object = nullptr;
    const long bytes = stream->ReadObject(SMetaType_QIconSet(), &object, nullptr);
    // Ownership of the allocated set passes to the caller. A null record leaves the pointer empty.
    iconSet.reset(static_cast<SQ_IconSet*>(object));
    return bytes;
}

long SQ_PixmapManager(void* object, s_ObjectStream* stream, int operation, void*) {
    return ValueManager<QPixmap>(object, stream, operation, &SavePixmap, &LoadPixmap,
                                 [](QPixmap& p) { p = QPixmap(); });
}

long SQ_ImageManager(void* object, s_ObjectStream* stream, int operation, void*) {
    // Images are saved as their encoded bytes only, with no mask word, to match LoadImage.
    const auto save = [](const QImage& image, s_ObjectStream* s) { return WriteBytes(s, Encode(image)); };
    return ValueManager<QImage>(object, stream, operation, save, &LoadImage, [](QImage& i) { i = QImage(); });
}

long SQ_BrushManager(void* object, s_ObjectStream* stream, int operation, void*) {
    return ValueManager<QBrush>(object, stream, operation, &SaveBrush, &LoadBrush, [](QBrush& b) { b = QBrush(); });
}

long SQ_IconSetManager(void* object, s_ObjectStream* stream, int operation, void*) {
    return ValueManager<SQ_IconSet>(object, stream, operation, &SaveIconSet, &LoadIconSet,
                                    [](SQ_IconSet& s) { s = SQ_IconSet(); });
}
