// A read-only rich-text view that keeps its text format and context and resolves names through a factory.
#pragma once

#include <VornType/sq_stylesheet.h>
#include <VornType/vorntype_export.h>

#include <QPointer>
#include <QTextBrowser>

class SQ_MimeSourceFactory;

/// Links are shown but not followed. The context is the base address of relative names.
class VORNTYPE_EXPORT SQ_TextView : public QTextBrowser {
    Q_OBJECT
public:
    /// Text formats in the older numbering.
    enum TextFormat { PlainText = 0, RichText = 1, AutoText = 2 };

    explicit SQ_TextView(QWidget* parent = nullptr);
    ~SQ_TextView() override;

    void setText(const QString& text, const QString& context = QString());
    QString text() const { return i_text; }
    QString context() const { return i_context; }
    void setTextFormat(TextFormat format);
    TextFormat textFormat() const { return i_format; }
    /// Not owned; the view follows its changes.
    void setTextStyleSheet(SQ_StyleSheet* sheet);
    SQ_StyleSheet* textStyleSheet() const { return i_sheet; }
    /// Not owned; consulted before the view's own resources.
    void setMimeSourceFactory(SQ_MimeSourceFactory* factory) { i_factory = factory; }
    SQ_MimeSourceFactory* mimeSourceFactory() const { return i_factory; }
    void setLinkUnderline(bool on);
    bool linkUnderline() const { return i_linkUnderline; }
    void setLinkColor(const QColor& color);
    QColor linkColor() const;

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void Render();
    void UpdateCss();

    QString i_text;
    QString i_context;
    TextFormat i_format = AutoText;
    QPointer<SQ_StyleSheet> i_sheet;
    SQ_MimeSourceFactory* i_factory = nullptr; // not owned
    bool i_linkUnderline = true;
};
