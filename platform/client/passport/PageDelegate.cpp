// Opens, commits and closes the editors of a page, and draws its grid.
#include "PageDelegate.h"

#include "Editors.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QTreeView>

namespace passport {
namespace {

constexpr int rowPadding = 8;
constexpr int indentation = 14;

bool IsEnter(int key)
{
    // Return is the main key, Enter the one on the number pad.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

PageDelegate::PageDelegate(QTreeView* view, PropTreeModel* model) : QStyledItemDelegate(view), m_view(view)
{
    // Set before the connections below: the view resets itself first, and LayOut can then restore
    // the spans and expansion that this reset clears.
    view->setModel(model);
    view->setItemDelegate(this);
    // The view itself starts editing only on typed keys. Clicks are handled by the connection
    // below, and Enter, F2 and Space by FilterViewKey.
    view->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    view->setAllColumnsShowFocus(true);
    view->setUniformRowHeights(true);
    view->setIndentation(indentation);
    view->header()->setSectionsMovable(false);
    view->installEventFilter(this);

    connect(model, &QAbstractItemModel::modelReset, this, &PageDelegate::LayOut);
    // The signal's first argument is the parent of the new rows, so it is the parent that gets
    // expanded.
    connect(model, &QAbstractItemModel::rowsInserted, view, &QTreeView::expand);
    connect(view, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        // While an editor is still open, as after a refused value, a click must not open a second
        // one.
        if (index.flags() & Qt::ItemIsEditable && !OpenEditor())
            m_view->edit(index);
    });
}

void PageDelegate::LayOut()
{
    const QAbstractItemModel* model = m_view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const bool isGroup = model->hasChildren(model->index(row, captionColumn));
        const bool isTerminal = static_cast<const PropTreeModel*>(model)->Page() == Page::Terminals;
        // A group's caption runs across both columns, except on the Terminals page, where the
        // value column of such a row stays visible.
        m_view->setFirstColumnSpanned(row, {}, isGroup && !isTerminal);
    }
    m_view->expandAll();
}

ValueEditor* PageDelegate::OpenEditor() const
{
    // A closed editor remains a child of the view until Qt deletes it, so being found is not
    // enough; IsOpen sorts it out.
    for (ValueEditor* editor : m_view->findChildren<ValueEditor*>()) {
        if (editor->IsOpen())
            return editor;
    }
    return nullptr;
}

bool PageDelegate::FinishEditing()
{
    // False means that the value was refused and the editor is still open; the caller must then
    // not go on. With no open editor the result is true.
    if (ValueEditor* editor = OpenEditor(); editor && !editor->Commit())
        return false;
    DropEditor();
    return true;
}

void PageDelegate::DropEditor()
{
    // Nothing is committed here: text that has not been stored yet is lost, so FinishEditing
    // commits first.
    if (ValueEditor* editor = OpenEditor())
        emit closeEditor(editor);
}

QWidget* PageDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const
{
    ValueEditor* editor = ValueEditor::Create(*static_cast<PropTreeModel*>(m_view->model()), index, parent);
    if (editor)
        connect(editor, &ValueEditor::chosen, this, &PageDelegate::FinishEditing);
    return editor;
}

void PageDelegate::setEditorData(QWidget* editor, const QModelIndex&) const
{
    // The view also calls this when the cell's data changes during editing; ShowValue then leaves
    // typed text alone.
    static_cast<ValueEditor*>(editor)->ShowValue();
}

void PageDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const
{
    // The view calls this once more when an editor closes. A refused text is passed over so that
    // the user is not told twice, and after a successful commit Commit does nothing.
    if (auto* valueEditor = static_cast<ValueEditor*>(editor); !valueEditor->IsRefused())
        valueEditor->Commit();
}

void PageDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void PageDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QColor line = option.palette.color(QPalette::Text);
    // A faint tint of the text colour, so the grid suits light and dark palettes alike.
    line.setAlpha(30);
    painter->save();
    painter->setPen(line);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    if (index.column() == valueColumn)
        painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
    painter->restore();
}

QSize PageDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The height depends on the font alone, as setUniformRowHeights expects: a font height of 16
    // gives rows of 24.
    return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height() + rowPadding};
}

bool PageDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // This filter serves both the editors, on which the view installs its delegate, and the view
    // itself, on which the constructor installs it.
    if (auto* editor = qobject_cast<ValueEditor*>(watched))
        return FilterEditorEvent(*editor, event);
    return event->type() == QEvent::KeyPress && FilterViewKey(*static_cast<QKeyEvent*>(event));
}

// The keys that edit work from either column of a row.
bool PageDelegate::FilterViewKey(const QKeyEvent& key)
{
    const bool opens = IsEnter(key.key()) || key.key() == Qt::Key_F2 || key.key() == Qt::Key_Space;
    const bool types = !key.text().isEmpty() && key.text().at(0).isPrint();
    const QModelIndex value = m_view->currentIndex().siblingAtColumn(valueColumn);
    // With an editor open, the keys are left to it.
    if ((!opens && !types) || OpenEditor())
        return false;

    if (value.flags() & Qt::ItemIsEditable) {
        // A printable key just moves to the value column and is then passed on, so that the view
        // opens the editor and hands it the character. An opening key starts the editor here and
        // is not typed into it, Space included.
        m_view->setCurrentIndex(value);
        if (opens)
            m_view->edit(value);
    } else if (opens && value.flags() & Qt::ItemIsUserCheckable) {
        // A partly checked box counts as not checked and becomes checked.
        const bool checked = value.data(Qt::CheckStateRole) == Qt::Checked;
        m_view->model()->setData(value, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    // Opening keys are consumed even on a row that can be neither edited nor checked, so the view
    // does not act on them itself.
    return opens;
}

bool PageDelegate::FilterEditorEvent(ValueEditor& editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (IsEnter(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // A refused value swallows the key, which keeps the editor open with its text. After a
            // successful commit Enter closes the editor, while Tab and Backtab go on to the base
            // class, which moves to the neighbouring cell.
            if (!editor.Commit())
                return true;
            if (IsEnter(key)) {
                DropEditor();
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut) {
        const bool toOwnPopup = static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
        // Returning false lets the editor handle the loss of focus but keeps the base class from
        // closing it. This is needed when its own calendar or list opens and when the text is
        // refused; a text already refused is not committed again, which would repeat the message.
        if (toOwnPopup || editor.IsRefused() || !editor.Commit())
            return false;
    }
    return QStyledItemDelegate::eventFilter(&editor, event);
}

} // namespace passport
