// Brings the tree in line with the records. The rule kept here: an object inside a line or substation has a
// record exactly while it has a node, and it has a node while its container has one.
#include "module/CZevCimConfig.h"

#include "ui_ZevCimConfig.h"

#include <utility>

// The node of an object whose content the window holds.
myCimNode* CZevCimConfig::OpenContainer(const QString& key) const
{
    myCimNode* node = m_model->NodeByKey(key);
    return node && node->loaded && !node->isRegion && node->table != &m_Measurement ? node : nullptr;
}

void CZevCimConfig::AddNodeByEvent(const QString& key)
{
    PlaceObject(key);
}

// The passport is left alone: it is refilled only for its own objects, and never over an edit.
QModelIndex CZevCimConfig::UpdateData(const QString& key)
{
    myCimNode* node = m_model->NodeByKey(key);
    if (!node)
        return {};
    m_model->RefreshNode(node);
    return m_model->GetIndex(node->parent);
}

// Null for the parent puts the node at the top, where only regions go.
bool CZevCimConfig::PrepareAndAddExistNode(const CimRecord& object, const QString& key,
                                           const myCimNode* parent)
{
    return m_model->AddExistNode(m_model->GetIndex(parent), object.Class(), key, false);
}

void CZevCimConfig::MoveNodeByEvent(const QModelIndex& node, const QModelIndex& newParent)
{
    m_model->MoveNode(node, newParent);
}

// An object has come from a container that is not loaded, and only the server knows it and its content.
void CZevCimConfig::FetchNewcomer(const QString& parentKey)
{
    myCimNode* parent = OpenContainer(parentKey);
    if (!parent || FetchContent(parent))
        return;
    CloseContainer(IsLineOrSubstation(parent->Class()) ? parent : parent->Container());
}

// The line or substation closes, so that it does not pass for complete and its next use asks again.
void CZevCimConfig::CloseContainer(myCimNode* container)
{
    if (!container || !container->loaded)
        return;
    container->loaded = false;
    ui->tV_CimConfig->collapse(m_model->GetIndex(container));
}

bool CZevCimConfig::HoldsShownObject(const myCimNode* node) const
{
    const Nodes shown = NodesOfKeys(m_passportKeys);
    return std::any_of(shown.begin(), shown.end(),
                       [node](const myCimNode* one) { return one->IsWithin(node); });
}

void CZevCimConfig::MoveByEvent(const QString& key, const QString& newParentKey)
{
    myCimNode* node = m_model->NodeByKey(key);
    const myCimNode* from = node ? node->Container() : nullptr;
    const bool fromLoaded = from && from->loaded;
    if (from) {
        // What leaves a closed line or substation may hold what that one lacks, and so may what a load found
        // gone from where it was shown, with all it holds. The mark is taken before anything loads: a load
        // that takes the object in clears it when its answer brings the object, and keeps it for the move
        // still on the way when not.
        for (const myCimNode* holder = node; holder != from && !node->departed; holder = holder->parent)
            node->departed = holder->departed;
        // A measurement holds nothing that could be missing.
        node->departed = node->table != &m_Measurement && (node->departed || !fromLoaded);
        // The selected object is followed even into what is not loaded. If it cannot be, its edits go with
        // it.
        if (!m_model->NodeByKey(newParentKey) && HoldsShownObject(node)) {
            myCimNode* container = ContainerOfKey(key);
            if (!(container && FetchContent(container)) && HasEdits())
                ShowSaveError();
        }
        AddEquipmAndMeasForPSR(m_model->GetIndex(m_model->NodeByKey(newParentKey)), nullptr, false);
    }
    // A load that took the object in, or loaded its old line or substation again, has settled the mark.
    const myCimNode* before = m_model->NodeByKey(key);
    const bool settled = before && (before->Container() != from || (from && !fromLoaded && from->loaded));
    PlaceObject(key);
    // Otherwise the mark ends here: the one that the object joins takes in what the object may lack.
    if (myCimNode* moved = settled ? nullptr : m_model->NodeByKey(key);
        moved && std::exchange(moved->departed, false))
        CloseContainer(moved->Container());
}

void CZevCimConfig::DeleteNodeByEvent(const QString& key)
{
    if (myCimNode* node = m_model->NodeByKey(key))
        ForgetObject(node);
    else
        ForgetRecords(key);
}

