// Writes the events of the tree's objects into the window's tables.
#include "module/CZevCimConfig.h"

#include "ObjectEvents.h"

namespace {

// An object arrives as its "IdentifiedObject" record and then the records of its class.
bool IsTracked(const CimStore& store, const QString& className)
{
    return KindOfClass(store, className) != ElementKind::Other || SameName(className, "Measurement");
}

} // namespace

void CZevCimConfig::ApplyObjectEvent(const TEventNciParse& event, const ObjectEvents& kind)
{
    // A deletion is handled before the parent is read, as it needs only the object's key.
    if (event.code == nciDeleted) {
        DelRecAndNodeByNci(event, this->*kind.table);
        return;
    }

    const QString parentKey = EventText(event, this->*kind.structure, kind.parentField);
    const myCimNode* parent = m_model->NodeByKey(parentKey);
    // An event that would put an object inside itself or its own content is ignored, since the
    // tree could not hold such a loop.
    if (parent && parent->IsWithin(m_model->NodeByKey(event.uuid)))
        return;
    // The window holds every region, line and substation; the rest only while its container is loaded.
    const bool heldWhole = !kind.parentPosition;
    if (event.code == nciAdded && heldWhole)
        AddRegLineSubstByEvent(event, kind);
    else if (event.code == nciAdded)
        AddObjectByEvent(event, kind);
    else if (heldWhole)
        UpdateRegLineSubstByEvent(event, kind);
    else
        ChangeObjectByEvent(event, kind);
}

// Only objects held in the table are removed. The record is not deleted here: DeleteNodeByEvent
// takes out the node and its records together, or just the records when there is no node.
void CZevCimConfig::DelRecAndNodeByNci(const TEventNciParse& event, const CTQArray& table)
{
    if (table.Find(event.uuid))
        DeleteNodeByEvent(event.uuid);
}

// Writes the event into a new or existing record and returns it. The parent needs a step of its
// own because its field may have another name here: VoltageLevelKey of a bay goes into
// EquipmentContainerKey.
TQRData* CZevCimConfig::WriteObjectRecord(const TEventNciParse& event, const ObjectEvents& kind)
{
    const CTQArray& structure = this->*kind.structure;
    CTQArray& table = this->*kind.table;
    // A transformer end is kept twice, as an object in m_Equipment and as a record in its own
    // table, so both are written.
    if (&structure == &m_PowerTransformerEndStruct)
        AddRecByNci(event, m_PowerTransformerEnd, structure);

    TQRData* draft = table.EditOrNew(event.uuid);
    if (TQRVar parent; ::FieldIsChanged(event, kind.parentField, structure, parent))
        table.SetVal(draft, kind.storedParentField, parent);
    return ::changeRecord(table, draft, event, structure, true);
}

void CZevCimConfig::AddRegLineSubstByEvent(const TEventNciParse& event, const ObjectEvents& kind)
{
    AddRecAndNodeByEvent(event, kind);
}

// A new object is taken in if its record is already held or its container is open. Otherwise
// CheckExistEquipmCont drops its waiting name and class, and no record is made.
void CZevCimConfig::AddObjectByEvent(const TEventNciParse& event, const ObjectEvents& kind)
{
    if ((this->*kind.table).Find(event.uuid) ||
        CheckExistEquipmCont(event.uuid, event, this->*kind.parentPosition))
        AddRecAndNodeByEvent(event, kind);
}

void CZevCimConfig::AddRecAndNodeByEvent(const TEventNciParse& event, const ObjectEvents& kind)
{
    CTQArray& table = this->*kind.table;
    // This is read before WriteObjectRecord, which creates a missing record and would make every
    // object look known.
    const bool known = table.Find(event.uuid);
    TQRData* record = WriteObjectRecord(event, kind);
    // Class and name have to be in the record before the node is placed, because PlaceObject
    // passes over an object without a class.
    AddKeyLinkIncomplete(event.uuid, record, table);
    if (known)
        MoveByEvent(event.uuid, table.Text(record, kind.storedParentField));
    else
        AddNodeByEvent(event.uuid);
}

void CZevCimConfig::AddPowerTransfEndByEvent(const TEventNciParse& event, TQRData* record)
{
    if (AddKeyLinkIncomplete(event.uuid, record, m_PowerTransformerEnd))
        AddNodeByEvent(event.uuid);
}

void CZevCimConfig::UpdateRegLineSubstByEvent(const TEventNciParse& event, const ObjectEvents& kind)
{
    if ((this->*kind.table).Find(event.uuid))
        ChangeRecAndNodeByEvent(event, kind);
}

// A change of an object that is not held can mean that it has moved here from a container that is
// not loaded. The event lacks the rest of its data, so the content of the new parent is fetched
// instead.
void CZevCimConfig::ChangeObjectByEvent(const TEventNciParse& event, const ObjectEvents& kind)
{
    if ((this->*kind.table).Find(event.uuid))
        ChangeRecAndNodeByEvent(event, kind);
    else
        FetchNewcomer(EventText(event, this->*kind.structure, kind.parentField));
}

