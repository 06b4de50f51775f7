// The older named styles: proxies over the Windows style that keep their own class, so that a widget's
// style code survives a save and a load.
#pragma once

#include <VornType/vorntype_export.h>

#include <QProxyStyle>

class QWidget;

class VORNTYPE_EXPORT SQ_PlatinumStyle : public QProxyStyle {
    Q_OBJECT

public:
    SQ_PlatinumStyle();
    ~SQ_PlatinumStyle() override;
};

class VORNTYPE_EXPORT SQ_CDEStyle : public QProxyStyle {
    Q_OBJECT

public:
    SQ_CDEStyle();
    ~SQ_CDEStyle() override;
};

class VORNTYPE_EXPORT SQ_MotifStyle : public QProxyStyle {
    Q_OBJECT

public:
    SQ_MotifStyle();
    ~SQ_MotifStyle() override;
};

/// The one shared style of a style code (1 and 4 CDE, 2 Windows, 3 Platinum, 5 Motif), owned by the
/// application object and made on first use; null for other codes or without an application.
VORNTYPE_EXPORT QStyle* SQ_SharedStyle(int code);
/// 0 when the widget uses the application's style; otherwise the code of its own style's class (0 for a
/// class without one).
VORNTYPE_EXPORT int SQ_StyleCode(const QWidget* widget);
/// Forgets the shared styles (the application object still owns them); called by the unit's finalisation.
VORNTYPE_EXPORT void SQ_ReleaseSharedStyles();
