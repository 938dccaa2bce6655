// Builds nodes from the window's tables: the regions at start, a container's content when it is loaded.
#include "TreeBuilding.h"

#include "data/CimStore.h"

#include <QSet>

namespace {

// Builds detached subtrees from the store's tables, one AppendObject call per record. InitTreeCim
// descends from the top-level regions through their sub-regions and leaves lines and substations
// marked as unloaded. GetEquipmsAndMeasurs later descends from one object through its equipment
// and adds the measurements at each level. Children are found by their parent's key, so the tables
// must be filled before a walk starts. Nothing is sorted here; ReadSortValues only stores in the
// nodes what the sibling order needs.
myCimNode* AppendObject(CimStore& store, myCimNode* parent, CTQArray& table, TQRData* record)
{
    myCimNode* node = parent->Append(std::make_unique<myCimNode>(parent, QString(), &table, record));
    node->isRegion = &table == &store.m_Region;
    node->loaded = &table != &store.m_Line && &table != &store.m_Substation;
    ReadSortValues(store, node);
    return node;
}

// The object itself for an empty caption.
myCimNode* FolderOf(myCimNode* object, const QString& caption)
{
    int position = 0;
    // Checked before the search: objects carry an empty label, so an empty caption would match the
    // first object among the children.
    if (caption.isEmpty())
        return object;
    if (ExistFold(object->children, caption, position))
        return object->children[position].get();
    return object->Append(std::make_unique<myCimNode>(object, caption, nullptr, nullptr));
}

// Only a damaged answer puts an object inside itself.
bool IsAtOrAbove(const myCimNode* node, const TQRData* record)
{
    // Climbs to the root comparing record addresses, so it also catches a ring that closes several
    // levels up.
    return node && (node->record == record || IsAtOrAbove(node->parent, record));
}

void GetLines(CimStore& store, myCimNode* region)
{
    // The folder is asked for inside the loop, so a region without lines gets none.
    for (TQRData* line : store.m_Line.Run(ByParent, region->Key()))
        AppendObject(store, FolderOf(region, linesFolder), store.m_Line, line);
}

void GetSubstations(CimStore& store, myCimNode* region)
{
    for (TQRData* substation : store.m_Substation.Run(ByParent, region->Key()))
        AppendObject(store, FolderOf(region, substationsFolder), store.m_Substation, substation);
}

void GetSubRegions(CimStore& store, myCimNode* parent, const QVariant& parentKey)
{
    for (TQRData* record : store.m_Region.Run(ByParent, parentKey)) {
        myCimNode* region = AppendObject(store, parent, store.m_Region, record);
        // A region without a key ends here: going on with an empty key would ask for the top-level
        // regions again and recurse without end.
        if (region->Key().isEmpty())
            continue;
        GetLines(store, region);
        GetSubstations(store, region);
        GetSubRegions(store, region, region->Key());
    }
}

void GetRegions(CimStore& store, myCimNode* root)
{
    GetSubRegions(store, root, QVariant());
    GetSubRegions(store, root, QString(""));
}

using Aggregation = std::vector<std::pair<TQRData*, const TQRData*>>; // the aggregated and their holders

void GetMeasurementsWithoutAgreg(CimStore& store, myCimNode* object)
{
    myCimNode* folder = nullptr;
    for (TQRData* record : store.m_Measurement.Run(ByParent, object->Key())) {
        // Made at the first measurement and reused for the rest, so an object without measurements
        // gets no folder.
        folder = folder ? folder : FolderOf(object, measurementsFolder);
        AppendObject(store, folder, store.m_Measurement, record);
    }
}

// An aggregated measurement hangs under the one whose number it names, which is always of the same object.
void GetMeasurementsWithAgreg(CimStore& store, myCimNode* object, const Aggregation& aggregated)
{
    // The records left out of the first pass, because they will hang under another measurement.
    QSet<const TQRData*> underOthers;
    for (const auto& [record, aggregating] : aggregated)
        underOthers << record;
    myCimNode* folder = FolderOf(object, measurementsFolder);
    for (TQRData* record : store.m_Measurement.Run(ByParent, object->Key()))
        if (!underOthers.contains(record))
            AppendObject(store, folder, store.m_Measurement, record);
    // A second pass, since the holders must already stand in the folder. Appending to a holder
    // changes its own child list, not the one being walked.
    for (const auto& [record, aggregating] : aggregated)
        for (const auto& holder : folder->children)
            if (holder->record == aggregating)
                AppendObject(store, holder.get(), store.m_Measurement, record)->aggregated = true;
}

void GetPSRMeasurements(CimStore& store, myCimNode* object)
{
    Aggregation aggregated;
    for (TQRData* record : store.m_Measurement.Run(ByParent, object->Key()))
        if (const TQRData* aggregating = store.AggregatingMeasurement(record))
            aggregated.emplace_back(record, aggregating);
    // The plain way spares the second pass when no measurement names another.
    if (aggregated.empty())
        GetMeasurementsWithoutAgreg(store, object);
    else
        GetMeasurementsWithAgreg(store, object, aggregated);
}

} // namespace

