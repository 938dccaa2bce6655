// The check-box tree of the measurement types that can be created: groups, equipment classes, types.
#pragma once

#include "ACellValue.h"

#include <QSortFilterProxyModel>

#include <memory>

class CimStore;

inline constexpr char wheelOutCounterType[] = "$ACCUMULATORT_WHEELOUTPOSITION";
inline constexpr char wheelOutPositionType[] = "$DISCRETET_WHEELOUTPOSITION";

// A group has a caption, a class a caption and its class name, a leaf a measurement class and two records.
struct myCimMeasNode {
    bool IsLeaf() const { return linkRecord; }
    QString TypeKey() const { return linkTable->Text(linkRecord, "MeasTypeKey"); }
    QString CategoryKey() const { return linkTable->Text(linkRecord, "MeasCategoryKey"); }
    QString Description() const { return typeTable->Text(typeRecord, "description"); }

    myCimMeasNode* parent = nullptr;
    QString display;
    QString measClass;
    const CTQArray* linkTable = nullptr; // EquipmentMeas
    const TQRData* linkRecord = nullptr;
    const CTQArray* typeTable = nullptr;
    const TQRData* typeRecord = nullptr;
    bool secondaryTransformer = false; // the class node of own-needs transformers
    bool expanded = false;
    bool wheelOut = false; // only for equipment on a roll-out trolley
    Qt::CheckState checkState = Qt::Checked;
    int row = 0;
    std::vector<std::unique_ptr<myCimMeasNode>> children;
};

class CimMeasTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role { ClassRole = 11, TypeNameRole = 12, NodeRole = Qt::UserRole };

    CimMeasTreeModel(const CimStore& store, QObject* parent);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setRootNode(std::unique_ptr<myCimMeasNode> root);  // null gives an empty tree
    myCimMeasNode* GetNode(const QModelIndex& index) const; // the root for an invalid index
    myCimMeasNode* nodeFromIndex(const QModelIndex& index) const { return GetNode(index); }
    myCimMeasNode* GetRootNode() const { return m_root.get(); }
    const myCimMeasNode* ClassNode(const QString& className, bool secondaryTransformer) const;
    QVector<const myCimMeasNode*> CheckedLeaves() const;

signals:
    void ChangedModel(); // the user ticked or unticked something
    void DataIsChanged(const QModelIndex& first, const QModelIndex& last); // the rows the user changed

private:
    QString Caption(const myCimMeasNode* node) const;
    void CheckedChilds(const QModelIndex& index, Qt::CheckState state);

    const CimStore& m_store;
    std::unique_ptr<myCimMeasNode> m_root = std::make_unique<myCimMeasNode>();
};

// Compares in reverse: a view's descending order lists the upper-cased texts ascending.
class ProxyModel4CimMeas : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

public slots:
    void UpdateData(const QModelIndex& first, const QModelIndex& last); // indexes of the source model

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// Shows a measurement's class as its icon alone.
class IconClassCell : public ACellValue {
public:
    IconClassCell() : ACellValue(fldChar) {}

    QVariant value(const CTQArray*, const TQRData*, int) const override { return QString(""); }
    QVariant icon(const CTQArray* table, const TQRData* record, int field) const override;
};
