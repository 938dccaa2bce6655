// What the three pages share: the descriptions, the records shown and the rules for changing them.
#pragma once

#include "Draft.h"
#include "ZevCliSes.h"

#include <QPointer>

namespace passport {

class Sheet : public QObject {
    Q_OBJECT
public:
    void Clear();
    bool IsNew();

    QString Shown(const Cell& cell);
    QString Typed(const Cell& cell) const; // what an editor starts with
    void Remember(const FieldInfo& field, const QString& value, const QString& name);
    // Asks only for a name that is not known; a failure leaves the bare value to be shown.
    void FetchNameOf(const FieldInfo& field, const QString& value);

    // The user's entry; false, with a message, when it is refused.
    bool Enter(Record& record, Cell& cell, const QString& typed);
    void Refuse(const FieldInfo& field, const QString& reason);

    QPointer<CZevCliSes> session;
    Schema schema;
    Draft draft;
    std::map<QString, Table> keptTables;
    QString key; // of the object on the property page
    bool editable = false;
    bool several = false;

signals:
    void valuesChanged(); // for whatever reason
    void edited();
    void message(const QString& text);
    void typeChosen(const QString& key, const QString& assetInfoKey);

private:
    QString NameOf(const FieldInfo& field, const QString& value);
    void FollowOwner(Record& measurement, const Cell& owner);

    QHash<std::pair<QString, QString>, QString> m_names; // by the referred table and the value
};

} // namespace passport
