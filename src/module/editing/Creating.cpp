// The create menu, and the start of a new object.
#include "module/CZevCimConfig.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

namespace {

// Fills the create menu to suit the current node and turns a chosen entry into a new, unsaved
// object. Most entries carry "class,count" as data, the count being the number of terminals or,
// for a transformer, of windings; a folder's plain entry carries none and is recognised by its
// text. ExecCreateActGroup decodes the entry, and ExecActAdd adds the node and takes it back if
// the passport could not show it in full.
const QString transformerCaption = "трансформатор";

// A transformer's windings come with it.
bool OffersChildren(const CimStore& store, const QString& className)
{
    return !SameName(className, "PowerTransformer") && !store.GetChildsAtClassName(className).isEmpty();
}

} // namespace

void CZevCimConfig::AddEnabledActionsToCreateMenu()
{
    m_menuCreate->clear();
    // clear() removes the entries but does not delete submenus, which are child widgets; without
    // this they would pile up with each refill.
    qDeleteAll(m_menuCreate->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));

    const myCimNode* node = CurrentIndex().isValid() ? m_model->GetNode(CurrentIndex()) : nullptr;
    // A top-level region can be created when nothing is selected or when the selected region is
    // itself at the top.
    if (!node || (node->isRegion && !node->Owner()))
        AddCreateEntry(m_menuCreate, tr("Регион"), "Region,0");
    if (!node || IsMeasurementRow(CurrentIndex()))
        return;

    if (node->IsFolder()) {
        const QString caption = GetNameCreateMenuForFolder(node->label);
        // A folder offers only its own class. For transformers that means one entry for each
        // number of windings.
        if (caption.compare(transformerCaption, Qt::CaseInsensitive) == 0)
            AddSubMenuToCreateMenu({}, {"PowerTransformer,-1"});
        else
            AddCreateEntry(m_menuCreate, caption, {});
        return;
    }

    if (node->isRegion)
        AddCreateEntry(m_menuCreate, tr("Подчиненный регион"), "SubRegion,0");
    QStringList subMenus, actions;
    if (OffersChildren(*this, node->Class()))
        GetSubMenuAndActions(node->Class(), subMenus, actions);
    subMenus.sort();
    QMap<QString, QStringList> itemsByType;
    // The last two parts are the entry and all before them is its group: "Switch,Breaker,2" goes
    // under "Switch" as "Breaker,2". An item of just two parts gets an empty group and lands
    // directly in the main menu.
    for (const QString& item : qAsConst(subMenus))
        itemsByType[item.section(',', 0, -3)] << item.section(',', -2);
    for (auto type = itemsByType.cbegin(); type != itemsByType.cend(); ++type)
        AddSubMenuToCreateMenu(type.key(), type.value());
    m_menuCreate->setEnabled(!IsEdit() && !m_menuCreate->isEmpty());
}

// The items are "class,terminals".
void CZevCimConfig::AddSubMenuToCreateMenu(const QString& title, const QStringList& items)
{
    const auto hasSizes = [](const QString& item) { return item.section(',', 1).toInt() == -1; };
    // A submenu is opened only if it would hold more than one entry; a lone item goes straight
    // into the main menu. value(0) also copes with an empty list.
    const bool nested = !title.isEmpty() && (items.size() > 1 || hasSizes(items.value(0)));
    QMenu* menu = nested ? m_menuCreate->addMenu(title) : m_menuCreate;

    for (const QString& item : items) {
        const QString className = item.section(',', 0, 0);
        const QString caption = GetNameCreateMenu(className);
        if (!hasSizes(item)) {
            AddCreateEntry(menu, caption, item);
            continue;
        }
        // A count of -1 stands for a choice of sizes: "PowerTransformer,-1" becomes three entries
        // with the data "PowerTransformer,2", "PowerTransformer,3" and "PowerTransformer,4".
        for (int windings : {2, 3, 4}) {
            const QString text = caption.toLower() == transformerCaption
                                     ? tr("%1-х обмоточный трансформатор").arg(windings)
                                     : tr("%1-х %2").arg(windings).arg(caption.toLower());
            AddCreateEntry(menu, text, className + ',' + QString::number(windings));
        }
    }
}

void CZevCimConfig::AddCreateEntry(QMenu* menu, const QString& text, const QString& classAndCount)
{
    // Joining the group lets one handler serve all entries, whichever submenu they are in.
    QAction* entry = m_grpCreate->addAction(menu->addAction(text));
    if (!classAndCount.isEmpty())
        entry->setData(classAndCount);
}

void CZevCimConfig::ExecCreateActGroup(QAction* action)
{
    const QString item = action->data().toString();
    const QString className =
        item.isEmpty() ? GetClassNameByNameCreateMenu(action->text()) : item.section(',', 0, 0);
    const int count = item.isEmpty() ? GetTerminalsAtClassName(className) : item.section(',', 1).toInt();
    // Refused while there are unsaved edits, so a second new object cannot be started over them.
    if (className.isEmpty() || HasEdits())
        return;
    if (CurrentIndex().isValid() && !AddEquipmAndMeasForPSR(CurrentIndex(), nullptr, false))
        ShowSaveError();
    else
        ExecActAdd(className, count);
}

void CZevCimConfig::ExecActAdd(QString ClassName, int countTerm)
{
    // The model has the new node selected, and so shown in the passport, before it returns.
    if (!m_model->AddNode(CurrentIndex(), ClassName, countTerm, &m_newKeys))
        return;
    m_addedKey = CurrentIndex().data(CimKeyRole).toString();
    m_isAdding = true;
    SaveCancelEnable(true);

    // Without its passport, or without its terminals, the object could not be saved whole.
    if (m_passportKeys.isEmpty() || (countTerm > 0 && !m_passport.GetNewValuesFull().Find("Terminal"))) {
        onActCancel_Triggered();
        ShowSaveError();
    }
}

void CZevCimConfig::CheckEnabledCreateMenu(const QModelIndex& index)
{
    AddDelEnable(!IsEdit() && !IsMeasurementRow(index));

    // An empty menu would open unseen and swallow the next click.
    const QString className = index.data(CimClassRole).toString();
    // A region is exempt because its menu has the subordinate region entry even if its class
    // offers no children.
    if (!className.isEmpty() && !SameName(className, "Region") && !OffersChildren(*this, className)) {
        m_btnCreate->setEnabled(false);
        m_menuCreate->setEnabled(false);
    }
}

void CZevCimConfig::SetVisibleAddActGroup(QActionGroup* group, bool visible)
{
    for (QAction* action : group->actions())
        action->setVisible(visible);
}

void CZevCimConfig::OnSignChangeTypePowTransf(QString KeyLink, QString KeyLinkAssetInfo)
{
    // The new type is applied only while a new transformer is in the passport and the changed
    // object is one of its parts.
    if (m_newObjectInPassp && m_newKeys.contains(KeyLink))
        m_passport.SetTypeByPowTransfEnds(m_newKeys, KeyLinkAssetInfo);
}
