// Presents the rows of a page to its view and takes the user's entries.
#include "PropTreeModel.h"

#include "Values.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

using namespace passport;

namespace {

constexpr int longText = 20;
const QColor changedTint(255, 200, 0, 60);

bool IsCheckBox(const Row& row)
{
    return row.cell && row.cell->field->kind == Kind::Boolean;
}

QVariant ToolTip(const QString& text)
{
    // The limit counts characters: a text of 20 gets no tooltip, one of 21 does.
    if (text.size() <= longText)
        return {};
    // Escaping keeps angle brackets in a value from being read as markup, and pre-wrap keeps the
    // line breaks that the display role turns into "; ".
    return "<p style='white-space:pre-wrap'>" + text.toHtmlEscaped() + "</p>";
}

} // namespace

Row& Row::Add(const QString& childCaption, const QString& text)
{
    // Rows are held by pointer so that their addresses survive growth of the vector: model indexes
    // and the parent links of deeper rows point straight at them.
    Row& child = *children.emplace_back(std::make_unique<Row>());
    child.parent = this;
    child.keyText = keyText;
    child.caption = childCaption;
    child.valueText = text;
    return child;
}

Row& Row::Add(Record& childRecord, Cell& childCell)
{
    // The row keeps bare pointers to the record and the cell, so both must outlive it. A row added
    // with text alone stays read-only by default.
    Row& child = Add(childCell.field->caption);
    child.record = &childRecord;
    child.cell = &childCell;
    child.readOnly = childCell.field->readOnly;
    return child;
}

// Needs a parent, so it must not be called on the root; IndexOf tests for that first. The search
// is linear among the siblings.
int Row::Position() const
{
    const auto& siblings = parent->children;
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return int(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

PropTreeModel::PropTreeModel(passport::Sheet& sheet, passport::Page page) : m_sheet(sheet), m_page(page)
{
    // Refresh is virtual, so a derived page runs its own version when the sheet announces new
    // values.
    connect(&sheet, &Sheet::valuesChanged, this, &PropTreeModel::Refresh);
}

void PropTreeModel::Reset(const std::function<void(Row& root)>& fill)
{
    // Indexes point into the rows that are freed here, so clearing and filling both stay between
    // the begin and end calls, which make views drop what they hold.
    beginResetModel();
    m_root.children.clear();
    if (fill)
        fill(m_root);
    endResetModel();
}

void PropTreeModel::Refresh()
{
    AnnounceValues(m_root);
}

void PropTreeModel::AnnounceValues(const Row& parent)
{
    // Ends the recursion, and keeps front() and back() off an empty vector.
    if (parent.children.empty())
        return;
    // One signal can cover only siblings, hence a separate one for each level. It names no roles,
    // so views also reread font and tint, which change along with the value.
    emit dataChanged(IndexOf(*parent.children.front()), IndexOf(*parent.children.back(), valueColumn));
    for (const auto& child : parent.children)
        AnnounceValues(*child);
}

std::vector<Row*> PropTreeModel::FieldRows() const
{
    // Looks exactly two levels down, at the children of the top groups. Rows nested below a field
    // row are left out, as are rows without a cell.
    std::vector<Row*> rows;
    for (const auto& group : m_root.children) {
        for (const auto& row : group->children) {
            if (row->cell)
                rows.push_back(row.get());
        }
    }
    return rows;
}

Row* PropTreeModel::RowAt(const QModelIndex& index) const
{
    return index.model() == this ? static_cast<Row*>(index.internalPointer()) : nullptr;
}

QModelIndex PropTreeModel::IndexOf(const Row& row, int column) const
{
    // The root has no parent and maps to the invalid index, which is how Qt denotes the top of a
    // tree.
    return row.parent ? createIndex(row.Position(), column, const_cast<Row*>(&row)) : QModelIndex();
}

QModelIndex PropTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Checks row and column against rowCount and columnCount, so the subscript below stays within
    // the children.
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, (parent.isValid() ? RowAt(parent) : &m_root)->children[row].get());
}

QModelIndex PropTreeModel::parent(const QModelIndex& index) const
{
    return index.isValid() ? IndexOf(*RowAt(index)->parent) : QModelIndex();
}

int PropTreeModel::rowCount(const QModelIndex& parent) const
{
    // Children hang on the caption column alone; IndexOf gives parents in that same column by
    // default.
    return parent.column() > 0 ? 0 : int((parent.isValid() ? RowAt(parent) : &m_root)->children.size());
}

