/*
 * Keeps the last text, context and format and renders the document again from them whenever one of
 * these, the style sheet or the underline setting changes. Render sets the document's base URL
 * from the context and chooses HTML or plain text. UpdateCss builds the default style sheet from
 * the optional shared sheet plus a link rule, and it runs before Render so the reparsed text picks
 * the CSS up. Resource names go to the factory first and fall back to the browser's own loading.
 */
#include <VornType/sq_textview.h>

#include <VornType/sq_mimesourcefactory.h>
#include <VornType/sq_stylesheet.h>

#include <QTextDocument>

SQ_TextView::SQ_TextView(QWidget* parent) : QTextBrowser(parent) {
    setReadOnly(true);
    // Clicking a link neither navigates nor opens it externally, so the view keeps showing the set
    // text.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    UpdateCss();
}

SQ_TextView::~SQ_TextView() = default;

void SQ_TextView::setText(const QString& text, const QString& context) {
    i_text = text;
    i_context = context;
    Render();
}

void SQ_TextView::setTextFormat(TextFormat format) {
    // An unchanged format, or a value outside 0..2, is ignored without rendering again.
    if (format == i_format || format < PlainText || format > AutoText) return;
    i_format = format;
    Render();
}

void SQ_TextView::Render() {
    document()->setBaseUrl(QUrl(i_context));
    // AutoText decides for each text with Qt's rich-text heuristic.
    const bool rich = i_format == RichText || (i_format == AutoText && Qt::mightBeRichText(i_text));
    if (rich)
        setHtml(i_text);
    else
        setPlainText(i_text);
}

void SQ_TextView::setTextStyleSheet(SQ_StyleSheet* sheet) {
    // Every connection from the old sheet to this view is dropped, so a sheet no longer in use
    // cannot trigger renders.
    if (i_sheet) disconnect(i_sheet, nullptr, this, nullptr);
    i_sheet = sheet;
    if (sheet)
        connect(sheet, &SQ_StyleSheet::changed, this, [this] {
            UpdateCss();
            Render();
        });
    UpdateCss();
    Render();
}

void SQ_TextView::setLinkUnderline(bool on) {
    if (on == i_linkUnderline) return;
    i_linkUnderline = on;
    UpdateCss();
    Render();
}

void SQ_TextView::setLinkColor(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Link, color);
    setPalette(palette);
}

QColor SQ_TextView::linkColor() const {
    return palette().color(QPalette::Link);
}

void SQ_TextView::UpdateCss() {
    QString css = i_sheet ? i_sheet->css() : QString();
    // The underline rule follows the sheet's CSS, so for equal selectors it comes later than the
    // sheet's own rule.
    css += i_linkUnderline ? QStringLiteral("a { text-decoration: underline }\n")
                           : QStringLiteral("a { text-decoration: none }\n");
    document()->setDefaultStyleSheet(css);
}

QVariant SQ_TextView::loadResource(int type, const QUrl& name) {
    if (i_factory) {
        const QVariant data = i_factory->data(name.toString());
        // An invalid value from the factory means the name is unknown there.
        if (data.isValid()) return data;
    }
    return QTextBrowser::loadResource(type, name);
}
