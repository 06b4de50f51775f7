// A translator filled entry by entry: the stand-in for the old insert()/clear() interface of QTranslator,
// which the text-file loaders fill.
#pragma once

#include <VornType/vorntype_export.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTranslator>

#include <utility>

class VORNTYPE_EXPORT SQ_Translator : public QTranslator {
    Q_OBJECT
public:
    explicit SQ_Translator(QObject* parent = nullptr);
    ~SQ_Translator() override;

    /// Enters one translation; a later entry for the same context and source text replaces the earlier.
    /// Null context or source count as empty texts.
    void insert(const char* context, const char* sourceText, const QString& translation);
    /// Removes every entry.
    void clear();
    /// The number of entries.
    qsizetype count() const { return i_Entries.size(); }

    /// The translation of (context, source text) compared byte for byte; a null QString when there is none,
    /// so that the application asks its other translators. Disambiguation and count do not select entries.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    using t_Key = std::pair<QByteArray, QByteArray>;
    QHash<t_Key, QString> i_Entries;
};