int PropTreeModel::columnCount(const QModelIndex&) const
{
    return columnTotal;
}

QVariant PropTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == captionColumn ? "Свойство" : "Значение";
}

bool PropTreeModel::IsEditable(const Row& row) const
{
    // When the sheet covers several objects, the Properties page alone takes entries. A key field
    // is refused even if its row is not read-only.
    return row.cell && !row.readOnly && row.cell->field->kind != Kind::Key && m_sheet.editable &&
           (!m_sheet.several || m_page == Page::Properties);
}

Qt::ItemFlags PropTreeModel::flags(const QModelIndex& index) const
{
    const Row* row = RowAt(index);
    if (!row)
        return {};
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A Boolean gets a check box and no text editor; other kinds get the editor and no check box.
    if (index.column() == valueColumn && IsEditable(*row))
        flags |= IsCheckBox(*row) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

QString PropTreeModel::ValueText(const Row& row) const
{
    return row.cell ? m_sheet.Shown(*row.cell) : row.valueText;
}

QVariant PropTreeModel::data(const QModelIndex& index, int role) const
{
    Row* row = RowAt(index);
    if (!row)
        return {};
    const bool isValue = index.column() == valueColumn;
    switch (role) {
    case Qt::DisplayRole:
        // The pair "\r\n" goes first, or a stray "\r" would remain: "a\r\nb" becomes "a; b".
        return isValue ? ValueText(*row).replace("\r\n", "\n").replace('\n', "; ") : row->caption;
    case Qt::ToolTipRole:
        return ToolTip(isValue ? ValueText(*row) : row->caption);
    case Qt::FontRole:
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
        return Look(*row, index.column(), role);
    case Qt::UserRole:
        // The pointer is converted to the base before it loses its type, so a receiver must cast
        // it back to myPropNode*, not to Row*.
        return QVariant::fromValue<void*>(static_cast<myPropNode*>(row));
    case FieldPathRole:
        return row->cell ? row->cell->field->Path() : QVariant();
    default:
        if (isValue && row->cell)
            return CellData(*row->cell, role);
        return role == PassportValueRole ? row->linkedEquipment : QVariant();
    }
}

QVariant PropTreeModel::CellData(const Cell& cell, int role) const
{
    const bool isBoolean = cell.field->kind == Kind::Boolean;
    if (role == PassportValueRole)
        return cell.value;
    if (role == Qt::EditRole)
        return isBoolean ? QVariant(cell.value == "1") : m_sheet.Typed(cell);
    if (role == Qt::CheckStateRole && isBoolean)
        return cell.IsMixed() ? Qt::PartiallyChecked : cell.value == "1" ? Qt::Checked : Qt::Unchecked;
    return {};
}

QVariant PropTreeModel::Look(const Row& row, int column, int role) const
{
    const QPalette palette = QGuiApplication::palette();
    const bool changed = row.cell && row.cell->changed;
    if (role == Qt::FontRole && (column == captionColumn ? row.isHeading : changed)) {
        QFont font;
        font.setBold(true);
        return font;
    }
    // The tint spans both columns and wins over the heading background, while bold marks a heading
    // in its caption and a change in its value.
    if (role == Qt::BackgroundRole && (row.isHeading || changed))
        return changed ? QBrush(changedTint) : palette.window();
    if (role == Qt::ForegroundRole && column == valueColumn && row.cell && !IsEditable(row)) {
        QColor grey = palette.color(QPalette::Text);
        grey.setAlpha(140);
        return QBrush(grey);
    }
    return {};
}

bool PropTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Row* row = RowAt(index);
    if (!row || index.column() != valueColumn || !IsEditable(*row))
        return false;
    // No dataChanged is emitted here: Enter signals valuesChanged, which the constructor ties to
    // Refresh.
    if (role == Qt::EditRole)
        return m_sheet.Enter(*row->record, *row->cell, StoredText(value));
    if (role != Qt::CheckStateRole || !IsCheckBox(*row))
        return false;
    // A plain bool is exempt because true converts to 1, the number of PartiallyChecked, and would
    // be turned down as undecided. A check state of 2 passes and is stored as true.
    const bool undecided = value.type() != QVariant::Bool && value.toInt() == Qt::PartiallyChecked;
    return !undecided && m_sheet.Enter(*row->record, *row->cell, StoredText(value.toBool()));
}
