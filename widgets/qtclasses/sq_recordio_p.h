// The encodings the Qt class records share: 32-bit words, texts, colours, and counts checked against
// what remains of the file.
#pragma once

#include <Ondrel/ondrel_forward.h>

#include <QColor>
#include <QRect>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <initializer_list>

class QObject;

namespace SQ_Record {

/// One 32-bit word; returns 4.
long WriteInt(s_ObjectStream* stream, int value);
long ReadInt(s_ObjectStream* stream, int& value);
/// Words in order; returns 4 per word.
long WriteInts(s_ObjectStream* stream, std::initializer_list<int> values);
long WriteInts(s_ObjectStream* stream, const int* values, int count);
long ReadInts(s_ObjectStream* stream, int* values, int count);
/// A word read as a flag: any value but 0 is true.
long ReadBool(s_ObjectStream* stream, bool& value);
/// A text in the local 8-bit encoding.
long WriteText(s_ObjectStream* stream, const QString& text);
long ReadText(s_ObjectStream* stream, QString& text);
/// A text as Latin-1 bytes (object names and the spin box's texts).
long WriteLatin1(s_ObjectStream* stream, const QString& text);
long ReadLatin1(s_ObjectStream* stream, QString& text);
/// A colour as 0xFFRRGGBB.
long WriteColor(s_ObjectStream* stream, const QColor& color);
long ReadColor(s_ObjectStream* stream, QColor& color);
/// `count` colours in order, each as WriteColor writes it; returns 4 per colour.
long WriteColors(s_ObjectStream* stream, const QColor* colors, int count);
long ReadColors(s_ObjectStream* stream, QColor* colors, int count);

/// A dynamic property of the object; invalid when it has none by that name. Much cheaper than
/// QObject::property, which searches the class's own properties first.
QVariant Dynamic(const QObject* object, const char* name);

/// Keeps an older-only value as a dynamic property: only when it differs from `fallback` or a
/// property is already there, so untouched objects carry none.
void StoreProperty(QObject* object, const char* name, int value, int fallback = 0);

/// Reads a count of entries that take at least `entryBytes` each. A negative count, or one that what
/// remains of the file cannot hold, is reported as 1296 naming `type` and `object` (through the stream's
/// interceptors) before the caller allocates or creates anything; when let pass, the count reads 0.
long ReadCount(s_ObjectStream* stream, int& count, long entryBytes, t_SMetaType* type, void* object);
/// Reports 1296 naming `type` and `object` through the stream's interceptors and abandons the record.
[[noreturn]] void RefuseCount(s_ObjectStream* stream, t_SMetaType* type, void* object);

/// The largest size a Qt 2 window could have; files keep it as the "no limit" value.
inline constexpr int qt2MaxSize = 32767;
/// A rectangle from saved words with its position and size clamped to what a Qt 2 window could hold,
/// so that a damaged file asks for no absurd window and Qt's edge arithmetic cannot overflow.
QRect LoadedRect(int x, int y, int width, int height);

} // namespace SQ_Record
