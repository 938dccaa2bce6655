// Runs a named tool of the server for a module.
#pragma once

#include "Tqx.h"

#include <QObject>

class CZevCliMod;

class CZevToolObject : public QObject {
    Q_OBJECT
public:
    enum State { Idle = 0, Finished = 2, Failed = 3 };

    explicit CZevToolObject(CZevCliMod* module) : m_module(module) {}
    State state() const { return m_state; }

protected:
    CZevCliMod* m_module;
    State m_state = Idle;
};

class CZevToolCalcExec : public CZevToolObject {
    Q_OBJECT
public:
    using CZevToolObject::CZevToolObject;

    void Perform(bool inBackground); // always runs at once

    QByteArray calcName;
    CVar arguments;
    CVar result;
};
