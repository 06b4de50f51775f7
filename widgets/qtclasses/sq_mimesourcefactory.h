// Named data for rich text: images and documents a text view asks for by name.
#pragma once

#include <VornType/vorntype_export.h>

#include <QHash>
#include <QString>
#include <QVariant>

class VORNTYPE_EXPORT SQ_MimeSourceFactory {
public:
    SQ_MimeSourceFactory() = default;
    SQ_MimeSourceFactory(const SQ_MimeSourceFactory&) = delete;
    SQ_MimeSourceFactory& operator=(const SQ_MimeSourceFactory&) = delete;
    virtual ~SQ_MimeSourceFactory();

    /// An invalid value removes the entry.
    void setData(const QString& name, const QVariant& data);
    /// Invalid when the name is unknown.
    virtual QVariant data(const QString& name) const;
    void setText(const QString& name, const QString& text) { setData(name, text); }

private:
    QHash<QString, QVariant> i_data;
};
