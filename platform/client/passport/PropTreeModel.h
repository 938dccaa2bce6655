// One page of the passport: a tree of captions and values.
#pragma once

#include "Sheet.h"
#include "ZevPassport.h"

#include <QAbstractItemModel>

namespace passport {

constexpr int FieldPathRole = Qt::UserRole + 1;
enum Column { captionColumn, valueColumn, columnTotal };

// Shows its cell, or its valueText when it has none.
struct Row : myPropNode {
    Row& Add(const QString& childCaption, const QString& text = {});
    Row& Add(Record& childRecord, Cell& childCell);
    int Position() const;

    Row* parent = nullptr;
    std::vector<std::unique_ptr<Row>> children;
    QString caption;
    Record* record = nullptr;
    Cell* cell = nullptr;
    bool readOnly = true;
    bool isHeading = false;
    QString linkedEquipment;
};

} // namespace passport

class PropTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    using Row = passport::Row;

    PropTreeModel(passport::Sheet& sheet, passport::Page page);

    passport::Sheet& Sheet() const { return m_sheet; }
    passport::Page Page() const { return m_page; }
    // `fill` adds the new rows to the root. Without it the page is left empty.
    void Reset(const std::function<void(Row& root)>& fill = {});
    virtual void Refresh(); // shows the present values; rows, selection and an open editor stay
    std::vector<Row*> FieldRows() const;
    Row* RowAt(const QModelIndex& index) const; // null for an index of another model
    QModelIndex IndexOf(const Row& row, int column = passport::captionColumn) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

protected:
    virtual QString ValueText(const Row& row) const;

    passport::Sheet& m_sheet;
    Row m_root;

private:
    bool IsEditable(const Row& row) const;
    QVariant Look(const Row& row, int column, int role) const;
    QVariant CellData(const passport::Cell& cell, int role) const;
    void AnnounceValues(const Row& parent);

    passport::Page m_page;
};
