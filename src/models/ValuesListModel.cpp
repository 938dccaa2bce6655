// The item model of the RTU chooser.
#include "ValuesListModel.h"

void ValuesListModel::initData(const QVector<Row>& rows, const QString& header)
{
    beginResetModel();
    m_rows = rows;
    m_header = header;
    endResetModel();
}

int ValuesListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ValuesListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_rows[index.row()].name;
    case KeyRole:
        return m_rows[index.row()].key;
    default:
        return {};
    }
}

QVariant ValuesListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_header : QVariant();
}

bool ProxyModel4List::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return left.data().toString().compare(right.data().toString(), Qt::CaseInsensitive) > 0;
}
