// The measurement dialog on a desk, driven as a user drives it.
#pragma once

#include "Desk.h"

#include <gtest/gtest.h>

#include <QDialog>

// The small network with these types, the bracketed ones unticked, and then `more`:
//   Breaker: Ток, Положение, Выкаты (the roll-out counter), [Тележка] (the roll-out position), [Заметка]
//   Disconnector: Положение     PowerTransformer: Нагрев; an own-needs one: Нагрузка     Substation: Нагрузка
// В-1 has its Ток and Положение. The numbers 1 to 5, 8 and 20 are taken.
QStringList NetworkWithTypes(const QStringList& more = {});

class Planner {
public:
    explicit Planner(Desk& desk) : m_desk(desk) {}

    void open(const QString& path);
    void reload() { click("toolBut_Reload"); }
    void click(const char* button);
    void ok();
    void setStart(int number);
    void tick(const QString& className, const QString& type, bool on); // the whole class for an empty type
    void chooseRTU(const QString& name);

    bool okIsOn() const;
    QString problem() const;
    QString counts() const;
    QString rtu() const;
    QStringList rtus(); // as the chooser lists them
    QStringList candidates() const;
    QStringList log() const; // "device|equipment|name|number"
    QDialog* dialog() const;

    template <class T>
    T* child(const QString& name) const
    {
        return dialog()->findChild<T*>(name);
    }

private:
    Desk& m_desk;
};
