// Styles of rich-text tags, turned into the default style sheet of a text view's document.
#pragma once

#include <VornType/vorntype_export.h>

#include <QMap>
#include <QObject>
#include <QString>

class VORNTYPE_EXPORT SQ_StyleSheet : public QObject {
    Q_OBJECT
public:
    explicit SQ_StyleSheet(QObject* parent = nullptr);
    ~SQ_StyleSheet() override;

    /// CSS declarations for `tag` ("color: red; font-weight: bold"); empty removes the tag.
    void setStyle(const QString& tag, const QString& declarations);
    QString style(const QString& tag) const;
    /// The whole sheet as CSS, tags in name order.
    QString css() const;

signals:
    void changed();

private:
    QMap<QString, QString> i_styles;
};
