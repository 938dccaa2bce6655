// Loads the content of lines and substations when it is first needed.
#include "module/CZevCimConfig.h"

#include "models/TreeBuilding.h"

#include <utility>

bool CZevCimConfig::AddEquipmAndMeasForPSR(const QModelIndex& index, QStringList* keyList, bool usePreloaded)
{
    if (!index.isValid())
        return false;
    myCimNode* node = m_model->GetNode(index);
    if (node->loaded)
        return true;
    if (keyList)
        return CollectContent(node->Key(), *keyList);
    if (usePreloaded && m_psrPreloadKey == node->Key())
        return MergeContent(node, m_psrPreloadEquipment, m_psrPreloadMeasurements);
    return FetchContent(node);
}

bool CZevCimConfig::FetchContent(myCimNode* object)
{
    CTQArray equipment, measurements;
    return FillEquipmentAndMeas(m_session, equipment, measurements, object->Key()) &&
           MergeContent(object, equipment, measurements);
}

bool CZevCimConfig::MergeContent(myCimNode* object, const CTQArray& equipment, const CTQArray& measurements)
{
    // The windings come first: when they fail, nothing has been merged and the object stays unloaded.
    QSet<QString> transformers;
    for (TQRData* record : TakenRecords(equipment))
        if (SameName(equipment.Text(record, "ClassName"), "PowerTransformerEnd"))
            transformers << equipment.Text(record, "_owner");
    for (const QString& transformer : qAsConst(transformers))
        if (!GetEndsForPowerTransformer(transformer))
            return false;

    QSet<QString> answered, shown;
    for (const CTQArray* table : {&equipment, &measurements})
        for (TQRData* record : TakenRecords(*table))
            answered << table->Text(record, 0);
    object->ForEach([&](const myCimNode* node) {
        if (node->record)
            shown << node->Key();
    });
    const myCimNode* container = IsLineOrSubstation(object->Class()) ? object : object->Container();
    const bool complete = container && container->loaded;
    AddEquipmentsFromSrvQuery(equipment, nullptr);
    AddMeasurementsFromSrvQuery(measurements, nullptr);
    object->loaded = true;
    AddNodesEquipmAndMeasForPSR(m_model->GetIndex(object));
    MarkDeparted(object, answered, shown, complete);
    return true;
}

// What the window shows in the node after a load and the answer lacks has left on the server, and its move is
// on the way. Where the window may have missed something, the topmost of each such part is marked: a mark
// covers what the node holds, which is gone too. That is what it showed in a line or substation that was not
// complete, and what came in from elsewhere inside what the answer brings. The object whose move this load is
// for keeps the mark that it brought, and what the answer brings is complete, so its mark clears. A
// measurement holds nothing that could be missing.
void CZevCimConfig::MarkDeparted(myCimNode* node, const QSet<QString>& answered, const QSet<QString>& shown,
                                 bool complete, bool takenIn)
{
    for (const auto& child : node->children) {
        const bool came = takenIn || !shown.contains(child->Key());
        if (child->IsFolder()) {
            MarkDeparted(child.get(), answered, shown, complete, takenIn);
        } else if (answered.contains(child->Key())) {
            const bool covered = std::exchange(child->departed, false);
            MarkDeparted(child.get(), answered, shown, complete && !covered, came);
        } else if (child->unsaved || child->table == &m_Measurement) {
            child->departed = false;
        } else if (takenIn || (!came && !complete)) {
            child->departed = true;
        }
    }
}

// Builds the nodes of what the window's tables hold below the object.
bool CZevCimConfig::AddNodesEquipmAndMeasForPSR(const QModelIndex& index)
{
    if (!index.isValid())
        return false;
    myCimNode* object = m_model->GetNode(index);
    // The answer is newer than the events that wait, so some of the content may be shown elsewhere already.
    myCimNode detached(nullptr, {}, object->table, object->record);
    GetEquipmsAndMeasurs(*this, &detached);
    bool allNew = object->children.empty();
    detached.ForEach([&](const myCimNode* node) {
        allNew = allNew && (node == &detached || !m_model->NodeByKey(node->Key()));
    });
    if (allNew) {
        m_model->AttachContent(object, std::move(detached.children));
    } else {
        const SelectionHold hold(this);
        PlaceContent(object->Key());
    }
    m_model->UpdateData(m_model->GetIndex(object), m_model->GetIndex(object));
    return true;
}

// Loads every line and substation in, at or above the indexes.
bool CZevCimConfig::LoadContainersOf(const QList<QPersistentModelIndex>& indexes)
{
    Nodes containers;
    for (const QPersistentModelIndex& index : indexes) {
        myCimNode* node = m_model->GetNode(index);
        containers.push_back(node->Container());
        node->ForEach([&](myCimNode* inner) {
            if (!inner->loaded)
                containers.push_back(inner);
        });
    }
    return std::all_of(containers.begin(), containers.end(), [this](myCimNode* container) {
        return !container || AddEquipmAndMeasForPSR(m_model->GetIndex(container), nullptr, false);
    });
}

// The line or substation that holds the object by the server's word; null when that cannot be had.
myCimNode* CZevCimConfig::ContainerOfKey(const QString& key) const
{
    QString containerKey;
    return GetParentLineOrSubstation(key, containerKey) ? m_model->NodeByKey(containerKey) : nullptr;
}
