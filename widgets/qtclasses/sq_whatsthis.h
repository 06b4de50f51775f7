// A "What's this?" text provider for one widget.
#pragma once

#include <VornType/vorntype_export.h>

#include <QPoint>
#include <QPointer>
#include <QString>

class QObject;
class QWidget;

/// Answers the widget's WhatsThis event by showing text(point). Deleting the widget first is safe.
class VORNTYPE_EXPORT SQ_WhatsThis {
public:
    explicit SQ_WhatsThis(QWidget* widget);
    SQ_WhatsThis(const SQ_WhatsThis&) = delete;
    SQ_WhatsThis& operator=(const SQ_WhatsThis&) = delete;
    virtual ~SQ_WhatsThis();

    /// The text for `point` in the widget's coordinates; the widget's own whats-this text in the base.
    virtual QString text(const QPoint& point);
    QWidget* widget() const;

private:
    QPointer<QObject> i_filter; // owned; a child of the widget, so it may go with it first
};
