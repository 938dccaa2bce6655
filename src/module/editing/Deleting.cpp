// Deletes objects with all that they hold. The tree changes only once the server has agreed.
#include "module/CZevCimConfig.h"

void CZevCimConfig::ExecActDel()
{
    const QModelIndexList selected = SelectedIndexes();
    if (selected.isEmpty())
        return;

    m_keysToDelete.clear();
    for (const QModelIndex& index : selected) {
        const myCimNode* node = m_model->GetNode(index);
        if (node->record)
            m_keysToDelete << node->Key();
        else
            for (const auto& child : node->children)
                m_keysToDelete << child->Key();
    }

    const myCimNode* first = m_model->GetNode(selected.first());
    QString question = tr("Вы действительно хотите удалить выделенные элементы?");
    if (selected.size() == 1)
        question = (first->IsFolder() ? tr("Вы действительно хотите удалить папку %1")
                                      : tr("Вы действительно хотите удалить %1"))
                       .arg(GetName(first));
    Ask(tr("Подтверждение удаления"), question, SLOT(confirmDel(QAbstractButton*)));
}

void CZevCimConfig::confirmDel(QAbstractButton* clickedButton)
{
    const QStringList keys = std::exchange(m_keysToDelete, {});
    const Nodes nodes = NodesOfKeys(keys);
    if (!Accepted(clickedButton) || nodes.empty())
        return;

    QStringList items;
    ChangeSet changes;
    const auto collect = [&](myCimNode* node) { return CheckEquipmAtContainer(node, items); };
    const auto prepare = [&](const QString& item) {
        return PrepareDelRec(changes, item.section(',', 0, -2), item.section(',', -1));
    };
    if (!std::all_of(nodes.begin(), nodes.end(), collect) ||
        !std::all_of(items.begin(), items.end(), prepare)) {
        ShowSaveError();
        return;
    }
    if (!Send(changes))
        return;

    const SelectionHold hold(this);
    for (const QString& key : keys)
        if (myCimNode* node = m_model->NodeByKey(key))
            ForgetObject(node);
}

// Lists "key,class" for the object and all that it holds; the server is asked for what is not loaded.
bool CZevCimConfig::CheckEquipmAtContainer(myCimNode* node, QStringList& items)
{
    if (node->unsaved)
        return true;
    if (!AddEquipmAndMeasForPSR(m_model->GetIndex(node), &items, false))
        return false;
    for (const auto& child : node->children)
        if (!CheckEquipmAtContainer(child.get(), items))
            return false;
    if (node->record)
        items << node->Key() + ',' + node->Class();
    return true;
}
