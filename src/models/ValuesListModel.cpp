// The item model of the RTU chooser.
#include "ValuesListModel.h"

#include <QSize>

// Holds the rows and header of a list and swaps them together inside a model reset, so attached
// views drop their old indexes. The placeholder row and the cleared list go through the same path.
// The proxy orders rows by their displayed text and passes reported changes on under its own
// indexes.
void ValuesListModel::initData(const QVector<Row>& rows, const QString& header)
{
    beginResetModel();
    m_rows = rows;
    m_header = header;
    endResetModel();
}

void ValuesListModel::initDataEmpty(const QString& header)
{
    // The row has an empty key, which is how a reader tells it from a real entry.
    initData({{QString(), "Нет данных для просмотра"}}, header);
}

void ValuesListModel::clear()
{
    initData({}, m_header);
}

void ValuesListModel::UpdateData(const QModelIndex& first, const QModelIndex& last)
{
    emit dataChanged(first, last);
}

int ValuesListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children; without this check, a tree-like view would see the list repeated
    // under each row.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ValuesListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.name;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case KeyRole:
        return row.key;
    case Qt::SizeHintRole:
        return QSize(150, 18);
    case RowTextRole:
        // Key "7" and name "A" give "7,A"; without a key the name stands alone. The explicit
        // QString gives both branches one type even where + yields a string builder.
        return row.key.isEmpty() ? row.name : QString(row.key + ',' + row.name);
    default:
        return {};
    }
}

QVariant ValuesListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_header : QVariant();
}

void ProxyModel4List::UpdateData(const QModelIndex& first, const QModelIndex& last)
{
    // Source indexes mean nothing to the proxy's views, so both corners are mapped first.
    emit dataChanged(mapFromSource(first), mapFromSource(last));
}

bool ProxyModel4List::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // For "B" against "a" the comparison is positive, so "B" counts as less and an ascending sort
    // lists it first.
    return left.data().toString().compare(right.data().toString(), Qt::CaseInsensitive) > 0;
}