void CreateExistNode(CimStore& store, myCimNode* node, const QString& key)
{
    // An unknown key leaves table and record null; ReadSortValues then returns at once.
    const CimRecord object = store.FindObject(key);
    node->table = object.table;
    node->record = object.record;
    node->isRegion = object.table == &store.m_Region;
    ReadSortValues(store, node);
}

void ReadSortValues(const CimStore& store, myCimNode* node)
{
    // Only equipment records have an end number or a voltage to sort by; other nodes keep their
    // present values.
    if (node->table != &store.m_Equipment)
        return;
    const QString className = node->Class();
    if (SameName(className, "PowerTransformerEnd")) {
        // The number is written straight into the node; it later marks the node as a winding
        // wherever endNumber is not 0.
        GetTerminalByKey(store.m_PowerTransformerEnd, node->Key(), node->endNumber);
        return;
    }
    // Only voltage levels are ordered by voltage, although the value is read for other equipment
    // too.
    node->byVoltage = SameName(className, "VoltageLevel");
    // Cleared first, so a node that is read again does not keep its old voltage if the lookup
    // writes none.
    node->nominalVoltage = 0;
    GetValueBaseVoltageByKey(store.m_BaseVoltage, node->Text("BaseVoltageKey"), node->nominalVoltage);
}

std::unique_ptr<myCimNode> InitTreeCim(CimStore& store)
{
    if (!store.m_Region.HasRecords())
        return nullptr;
    auto root = std::make_unique<myCimNode>(nullptr, QString(), nullptr, nullptr);
    GetRegions(store, root.get());
    return root;
}

void GetEquipmsAndMeasurs(CimStore& store, myCimNode* object)
{
    const QString ownerClass = object->Class();
    for (TQRData* record : store.m_Equipment.Run(ByParent, object->Key())) {
        // Without this check, a record that is its own ancestor would be descended into forever.
        if (IsAtOrAbove(object, record))
            continue;
        const QString caption = store.FolderCaption(store.m_Equipment.Text(record, "ClassName"), ownerClass);
        myCimNode* node = AppendObject(store, FolderOf(object, caption), store.m_Equipment, record);
        // A transformer with three windings ends up with a count raised by 3, while each of the
        // windings gets 1.
        if (node->endNumber != 0) {
            node->terminalCount = 1;
            ++object->terminalCount;
        }
        // Goes down before the next sibling, so a subtree is complete when the loop moves on.
        GetEquipmsAndMeasurs(store, node);
    }
    // Comes after the loop, so the measurement folder is appended behind the equipment.
    GetPSRMeasurements(store, object);
}

bool ExistFold(const myCimNode::List& children, const QString& caption, int& position)
{
    // Returns the first exact match; position stays untouched when there is none, so it may be
    // read only after true.
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->label == caption) {
            position = int(i);
            return true;
        }
    }
    return false;
}
