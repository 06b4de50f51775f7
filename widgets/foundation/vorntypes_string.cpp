/*
 * Converts between std::string and QString through the local 8-bit encoding.
 */
#include <VornType/vorntypes_string.h>

#include <QByteArray>

#include <cstring>

QString StringToQString(const std::string& text) {
    // strlen stops the conversion at an embedded NUL.
    return QString::fromLocal8Bit(text.c_str(), qsizetype(std::strlen(text.c_str())));
}

std::string QStringToString(const QString& text) {
    if (text.isEmpty()) return {};
    const QByteArray bytes = text.toLocal8Bit();
    return std::string(bytes.constData(), std::strlen(bytes.constData()));
}
