// The QObject inside SQ_Signal that carries the connections.
#pragma once

#include <QObject>

class SQ_SignalEmitter : public QObject {
    Q_OBJECT
signals:
    void activated(int parameter);
};
