// Makes a tree view a property sheet: its look, and when editors open and close. Lives with the view.
#pragma once

#include <QStyledItemDelegate>

class PropTreeModel;
class QTreeView;

namespace passport {

class ValueEditor;

class PageDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    PageDelegate(QTreeView* view, PropTreeModel* model);

    bool FinishEditing(); // a refused value stays in its editor, to be corrected
    void DropEditor();

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ValueEditor* OpenEditor() const;
    bool FilterViewKey(const QKeyEvent& key);
    bool FilterEditorEvent(ValueEditor& editor, QEvent* event);
    void LayOut();

    QTreeView* m_view;
};

} // namespace passport
