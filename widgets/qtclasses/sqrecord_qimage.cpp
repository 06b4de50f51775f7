/*
 * Stores a QImage in an object stream as a 32-bit length followed by that many bytes of the
 * image's QDataStream encoding, and reads it back with QImage::loadFromData. The manager function
 * sends the stream's init, save and load operations to the two helpers. The register function
 * attaches the manager to the QImage meta type.
 */
#include <VornType/sqrecord_qimage.h>

#include <Ondrel/s_objectstream.h>
#include <VornType/sqtypes_images.h>

#include <QBuffer>
#include <QDataStream>
#include <QImage>

#include <cstdint>

namespace {

// The older stream version writes the plain PNG bytes that loadFromData recognises.
QByteArray ImageBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_2_1);
    out << image;
    return bytes;
}

long SaveImage(QImage* image, s_ObjectStream* stream) {
    const QByteArray bytes = ImageBytes(*image);
    // The size is narrowed to 32 bits to match the DWORD length field.
    const std::int32_t n = std::int32_t(bytes.size());
    long written = stream->WriteDWord(&n, 1);
    // The result is the sum of the counts both writes report.
    return written + stream->WriteByte(bytes.constData(), n);
}

long LoadImage(QImage* image, s_ObjectStream* stream) {
    *image = QImage();
    std::int32_t n = 0;
    long read = stream->ReadDWord(&n, 1);
    // The length is checked against the file before anything is allocated.
    if (n < 0 || n > stream->Remaining()) {
        stream->ReportDataError(Ondrel_seNegativeCount, SMetaType_QImage(), image);
        // On refusal, only the count from the length read is returned.
        return read;
    }
    QByteArray bytes(n, '\0');
    read += stream->ReadByte(bytes.data(), n);
    // The result of loadFromData is ignored; on unreadable bytes Qt leaves the image null.
    image->loadFromData(bytes);
    return read;
}

} // namespace

long SQRecord_QImageManager(void* object, s_ObjectStream* stream, int operation, void* /*param*/) {
    auto* const image = static_cast<QImage*>(object);
    // A null object or stream does nothing and returns 0.
    if (!image || !stream) return 0;
    switch (operation) {
    case Ondrel_smInit:
        *image = QImage();
        return 0;
    case Ondrel_smSave:
        return SaveImage(image, stream);
    case Ondrel_smLoad:
        return LoadImage(image, stream);
    default:
        return 0;
    }
}

void SQRecord_RegisterQImage() {
    s_ObjectStream::RegisterManager(SMetaType_QImage(), &SQRecord_QImageManager);
}
