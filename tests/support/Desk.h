// A started window on a rig, driven as a user drives it. A path is the names of objects joined by "/";
// folders may be named or left out. Every step lets the server's events arrive before it returns.
#pragma once

#include "module/CZevCimConfig.h"
#include "Rig.h"

#include <QAction>
#include <QTreeView>

class Desk {
public:
    enum Option { Plain = 0, WithModelTester = 1, NotStarted = 2 };

    explicit Desk(Rig& rig, int options = WithModelTester);
    ~Desk();

    void start();
    CZevCimConfig& window() const { return *m_window; }
    CimConfTreeModel& model() const { return *m_window->m_model; }
    FaultyLink& link() const { return *m_client.link; }
    CZevCliApp& app() { return m_app; }
    QTreeView* tree() const { return child<QTreeView>("tV_CimConfig"); }

    template <class T>
    T* child(const QString& name = {}) const
    {
        return m_window->findChild<T*>(name);
    }

    // The tree. The first name of a path is sought at any depth; containers on the way are opened.
    QModelIndex at(const QString& path);
    void select(const QString& path);
    void selectAll(const QStringList& paths);
    void selectIndex(const QModelIndex& index);
    void open(const QString& path);
    QString current() const;                // its name
    QString selection() const;              // the names, joined by ", "
    QString rowsIn(const QString& path);    // the names of the rows below it; "" is the top level
    QString objectsIn(const QString& path); // likewise, with each folder replaced by its rows
    QStringList outline() const;            // "key class name < container's key" for every object, sorted
    QStringList inconsistencies() const;    // between rows, key index, order and tables

    // Commands, by the text or tool tip that the user sees
    QAction* action(const QString& text) const;
    void trigger(const QString& text);
    void press(const QKeySequence& keys);
    QStringList createMenu(); // the entries, those of a submenu as "submenu/entry"
    void create(const QString& entry);
    bool drag(const QStringList& paths, const QString& target); // "" is the empty area
    bool dragIndexes(const QModelIndexList& indexes, const QModelIndex& target);
    QString find(const QString& text, bool forward = true); // the key found, a folder's name, or ""

    // The passport, by field path
    QModelIndex field(const QString& path, const char* view = "tV_Prop") const;
    QString shown(const QString& path, const char* view = "tV_Prop") const;
    bool enter(const QString& path, const QVariant& value, const char* view = "tV_Prop");
    bool editable(const QString& path) const;
    void rename(const QString& name) { enter("IdentifiedObject.name_", name); }
    void save() { trigger("Сохранить изменения"); }
    void cancel() { trigger("Отменить изменения"); }
    QString pages() const;

    // Questions and messages
    QString message() const; // the text of the open message box, or ""
    void answer(bool yes);
    QDialog* dialog(const char* className) const; // null unless it is open
    void answerDialog(const char* className, bool ok);

private:
    RigClient m_client;
    CZevCliApp m_app;
    std::unique_ptr<CZevCimConfig> m_window;
    int m_options;
};
