/*
 * Encodes the basic values that the Qt class records store, and reads them back through an
 * s_ObjectStream. Integers, flags and colours each travel as 32-bit words, and texts travel as
 * stream strings. Every function returns the byte count the stream reports, so callers can add it
 * to their record's total. The count helpers check a saved count against the bytes still in the
 * stream before a caller allocates anything, and LoadedRect limits rectangles to the older window
 * size.
 */
#include "sq_recordio_p.h"

#include <Ondrel/s_objectstream.h>
#include <VornType/vorntypes_string.h>

#include <QObject>
#include <QVariant>

#include <algorithm>
#include <string>

long SQ_Record::WriteInt(s_ObjectStream* stream, int value) {
    // int and std::int32_t have the same size (asserted below), so no value is narrowed.
    const std::int32_t word = value;
    return stream->WriteDWord(&word, 1);
}

long SQ_Record::ReadInt(s_ObjectStream* stream, int& value) {
    // word starts at 0, so value is 0 whenever the stream leaves the word untouched.
    std::int32_t word = 0;
    const long bytes = stream->ReadDWord(&word, 1);
    value = word;
    return bytes;
}

// Words go to and from the stream as one block: the stream's cost is per call, not per byte.
static_assert(sizeof(int) == sizeof(std::int32_t));

long SQ_Record::WriteInts(s_ObjectStream* stream, std::initializer_list<int> values) {
    // The list's elements are contiguous, so they go to the stream as one block; an empty list
    // passes a count of 0.
    return stream->WriteDWord(values.begin(), int(values.size()));
}

long SQ_Record::WriteInts(s_ObjectStream* stream, const int* values, int count) {
    return stream->WriteDWord(values, count);
}

// values must have room for count words.
long SQ_Record::ReadInts(s_ObjectStream* stream, int* values, int count) {
    return stream->ReadDWord(values, count);
}

long SQ_Record::ReadBool(s_ObjectStream* stream, bool& value) {
    int word = 0;
    const long bytes = ReadInt(stream, word);
    value = word != 0;
    return bytes;
}

long SQ_Record::WriteText(s_ObjectStream* stream, const QString& text) {
    return stream->WriteString(QStringToString(text));
}

long SQ_Record::ReadText(s_ObjectStream* stream, QString& text) {
    std::string bytes;
    const long read = stream->ReadString(&bytes);
    text = StringToQString(bytes);
    return read;
}

long SQ_Record::WriteLatin1(s_ObjectStream* stream, const QString& text) {
    const QByteArray bytes = text.toLatin1();
    // The explicit length keeps embedded NUL characters. Characters outside Latin-1 cannot be
    // represented by toLatin1.
    return stream->WriteString(std::string(bytes.constData(), std::size_t(bytes.size())));
}

long SQ_Record::ReadLatin1(s_ObjectStream* stream, QString& text) {
    std::string bytes;
    const long read = stream->ReadString(&bytes);
    // Each byte becomes the Latin-1 character of the same value, so no byte sequence is rejected.
    text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    return read;
}

long SQ_Record::WriteColor(s_ObjectStream* stream, const QColor& color) {
    // The top byte is forced to 0xFF, so alpha is never stored: a half-transparent red 0x80FF0000
    // is written as 0xFFFF0000.
    const std::uint32_t word = color.rgb() | 0xFF000000u;
    return stream->WriteDWord(&word, 1);
}

long SQ_Record::ReadColor(s_ObjectStream* stream, QColor& color) {
    std::uint32_t word = 0;
    const long bytes = stream->ReadDWord(&word, 1);
    // The same mask on reading makes a word with any top byte load as an opaque colour.
    color = QColor::fromRgb(word | 0xFF000000u);
    return bytes;
}

namespace {
// Colours go in blocks of up to this many words.
constexpr int colorBlock = 64;
} // namespace

// Converts into a fixed buffer and writes at most 64 words per call, so 150 colours go as 64, 64
// and 22. A count of 0 or less writes nothing and returns 0.
long SQ_Record::WriteColors(s_ObjectStream* stream, const QColor* colors, int count) {
    long bytes = 0;
    std::uint32_t words[colorBlock];
    for (int done = 0; done < count;) {
        const int n = std::min(count - done, colorBlock);
        for (int i = 0; i < n; ++i)
            words[i] = colors[done + i].rgb() | 0xFF000000u;
        bytes += stream->WriteDWord(words, n);
        done += n;
    }
    return bytes;
}

long SQ_Record::ReadColors(s_ObjectStream* stream, QColor* colors, int count) {
    long bytes = 0;
    // Zeroed so that words the stream leaves unfilled in the first block load as opaque black.
    std::uint32_t words[colorBlock] = {};
    for (int done = 0; done < count;) {
        const int n = std::min(count - done, colorBlock);
        bytes += stream->ReadDWord(words, n);
        for (int i = 0; i < n; ++i)
            colors[done + i] = QColor::fromRgb(words[i] | 0xFF000000u);
        done += n;
    }
    return bytes;
}

// object must not be null. The name list is searched before property() is called, so a missing
// name costs no lookup of the class's declared properties.
QVariant SQ_Record::Dynamic(const QObject* object, const char* name) {
    if (!object->dynamicPropertyNames().contains(name)) return {};
    return object->property(name);
}

void SQ_Record::StoreProperty(QObject* object, const char* name, int value, int fallback) {
    // Example with fallback 0: a fresh object given 0 gets no property, and one given 5 gets it.
    // Given 0 again later, the existing property is overwritten with 0 rather than left at 5.
    if (value != fallback || SQ_Record::Dynamic(object, name).isValid()) object->setProperty(name, value);
}

// Example: with 4 bytes per entry and 100 bytes left, counts up to 25 pass and 26 fails. An
// entryBytes of 0 or less checks only the sign.
long SQ_Record::ReadCount(s_ObjectStream* stream, int& count, long entryBytes, t_SMetaType* type, void* object) {
    const long bytes = ReadInt(stream, count);
    // Divided, never multiplied: a huge count cannot overflow the comparison.
    if (count < 0 || (entryBytes > 0 && count > stream->Remaining() / entryBytes)) {
        // Reported like every stream failure; when an interceptor lets it pass, no entry is read.
        count = 0;
        stream->ReportDataError(Ondrel_seNegativeCount, type, object);
    }
    return bytes;
}

// The throw follows the report in every case, so caller code after this call never runs. The
// exception is thrown as a pointer to a heap object.
void SQ_Record::RefuseCount(s_ObjectStream* stream, t_SMetaType* type, void* object) {
    stream->ReportDataError(Ondrel_seNegativeCount, type, object);
    // Let pass by an interceptor, the rest of the record still cannot be read: the stream resets the
    // object and goes on after the record.
    throw new e_ObjectStream(stream, Ondrel_seNegativeCount, type, object, nullptr);
}

// Example: (-40000, 10, 50000, -5) gives a rectangle at (-32767, 10) of size 32767 by 0.
QRect SQ_Record::LoadedRect(int x, int y, int width, int height) {
    const auto position = [](int v) { return std::clamp(v, -qt2MaxSize, qt2MaxSize); };
    const auto size = [](int v) { return std::clamp(v, 0, qt2MaxSize); };
    return QRect(position(x), position(y), size(width), size(height));
}
