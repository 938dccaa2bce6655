// The texts in res/.
#pragma once

#include <QFile>

// Outside the namespace, as Q_INIT_RESOURCE requires.
inline QString ServerResource(const QString& name)
{
    Q_INIT_RESOURCE(servermodel);
    QFile file(":/server/" + name);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
