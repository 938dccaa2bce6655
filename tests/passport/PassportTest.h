// A passport on its three views, filled from a real server the way a module fills it.
#pragma once

#include "Rig.h"
#include "ZevPassport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>

class PassportTest : public testing::Test {
protected:
    PassportTest();

    CZevCliSes* Session() const { return client.session.get(); }
    CLiteModel Model(const QString& key);
    bool Show(const QString& key, multiPasp* several = nullptr);
    // The first values of a new object are "<field>=<value>" items.
    bool ShowNew(const QString& className, const QStringList& values);
    static void AddFirstValues(ChangeSet& initial, const QString& key, const QStringList& values);
    void LoadTerminals();

    static QModelIndex Field(const QTreeView* view, const QString& path); // column 1
    QModelIndex Field(const QString& path) const { return Field(properties, path); }
    QString Shown(const QString& path) const { return Field(path).data().toString(); }
    bool Enter(const QString& path, const QVariant& value);
    bool IsEditable(const QString& path) const;

    QLineEdit* Click(const QString& path); // the editor that opens, or null
    QLineEdit* Editor() const;
    QStringList Offered(const QString& path);
    static void Type(QWidget* widget, const QString& text);

    QStringList Marked() const; // "<table> <key> <field>=<value>"
    bool Save();

    Rig rig;
    RigClient client = rig.Connect();
    CTQArray storedTerminals;
    QTabWidget tabs;
    QTreeView* properties;
    QTreeView* terminals;
    QTreeView* asset;
    ZevPassport passport{true};
    int changeSignals = 0;
    QStringList messages;
};
