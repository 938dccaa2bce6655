// The property sheet: the pages of properties, terminals and asset data of the selected object.
// A field path is a table name and a field name joined by ".". Values stand in column 1.
#pragma once

#include "ChangeSet.h"
#include "LiteModel.h"

#include <QModelIndex>
#include <QObject>

class CZevCliSes;
class PropTermTreeModel;
class PropTreeModel;
class QTabWidget;
class QTreeView;

// Gives the text to show for a field of several objects; asked only during ZevPassport::SetObject.
// Values that differ come as "" (text), "PartiallyChecked" (boolean) or "0" (number).
class multiPasp {
public:
    virtual bool func(const QString& path, QString& out) = 0;

protected:
    ~multiPasp() = default;
};

// A row of the terminal page, given as void* under Qt::UserRole. The page has one row per terminal, its
// fields below it, and below "ConnectivityNodeKey" the other terminals on that node.
struct myPropNode {
    QString keyText;        // before the first comma: the key of the shown object's terminal above this row
    QString valueText;      // before the first comma: the value to show
    bool byProgram = false; // lets SetDataTerminal write a field that the user cannot edit
};

// In column 1 of a field's row: its value with the unsaved changes, as text. In column 0: the key of the
// linked equipment on a neighbour's row, and on a terminal's or node's row that has exactly one neighbour.
constexpr int PassportValueRole = 11;

class ZevPassport : public QObject {
    Q_OBJECT
public:
    explicit ZevPassport(bool editable);
    ~ZevPassport() override;

    // Set-up. The views are the children "tV_Prop", "tV_Terminals" and "tV_Asset" of the tab widget; they
    // outlive the passport.
    void SetEditable(bool editable);
    void BindModelsTabWidg(QTabWidget* tabs, void* reserved);
    void SetStretchLastSection(QTreeView* view, bool stretch);
    void FillCTQArray(CZevCliSes* session, const QString& table); // keeps a table of its own ready
    void DelRecTable(const QString& table, const QString& key);   // drops a record of such a table
    // Takes over the marked fields of records that were changed elsewhere, for the object shown.
    void UpdateTable(const QString& table, const QString& key, const CTQArray& records, bool redraw);

    // Filling. Each call empties all three pages, drops the unsaved changes and emits no signal. False
    // means that the server did not give the descriptions needed; the sheet is then clear.
    void ClearPassport();
    void SetDeclare(const QString& label, int childCount, const QString& caption);
    // Copies what it needs from the model. For several objects the other two pages are read-only.
    bool SetObject(const QString& key, const CLiteModel* model, CZevCliSes* session, const char* hint,
                   multiPasp* several, bool isMeasurement, bool withAsset);
    // `initial` holds the new object's first values, in tables matched by field name.
    bool SetObjectNew(const QString& key, const QString& className, CZevCliSes* session, ChangeSet initial,
                      bool withAsset);
    // `keys` are a new transformer's and its windings'. With `first`, `initial` holds the first values of
    // all of them and the transformer gets an asset. Without, only another one of them is shown: all values
    // entered so far, and the terminals, stay.
    bool SetObjPowerTransfNew(const QString& key, const QString& className, const QStringList& keys,
                              CZevCliSes* session, ChangeSet initial, bool first);
    // After one of the above: the terminal page. A new object gets `count` new terminals; those of a stored
    // one, and their neighbours, are copied from `terminals` (the fields of "Terminal", the equipment's
    // ClassName and name_; keys KeyLink, ConductingEquipmentKey, ConnectivityNodeKey).
    bool SetObjectTerminal(const QString& key, const CTQArray* terminals, CZevCliSes* session, bool isNew,
                           int count);
    // A new transformer's terminals: terminal N is that of winding N.
    bool SetTerminalsForPowerTransf(const QString& key, const QStringList& keys, CZevCliSes* session);
    void SetTypeByPowTransfEnds(const QStringList& keys, const QString& assetInfoKey);

    // Fields of the property page; the protection lasts until the next fill. A protected base voltage that
    // was empty when the object came to the passport stays editable.
    QStringList GetPassportFields() const;
    void SetNoEditableFields(const QStringList& paths, bool readOnly);
    void SetEditableFields(const QStringList& paths);
    bool GetValueProp(const QString& table, const QString& field, QString& value) const; // as stored, edited
    QString CurrentKey() const;
    QString AssetKey() const;

    // Changes
    bool FinishEditing(); // commits an open editor; false when its value is refused
    // Records in the server's structure with every present value, the changed ones marked, root table first.
    // A stored object gives the tables of its class, and the records of its asset, of terminals and of
    // "ConnectivityNode" that have a change; several objects give the first one's class tables alone. A new
    // object gives all its tables, its asset and its terminals.
    ChangeSet GetNewValuesFull() const;
    void ClearChanges();                         // back to the stored values
    void ClearChanges(PropTreeModel* model);     // the page's values count as stored
    void ClearChanges(PropTermTreeModel* model); // likewise
    PropTreeModel* PropertyModel() const;
    PropTreeModel* AssetModel() const;
    PropTermTreeModel* TerminalModel() const;
    int editState = 0; // not 0 once something was changed; reset by the owner

    // Terminals
    QModelIndex GetModelIndexTerminal(const QString& terminalKey, const QString& field) const; // column 0
    // On "ConnectivityNodeKey", "(нет)" takes the terminal off its node and records that; any other text is
    // only shown.
    bool SetDataTerminal(const QModelIndex& index, const QVariant& value, int role);
    bool DeleteChildsTerminal(const QModelIndex& index); // true also when there were none
    // Records that the terminal joins the node that `selectedTerminal` is on with the unsaved changes, or
    // that both get one fresh node. Lists the neighbours below `node`, whose row stays in place, and sets
    // its valueText.
    bool CreateConnectTerminal(myPropNode* node, CZevCliSes* session, const CTQArray* terminals,
                               const QString& selectedTerminal, const QString& terminalKey,
                               const QString& objectId);
    // Records a change of any record for the next save; the empty text is null. For the field "KeyLink" it
    // only enters the record.
    void SetNewValueTerminal(const CTQArray* structure, const QString& recordKey, const QString& table,
                             const QString& field, const QString& value);

signals:
    void ZevPasspChanged(); // a change was recorded, or the user began to type one
    void ZevPasspMessage(QString text);
    void SignChangeTypePowTransf(QString keyLink, QString assetInfoKey); // the user chose an "AssetInfoKey"

private:
    struct State;
    std::unique_ptr<State> d;
};
