/*
 * Builds and caches one style per style code and maps a widget's own style back to its code. The
 * three proxy classes each wrap a fresh Windows style and differ only in class, which is what
 * SQ_StyleCode tests with qobject_cast. SQ_SharedStyle fills a six-slot array indexed by code on
 * demand and parents each style to the application, whose QPointer slots clear themselves when
 * that object deletes it.
 */
#include <VornType/sq_styles.h>

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

#include <array>

SQ_PlatinumStyle::SQ_PlatinumStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
SQ_PlatinumStyle::~SQ_PlatinumStyle() = default;
SQ_CDEStyle::SQ_CDEStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
SQ_CDEStyle::~SQ_CDEStyle() = default;
SQ_MotifStyle::SQ_MotifStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
SQ_MotifStyle::~SQ_MotifStyle() = default;

namespace {

// Each shared style dies with the application object; the guards see that.
constinit std::array<QPointer<QStyle>, 6>* sharedStyles = nullptr;

QStyle* MakeStyle(int code) {
    switch (code) {
    case 2: return QStyleFactory::create(QStringLiteral("Windows"));
    case 3: return new SQ_PlatinumStyle;
    case 4: return new SQ_CDEStyle;
    case 5: return new SQ_MotifStyle;
    default: return nullptr;
    }
}

} // namespace

QStyle* SQ_SharedStyle(int code) {
    // Code 1 is another name for CDE, so both share slot 4; slots 0 and 1 stay empty.
    if (code == 1) code = 4;
    if (code < 2 || code > 5 || !QApplication::instance()) return nullptr;
    if (!sharedStyles) sharedStyles = new std::array<QPointer<QStyle>, 6>;
    QPointer<QStyle>& slot = (*sharedStyles)[std::size_t(code)];
    if (!slot) {
        slot = MakeStyle(code);
        // A null result leaves the slot empty, so a later call tries again.
        if (slot) slot->setParent(QApplication::instance());
    }
    return slot.data();
}

int SQ_StyleCode(const QWidget* widget) {
    // Without WA_SetStyle the widget follows the application style, which counts as 0 whatever it
    // is.
    if (!widget || !widget->testAttribute(Qt::WA_SetStyle)) return 0;
    const QStyle* const style = widget->style();
    if (qobject_cast<const SQ_PlatinumStyle*>(style)) return 3;
    if (qobject_cast<const SQ_CDEStyle*>(style)) return 4;
    if (qobject_cast<const SQ_MotifStyle*>(style)) return 5;
    // The plain Windows style has no class of its own here, so it is recognised by Qt's class
    // name.
    return qstrcmp(style->metaObject()->className(), "QWindowsStyle") == 0 ? 2 : 0;
}

void SQ_ReleaseSharedStyles() {
    // The styles themselves stay with the application object, as widgets may still use them.
    delete sharedStyles;
    sharedStyles = nullptr;
}
