// Deletes objects with all that they hold. The tree changes only once the server has agreed.
#include "module/CZevCimConfig.h"

namespace {

// The keys of the objects directly below the node, in folders or not.
QStringList KeysBelow(const myCimNode* node)
{
    QStringList keys;
    if (node)
        for (const auto& child : node->children)
            keys << (child->record ? QStringList{child->Key()} : KeysBelow(child.get()));
    return keys;
}

} // namespace

void CZevCimConfig::ExecActDel()
{
    const QModelIndexList selected = SelectedIndexes();
    if (selected.isEmpty())
        return;

    m_keysToDelete.clear();
    for (const QModelIndex& index : selected) {
        const myCimNode* node = m_model->GetNode(index);
        m_keysToDelete << (node->record ? QStringList{node->Key()} : KeysBelow(node));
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
    if (!Accepted(clickedButton))
        return;

    QStringList deleted;
    ChangeSet changes;
    const auto prepare = [&](const QString& item) {
        return PrepareDelRec(changes, item.section(',', 0, -2), item.section(',', -1));
    };
    if (!CheckEquipmAtContainer(keys, {}, deleted) || !std::all_of(deleted.begin(), deleted.end(), prepare)) {
        ShowSaveError();
        return;
    }
    if (deleted.isEmpty() || !Send(changes))
        return;

    // Containers go first and take their content along. A region may still show something that has left it,
    // so it waits for its event.
    const SelectionHold hold(this);
    for (auto item = deleted.crbegin(); item != deleted.crend(); ++item)
        if (myCimNode* node = m_model->NodeByKey(item->section(',', 0, -2)); node && !node->isRegion)
            ForgetObject(node);
}

// Lists "key,class" for those of the objects that still exist, and for all they hold, content first. The
// server is asked even about what is loaded: the events that wait may have taken something out of it.
bool CZevCimConfig::CheckEquipmAtContainer(const QStringList& keys, const QString& regionKey,
                                           QStringList& items)
{
    CTQArray objects;
    if (!keys.isEmpty() && !RequestTable(m_session, "RecByKeyLink", keys.join(',').toUtf8(), objects))
        return false;
    for (TQRData* object : objects.Records()) {
        const QString key = objects.Text(object, "KeyLink");
        const QString className = objects.Text(object, "ClassName");
        if (!regionKey.isEmpty() && objects.Text(object, "RegionKey") != regionKey)
            continue;

        const bool region = SameName(className, "Region");
        const bool listed =
            region || ItIsMeas(className)
                ? CheckEquipmAtContainer(KeysBelow(m_model->NodeByKey(key)), region ? key : "", items)
                : CollectContent(key, items);
        if (!listed)
            return false;
        items << key + ',' + className;
    }
    return true;
}