void CZevCimConfig::ChangeRecAndNodeByEvent(const TEventNciParse& event, const ObjectEvents& kind)
{
    CTQArray& table = this->*kind.table;
    // The old parent is read before the record is written, as it is overwritten there.
    const QString oldKey = table.Text(table.Find(event.uuid), kind.storedParentField);
    QString newKey;
    // A new parent moves the node through MoveByEvent, which also deals with containers that are
    // not loaded. Otherwise PlaceObject is enough to bring the node in line with the record.
    if (ChangeParent(WriteObjectRecord(event, kind), table, kind.storedParentField, oldKey, newKey))
        MoveByEvent(event.uuid, newKey);
    else
        PlaceObject(event.uuid);
}

void CZevCimConfig::changeComplexRecord(const TEventNciParse& event)
{
    if (const CimRecord object = FindObject(event.uuid)) {
        changeRecordByEvent(event, *object.table, m_IdentifiedObjectStruct, true);
        // A transformer end has a second record in this table, whose name must follow too.
        changeRecordByEvent(event, m_PowerTransformerEnd, m_IdentifiedObjectStruct, true);
        UpdateData(event.uuid);
    }
    // Terminals carry the name of their equipment, so a rename is copied to them. This does not
    // depend on the object itself being found.
    if (TQRVar name; ::FieldIsChanged(event, "name_", m_IdentifiedObjectStruct, name))
        for (TQRData* terminal : m_Terminal.Run(ByParent, event.uuid))
            m_Terminal.SetVal(terminal, "name_", name);
}

void CZevCimConfig::UpdateTypeMeas(const TEventNciParse& event, const CTQArray& structure,
                                   const char* typeField)
{
    TQRData* measurement = m_Measurement.Find(event.uuid);
    // The type is skipped when the measurement is not held or the event does not change it.
    if (TQRVar type; measurement && ::FieldIsChanged(event, typeField, structure, type))
        m_Measurement.SetVal(measurement, "MeasTypeKey", type);
}

// Keeps the class and name of a new object until the record of its own table arrives, for
// AddKeyLinkIncomplete to fill in.
void CZevCimConfig::FillKeyLinkIncomplete(const TEventNciParse& event)
{
    const QString className = EventText(event, m_IdentifiedObjectStruct, "ClassName");
    if (!IsTracked(*this, className))
        return;
    // The two lists run in parallel: a key and its entry must be added and removed at the same
    // position. Key K1, class Bay and name "B,1" give the entry "K1,Bay,B,1".
    m_incompleteKeys << event.uuid;
    m_incompleteEntries << event.uuid + ',' + className + ',' +
                               EventText(event, m_IdentifiedObjectStruct, "name_");
}

// The "class,name" of the key's entry, which is dropped; empty when there is none.
QString CZevCimConfig::TakeIncompleteEntry(const QString& key)
{
    const int position = m_incompleteKeys.indexOf(key);
    if (position < 0)
        return {};
    m_incompleteKeys.removeAt(position);
    // Cuts off the key and its comma: for K1 that is three characters, which leaves "Bay,B,1".
    return m_incompleteEntries.takeAt(position).mid(key.size() + 1);
}

// The waiting entry is used up even when there is no record to fill. False means that nothing was
// filled in.
bool CZevCimConfig::AddKeyLinkIncomplete(const QString& key, TQRData* record, CTQArray& table)
{
    const QString entry = TakeIncompleteEntry(key);
    if (!record || entry.isEmpty())
        return false;
    // Only the first comma separates, so a name may contain commas: "Bay,B,1" splits into Bay and
    // "B,1".
    const int comma = entry.indexOf(',');
    table.Update(record, {{"ClassName", entry.left(comma)}, {"name_", entry.mid(comma + 1)}});
    return true;
}

// Whether the object goes into what is loaded; if not, it comes with its container.
bool CZevCimConfig::CheckExistEquipmCont(const QString& key, const TEventNciParse& event, int position)
{
    if (OpenContainer(ToText(event.Value(position))))
        return true;
    // The entry would otherwise wait for a record that is not going to be added.
    TakeIncompleteEntry(key);
    return false;
}

// Writes the event's values into the draft and builds a one-record copy for the passport. The
// event's fields must stand in the same order as the table's, since one index serves both. A null
// draft gives null.
TQRData* CZevCimConfig::changeRecord(CTQArray& table, TQRData* draft, const TEventNciParse& event, bool flag,
                                     const QString& first, const QString& second)
{
    if (!draft)
        return nullptr;
    CTQArray forPassport;
    forPassport.CopyFrom(table, copyStructure);
    TQRData* copy = forPassport.NewRecord();
    for (int i = 0; i < event.typ.count; ++i) {
        if (event.IsPresent(i)) {
            table.SetVal(draft, i, event.Value(i));
            forPassport.SetValF(copy, i, event.Value(i));
        } else {
            // Fields that the event does not carry are filled from the draft, so the passport
            // receives a complete record.
            forPassport.Set(copy, i, table.Value(draft, i));
        }
    }
    forPassport.RecPost(copy);
    // The passport is told only when both names are given; the record is posted either way.
    if (!first.isEmpty() && !second.isEmpty())
        m_passport.UpdateTable(first, second, forPassport, flag);
    return table.RecPost(draft);
}
