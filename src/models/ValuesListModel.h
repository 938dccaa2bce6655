// A one-column list of named keys, and its order.
#pragma once

#include <QAbstractListModel>
#include <QSortFilterProxyModel>

class ValuesListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { KeyRole = 12, RowTextRole = Qt::UserRole }; // a row's text is "key,name"

    struct Row {
        QString key;
        QString name;
    };

    using QAbstractListModel::QAbstractListModel;

    void initData(const QVector<Row>& rows, const QString& header);
    void initDataEmpty(const QString& header); // one row, without a key, that says there is nothing to show
    void clear();                              // the header stays
    void UpdateData(const QModelIndex& first, const QModelIndex& last);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVector<Row> m_rows;
    QString m_header;
};

// Compares in reverse: a view's descending order lists the names from А to Я, whatever their case.
class ProxyModel4List : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void UpdateData(const QModelIndex& first, const QModelIndex& last); // indexes of the source model

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
