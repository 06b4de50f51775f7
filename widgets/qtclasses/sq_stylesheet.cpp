/*
 * Holds declarations per tag in a name-sorted map and emits changed only when a tag's text really
 * changes; css joins them one rule per line.
 */
#include <VornType/sq_stylesheet.h>

SQ_StyleSheet::SQ_StyleSheet(QObject* parent) : QObject(parent) {}

SQ_StyleSheet::~SQ_StyleSheet() = default;

void SQ_StyleSheet::setStyle(const QString& tag, const QString& declarations) {
    // An absent tag reads as empty, so clearing one emits nothing.
    if (style(tag) == declarations) return;
    if (declarations.isEmpty())
        i_styles.remove(tag);
    else
        i_styles.insert(tag, declarations);
    emit changed();
}

QString SQ_StyleSheet::style(const QString& tag) const {
    return i_styles.value(tag);
}

QString SQ_StyleSheet::css() const {
    QString sheet;
    for (auto it = i_styles.cbegin(); it != i_styles.cend(); ++it)
        sheet += it.key() + QStringLiteral(" { ") + it.value() + QStringLiteral(" }\n");
    return sheet;
}
