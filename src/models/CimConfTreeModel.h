// The one-column item model of the network tree. Every child list is kept in the chosen order.
#pragma once

#include "CimNode.h"
#include "data/CimStore.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QMultiHash>
#include <QSet>

enum CimRole { CimClassRole = 11, CimKeyRole = 12, CimNodeRole = Qt::UserRole };

// What the model needs of its window.
class CimTreeOwner : public CimStore {
public:
    using CimStore::CimStore;

    virtual QMimeData* StartDrag(const QModelIndexList& indexes) = 0;
    virtual bool AcceptsDrop(const QModelIndex& target) const = 0;
    virtual bool Drop(const QByteArray& payload, const QModelIndex& target) = 0;

protected:
    ~CimTreeOwner() = default;
};

class CimConfTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    CimConfTreeModel(CimTreeOwner* owner, QObject* parent);

    // CimConfTreeModel.cpp
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    // Rows follow the server's events, so what a view asks for after a drop changes nothing.
    bool insertRows(int, int count, const QModelIndex&) override { return count != 0; }
    bool removeRows(int, int count, const QModelIndex&) override { return count != 0; }
    bool moveRows(const QModelIndex&, int, int, const QModelIndex&, int) override { return true; }
    virtual bool moveRow(const QModelIndex&, int, const QModelIndex&, int) { return true; }

    myCimNode* GetRootNode() const { return root.get(); }
    myCimNode* GetNode(const QModelIndex& index) const; // the root for an invalid index
    myCimNode* nodeFromIndex(const QModelIndex& index) const { return GetNode(index); }
    QModelIndex GetIndex(const myCimNode* node) const; // invalid for the root and for null
    myCimNode* NodeByKey(const QString& key) const;    // null for the empty key
    // Among `start`, its siblings and all below them; in the whole tree for an invalid `start`.
    QModelIndex MatchByKey(const QString& key, const QModelIndex& start = {}) const;
    bool ExistSignInRTU(const QString& key, const QString& containerKey) const;
    void UpdateData(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    // ChildLists.cpp: the only code that changes a child list
    void setRootNode(std::unique_ptr<myCimNode> node); // emits nothing: call it before a view is set
    void AttachContent(myCimNode* emptyContainer, myCimNode::List content);
    void sort(int column, Qt::SortOrder order) override;
    void SortChildren(myCimNode* node, int column, Qt::SortOrder order, bool onlyThisLevel);
    // Sorts the parent's children when the view shows them and they are out of order.
    void SortAfterAdd(const QModelIndex& parent);
    void RefreshNode(myCimNode* node); // after its record changed

    // NodeChanges.cpp
    bool AddExistNode(const QModelIndex& parent, const QString& className, const QString& key,
                      bool underMeasurement);
    void MoveNode(const QModelIndex& node, const QModelIndex& newParent);
    void MoveNode(const QString& key, const QString& className, const QModelIndex& newParent,
                  const QModelIndex& node);
    // Puts a measurement under the one that aggregates it, or into the folder of its object.
    void RegroupMeasurement(myCimNode* measurement, myCimNode* holder);
    bool DelNode(const QModelIndex& index, QStringList* removed); // lists "key,class", content first

    // NewObjects.cpp
    bool AddNode(const QModelIndex& current, QString className, int countTerm, QStringList* newKeys);
    bool CreateNode(myCimNode* node, const QString& name, const QString& className, int terminalCount,
                    const myCimNode* parentObject);

    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    int sortColumn = 0;
    QSet<QString> cutKeys;

signals:
    void setFocusRow(QModelIndex id);

private:
    QIcon Icon(const myCimNode* node) const;
    QColor TextColor(const myCimNode* node) const;

    myCimNode* Insert(myCimNode* parent, std::unique_ptr<myCimNode> node);
    void Move(myCimNode* node, myCimNode* destination);
    void Remove(myCimNode* node);
    void Adopt(myCimNode* subtree);
    int RowFor(const myCimNode* parent, const myCimNode* node) const;
    void KeepWindingsSorted(myCimNode* parent);

    myCimNode* PlaceFor(myCimNode* parent, const QString& className);
    void MoveAndTidy(myCimNode* node, myCimNode* destination);

    CimTreeOwner* owner;
    std::unique_ptr<myCimNode> root;
    QMultiHash<uint, myCimNode*> m_nodesByKeyHash;
    mutable QHash<const char*, QIcon> m_icons;
};

uint KeyHash(const QString& key);
