// Objects that the user creates: their records and nodes exist here before the server knows them.
#include "CimConfTreeModel.h"

#include "TreeBuilding.h"

namespace {

// Creates an object's record first, then a detached node bound to it, and puts the node into the
// model last. AddNode chooses the target and the nearest object above it, CreateNode writes the
// row into the table that TableOfClass names, and PlaceFor finds the node to hang it under. A
// transformer gets its windings by the same CreateNode while it is still detached, so they enter
// the tree together with it.
QString WindingName(int position)
{
    // Positions count from 0; one past the fourth name falls back to the general caption.
    static const QStringList names{"Новая первичная обмотка", "Новая вторичная обмотка",
                                   "Новая третичная обмотка", "Новая четверичная обмотка"};
    return names.value(position, "Новая обмотка");
}

// The window table that holds objects of the class, with its parent-key field.
CimRecord TableOfClass(CimStore& store, const QString& className)
{
    if (SameName(className, "Region"))
        return {&store.m_Region, nullptr, "RegionKey"};
    if (SameName(className, "Substation"))
        return {&store.m_Substation, nullptr, "RegionKey"};

    // Classes other than the two above are placed by the tables in their chain, so a class without
    // a table of its own name still finds one. An empty result tells CreateNode to give up.
    const QStringList chain = store.TableChain(className);
    if (chain.contains("Line", Qt::CaseInsensitive))
        return {&store.m_Line, nullptr, "RegionKey"};
    for (const char* table : {"Equipment", "VoltageLevel", "Bay", "PowerTransformerEnd", "RatioTapChanger"})
        if (chain.contains(table, Qt::CaseInsensitive))
            return {&store.m_Equipment, nullptr, "EquipmentContainerKey"};
    return {};
}

} // namespace

bool CimConfTreeModel::CreateNode(myCimNode* node, const QString& name, const QString& className,
                                  int terminalCount, const myCimNode* parentObject)
{
    const CimRecord place = TableOfClass(*owner, className);
    // A table without fields has no structure yet and cannot take a record.
    if (!place.table || place.table->FieldCount() == 0)
        return false;

    const auto ofParent = [&](FieldRef field) {
        // Without a parent object the parent key and base voltage stay null, as for a top-level
        // region.
        return parentObject ? parentObject->table->Value(parentObject->record, field) : QVariant();
    };
    const QString key = QString::fromLatin1(GenGuid32());
    place.table->Add({{0, key},
                      {"ClassName", className},
                      {"name_", name},
                      {place.parentField, ofParent(0)},
                      {"BaseVoltageKey", ofParent("BaseVoltageKey")}},
                     recInsert);
    // Looks the record up by its key, so the row has to be in the table before this call.
    CreateExistNode(*owner, node, key);
    node->terminalCount = terminalCount;
    node->unsaved = true;
    return node->record;
}

bool CimConfTreeModel::AddNode(const QModelIndex& current, QString className, int countTerm,
                               QStringList* newKeys)
{
    if (newKeys)
        newKeys->clear();
    // A region goes under the root even if another row is current. A sub-region keeps the current
    // row, which is why its class is renamed only after this choice.
    myCimNode* target = SameName(className, "Region") ? root.get() : nodeFromIndex(current);
    if (SameName(className, "SubRegion"))
        className = "Region";
    // A folder has no key to give, so the object that owns it becomes the parent in the record.
    const myCimNode* parentObject = target && !target->record ? target->Owner() : target;

    auto node = std::make_unique<myCimNode>(nullptr, QString(), nullptr, nullptr);
    if (!CreateNode(node.get(), owner->GetNameNewObj(className), className, countTerm, parentObject))
        return false;
    // Runs after the record exists because it may insert a folder; a failed creation would
    // otherwise leave that folder empty.
    myCimNode* place = PlaceFor(target, className);
    if (!place) {
        owner->ForgetRecords(node->Key());
        return false;
    }

    QStringList keys{node->Key()};
    // A PowerTransformer with countTerm 3 makes windings for i = 0, 1, 2 with end numbers 1, 2, 3;
    // for other classes the loop does not run.
    for (int i = 0; SameName(className, "PowerTransformer") && i < countTerm; ++i) {
        auto winding = std::make_unique<myCimNode>(nullptr, QString(), nullptr, nullptr);
        // A winding that fails is skipped, and the later ones keep the number of their position.
        if (!CreateNode(winding.get(), WindingName(i), "PowerTransformerEnd", 0, node.get()))
            continue;
        winding->endNumber = i + 1;
        keys << node->Append(std::move(winding))->Key();
    }
    // Filled only when there are windings, with the transformer's key first; a single object
    // leaves the list empty.
    if (newKeys && keys.size() > 1)
        *newKeys = keys;

    emit setFocusRow(GetIndex(Insert(place, std::move(node))));
    return true;
}