// Adds, moves, refreshes or removes the object's node, as its record now asks.
void CZevCimConfig::PlaceObject(const QString& key)
{
    const CimRecord object = FindObject(key);
    if (!object || object.Class().isEmpty())
        return;
    myCimNode* node = m_model->NodeByKey(key);
    myCimNode* parent = m_model->NodeByKey(object.ParentKey());

    if (IsRegionLineOrSubstation(object.Class())) {
        if (parent && !parent->isRegion)
            parent = nullptr;
        // Only a region can stand at the top; a line or substation without a region stays where it is.
        if (!parent && (object.table != &m_Region || (!node && !object.ParentKey().isEmpty())))
            return;
    } else if (!parent || parent->isRegion || parent->table == &m_Measurement) {
        DeleteNodeByEvent(key);
        return;
    } else if (object.table == &m_Measurement) {
        PlaceMeasurement(key);
        RegroupDependents(key);
        return;
    } else if (SameName(object.Class(), "Bay")) {
        m_Equipment.Update(object.record, {{"BaseVoltageKey", parent->Text("BaseVoltageKey")}});
    }

    if (!node) {
        PrepareAndAddExistNode(object, key, parent);
        return;
    }
    UpdateData(key);
    MoveNodeByEvent(m_model->GetIndex(node), m_model->GetIndex(parent));
    if (node->byVoltage)
        for (TQRData* record : m_Equipment.Run(ByParent, key))
            if (SameName(m_Equipment.Text(record, "ClassName"), "Bay"))
                PlaceObject(m_Equipment.Text(record, 0));
}

void CZevCimConfig::PlaceMeasurement(const QString& key)
{
    const TQRData* record = m_Measurement.Find(key);
    myCimNode* aggregating = m_model->NodeByKey(m_Measurement.Text(AggregatingMeasurement(record), 0));
    myCimNode* holder = aggregating ? aggregating : m_model->NodeByKey(m_Measurement.Text(record, "PSRKey"));
    if (!holder)
        return;

    if (myCimNode* node = m_model->NodeByKey(key)) {
        UpdateData(key);
        m_model->RegroupMeasurement(node, holder);
    } else {
        m_model->AddExistNode(m_model->GetIndex(holder), m_Measurement.Text(record, "ClassName"), key,
                              aggregating);
    }
}

// The measurements that stand under this one, or should, follow a change of its number, group or object.
void CZevCimConfig::RegroupDependents(const QString& key)
{
    QStringList dependents;
    if (const myCimNode* node = m_model->NodeByKey(key))
        for (const auto& child : node->children)
            dependents << child->Key();
    if (const qint64 locId = m_Measurement.Int(m_Measurement.Find(key), "locId"))
        for (TQRData* record : m_Measurement.Run(ByPrimaryLocId, locId))
            dependents << m_Measurement.Text(record, 0);
    for (const QString& dependent : qAsConst(dependents))
        if (m_model->NodeByKey(dependent))
            PlaceMeasurement(dependent);
}

void CZevCimConfig::PlaceContent(const QString& key)
{
    const auto keysIn = [&](const CTQArray& table) {
        QStringList keys;
        for (TQRData* record : table.Run(ByParent, key))
            keys << table.Text(record, 0);
        return keys;
    };
    for (const QString& child : keysIn(m_Equipment)) {
        PlaceObject(child);
        if (const myCimNode* node = m_model->NodeByKey(child);
            node && node->Owner() == m_model->NodeByKey(key))
            PlaceContent(child);
    }
    for (const QString& measurement : keysIn(m_Measurement))
        PlaceObject(measurement);
}

// A node's voltage, and whether a measurement is aggregated, come from reference records.
void CZevCimConfig::PlaceReferrers(const TEventNciParse& event)
{
    QStringList keys;
    if (SameName(event.table, "BaseVoltage"))
        for (TQRData* record : m_Equipment.Run(ByBaseVoltage, event.uuid))
            keys << m_Equipment.Text(record, 0);
    if (SameName(event.table, "MeasurementArchGroup"))
        for (TQRData* record : m_Measurement.Records())
            if (m_Measurement.Text(record, "MeasurementArchGroupKey") == event.uuid)
                keys << m_Measurement.Text(record, 0);
    for (const QString& key : qAsConst(keys))
        PlaceObject(key);
}

// Takes the object out of the window with all that it holds.
void CZevCimConfig::ForgetObject(myCimNode* node)
{
    const SelectionHold hold(this);
    // What a measurement aggregates belongs to the measured object, and stays there.
    while (node->table == &m_Measurement && !node->children.empty()) {
        myCimNode* measured = node->Owner();
        while (measured->table == &m_Measurement)
            measured = measured->Owner();
        m_model->RegroupMeasurement(node->children.back().get(), measured);
    }

    // The nodes go first: they point into the records.
    QStringList removed;
    m_model->DelNode(m_model->GetIndex(node), &removed);
    for (const QString& item : qAsConst(removed))
        ForgetRecords(item.section(',', 0, -2));
    m_nodesRemoved = true;
}
