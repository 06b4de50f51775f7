/*
 * Holds translations in a hash keyed by the byte strings of context and source text. translate
 * builds its key from the caller's bytes without copying them and returns a default QString when
 * no entry matches.
 */
#include <VornType/sq_translator.h>

SQ_Translator::SQ_Translator(QObject* parent) : QTranslator(parent) {}

SQ_Translator::~SQ_Translator() = default;

void SQ_Translator::insert(const char* context, const char* sourceText, const QString& translation) {
    i_Entries.insert(t_Key(QByteArray(context), QByteArray(sourceText)), translation);
}

void SQ_Translator::clear() {
    i_Entries.clear();
}

QString SQ_Translator::translate(const char* context, const char* sourceText, const char*, int) const {
    // fromRawData: no copy of the caller's bytes for a look-up.
    const auto raw = [](const char* text) {
        return text ? QByteArray::fromRawData(text, qstrlen(text)) : QByteArray();
    };
    return i_Entries.value(t_Key(raw(context), raw(sourceText)));
}

bool SQ_Translator::isEmpty() const {
    return i_Entries.isEmpty();
}
