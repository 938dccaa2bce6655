// The record view and its item model.
#include "ZevTabGroup_Lite.h"

#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Nulls first, as in a table's keys.
bool Precedes(const QVariant& a, const QVariant& b)
{
    // True only for a null before a value. Two nulls count as equal, as the strict order that
    // std::stable_sort requires demands.
    if (!a.isValid() || !b.isValid())
        return b.isValid();
    // Both values come from the same column, so the type of `a` decides for both.
    if (a.type() == QVariant::String)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) < 0;
    return a.toDouble() < b.toDouble();
}

} // namespace

// Shows records that it does not own: `rows` points into `table`, and a column's index is also the
// number of its field there. Changes to the table, columns or rows go through Reset, so that views
// drop their old indexes.
class ZevTabGroup_Lite::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // Items have no children; without this check a tree view would find the whole table again
        // below each row.
        return parent.isValid() ? 0 : int(rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(columns.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= columnCount())
            return {};
        return columns[section].caption;
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid())
            return {};
        // Pairs each role with the cell method that answers it. A role not listed here gives an
        // invalid value, which leaves the choice to the view.
        static const std::pair<int, decltype(&ACellValue::value)> aspects[] = {
            {Qt::DisplayRole, &ACellValue::value},
            {Qt::ForegroundRole, &ACellValue::textColor},
            {Qt::BackgroundRole, &ACellValue::backgroundColor},
            {Qt::DecorationRole, &ACellValue::icon},
            {Qt::TextAlignmentRole, &ACellValue::alignment},
        };
        const int field = index.column();
        const ACellValue* cell = columns[field].cell;
        QVariant value;
        for (const auto& [aspectRole, aspect] : aspects)
            if (cell && aspectRole == role)
                value = (cell->*aspect)(table, rows[index.row()], field);
        // Reached when the column has no cell or its cell gives no text; the field's own value is
        // then shown.
        if (!value.isValid() && role == Qt::DisplayRole)
            return table->Value(rows[index.row()], field).toString();
        return value;
    }

    void sort(int field, Qt::SortOrder order) override
    {
        Reset([&] {
            // Equal rows keep their earlier order, so sorting by one column and then by another
            // leaves the first order within equal values of the second.
            std::stable_sort(rows.begin(), rows.end(), [&](const TQRData* a, const TQRData* b) {
                // Swapping the arguments keeps equal rows equal; negating the result would claim
                // that each comes before the other.
                if (order == Qt::DescendingOrder)
                    std::swap(a, b);
                return Precedes(table->Value(a, field), table->Value(b, field));
            });
        });
    }

    template <class Change>
    void Reset(const Change& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

    const CTQArray* table = nullptr;
    std::vector<TColumnParam> columns;
    std::vector<TQRData*> rows;
};

ZevTabGroup_Lite::ZevTabGroup_Lite(QWidget* parent)
    : QObject(parent), m_view(new QTreeView(parent)), m_model(new Model(m_view))
{
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAlternatingRowColors(true);
    m_view->setSortingEnabled(true);
    // Lets the last column keep the width that OnCheckSettingSections gives it.
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setMinimumSectionSize(0);
}

void ZevTabGroup_Lite::BindVBoxlLayout(QVBoxLayout* layout, bool selectRows)
{
    m_view->setSelectionBehavior(selectRows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    layout->addWidget(m_view);
}

void ZevTabGroup_Lite::Initialization(const CTQArray* table)
{
    m_model->Reset([&] {
        m_model->table = table;
        m_model->rows.clear();
        m_model->columns.clear();
        // Columns are added in field order, which data, sort and GetColumnParam rely on when they
        // use one number for both.
        for (int field = 0; field < table->FieldCount(); ++field)
            m_model->columns.push_back({table->FieldName(field)});
    });
}

TColumnParam* ZevTabGroup_Lite::GetColumnParam(const char* field)
{
    const TQField* found = m_model->table ? m_model->table->Field(field) : nullptr;
    // A field added to the table after Initialization has no column yet and gives null. The
    // pointer leads into the vector of columns, so it is good only until the next Initialization.
    return found && found->position < m_model->columnCount() ? &m_model->columns[found->position] : nullptr;
}

void ZevTabGroup_Lite::OnCheckSettingSections()
{
    for (int field = 0; field < m_model->columnCount(); ++field) {
        m_view->setColumnHidden(field, !m_model->columns[field].shown);
        m_view->setColumnWidth(field, m_model->columns[field].width);
    }
    // Captions may have been changed through GetColumnParam, which tells the view nothing, so the
    // header is repainted here.
    m_view->header()->viewport()->update();
}

void ZevTabGroup_Lite::LoadData(const TQList& records)
{
    // Copies the pointers, not the records. The rows stand in the order of `records` until the
    // next sort.
    m_model->Reset([&] { m_model->rows = records.items; });

    // The view's own size hints look at the rows near the visible ones only.
    const QFontMetrics metrics = m_view->fontMetrics();
    const int margins = metrics.height();
    const int sortArrow = metrics.height();
    for (int field = 0; field < m_model->columnCount(); ++field) {
        TColumnParam& column = m_model->columns[field];
        // Only the caption needs room for the arrow. With a font height of 16, a caption of 50 and
        // a longest text of 80, the larger of 66 and 80 is taken, and the margin makes it 96.
        int widest = metrics.horizontalAdvance(column.caption) + sortArrow;
        // Hidden columns skip the walk over the rows and are measured by their caption alone.
        for (int row = 0; column.shown && row < m_model->rowCount(); ++row)
            widest =
                std::max(widest, metrics.horizontalAdvance(m_model->index(row, field).data().toString()));
        column.contentWidth = widest + margins;
    }
}

void ZevTabGroup_Lite::SetSortByColumn(const QString& caption, Qt::SortOrder order)
{
    for (int field = 0; field < m_model->columnCount(); ++field)
        if (m_model->columns[field].caption == caption)
            m_view->sortByColumn(field, order);
}
