// Decodes an event and writes its record into a table.
#include "EventParse.h"

#include "CimStore.h"
#include "Win1251.h"

namespace {

// Decodes a server message into an event and copies its fields into the window's tables.
// DecodeEvent checks the message and fills the key, table name, record and field types;
// AddRecByNci or changeRecordByEvent then picks the record to edit and leaves the writing to
// changeRecord. Event fields are found by position, and the structure passed along translates
// positions into names, so it must describe the same table as the event.
enum EventField { eventCode = 1, eventKey = 4, eventTable = 5, eventRecord = 7 };
constexpr int tablePrefixLength = 4;

} // namespace

TQRVar TEventNciParse::Value(int position) const
{
    TQRVar value;
    // A position outside the record, such as a negative one, leaves the value as constructed.
    if (position >= 0 && position < typ.count)
        TQRGetVal(typ.fields + position, rec.data, &value);
    return value;
}

bool TEventNciParse::IsPresent(int position) const
{
    // Presence is the user mark on the field, the same kind of mark that Flagged sets on inserts.
    return position >= 0 && position < typ.count && TQRIsUser(typ.fields + position, rec.data);
}

std::optional<TEventNciParse> DecodeEvent(const TQXCliParam& message)
{
    TEventNciParse event;
    const TQRData* packet = message.rec.data;
    if (message.typ.kind != TQXCliParam::eventKind ||
        TQRGetAsInt32(message.Field(eventCode), packet, &event.code) != tqOk)
        return std::nullopt;

    // The key arrives in Windows-1251, whereas the table text below is read as UTF-8.
    event.uuid = FromWin1251(TQRGetTextPtr(message.Field(eventKey), packet));
    const QByteArray tableText = TQRGetTextPtr(message.Field(eventTable), packet);
    // The name lies between a four-character prefix and the first comma. A comma at 7 gives a name
    // of three bytes; one at 4 or earlier, or none at all, leaves no name and the event is
    // rejected.
    const int comma = tableText.indexOf(',');
    if (event.uuid.isEmpty() || comma <= tablePrefixLength)
        return std::nullopt;
    event.table = QString::fromUtf8(tableText.mid(tablePrefixLength, comma - tablePrefixLength));

    int length = 0;
    const char* text = nullptr;
    TQRGetTextRef(message.Field(eventRecord), packet, &length, &text);
    // The length has to be checked first, because TQRRecSet is given the text without its length.
    // A deletion needs no record, so this whole step is skipped for it.
    if (event.code != nciDeleted && (!TQXPackedFits(text, length) || TQRRecSet(&event.rec, text) != tqOk ||
                                     TQRTypGen(&event.typ, "NCI", &event.rec) != tqOk))
        return std::nullopt;
    return event;
}

TQRData* changeRecord(CTQArray& table, TQRData* draft, const TEventNciParse& event, const CTQArray& structure,
                      bool onlyPresent)
{
    if (!draft)
        return nullptr;
    // The shorter of the two layouts sets the limit, so an event and a structure with different
    // field counts can still be combined.
    for (int i = 0; i < std::min<int>(event.typ.count, structure.FieldCount()); ++i)
        if (!onlyPresent || event.IsPresent(i))
            table.SetVal(draft, structure.FieldName(i), event.Value(i));
    // Nodes are indexed by this key, whatever the record text claims.
    table.Set(draft, "KeyLink", event.uuid);
    return table.RecPost(draft);
}

TQRData* AddRecByNci(const TEventNciParse& event, CTQArray& table, const CTQArray& structure)
{
    // Writing just the fields present lets an existing record keep its other values.
    return changeRecord(table, table.EditOrNew(event.uuid), event, structure, true);
}

TQRData* changeRecordByEvent(const TEventNciParse& event, CTQArray& table, const CTQArray& structure,
                             bool onlyPresent)
{
    // An event for an object that the table does not hold adds nothing and returns null.
    TQRData* record = table.Find(event.uuid);
    return record ? changeRecord(table, TQARecEdit(record), event, structure, onlyPresent) : nullptr;
}

bool ChangeParent(const TQRData* record, const CTQArray& table, const char* field, const QString& oldKey,
                  QString& newKey)
{
    // A null field leaves newKey alone, so what the caller put there decides the comparison: with
    // "a" in both keys the parent counts as unchanged.
    if (!table.IsNull(record, field))
        newKey = table.Text(record, field);
    return record && oldKey != newKey;
}

bool FieldIsChanged(const TEventNciParse& event, const char* name, const CTQArray& structure, TQRVar& value)
{
    const int position = CimStore::GetPosFieldAtCTQArray(structure, name);
    // The caller's value survives when the event does not carry the field.
    if (event.IsPresent(position))
        value = event.Value(position);
    return event.IsPresent(position);
}

QString EventText(const TEventNciParse& event, const CTQArray& structure, const char* name)
{
    // Reads the value without asking whether the field is marked as present.
    return ToText(event.Value(CimStore::GetPosFieldAtCTQArray(structure, name)));
}

bool GetBaseVoltageKeyByEvent(const TEventNciParse& event, const CTQArray& structure, QString& key)
{
    if (!structure.Field("BaseVoltageKey"))
        return false;
    key = EventText(event, structure, "BaseVoltageKey");
    // False covers both a table without this field and an event with an empty key; in the second
    // case the caller's key has been cleared.
    return !key.isEmpty();
}

QString getRemoteUnitKey(const TEventNciParse& event, const CTQArray& structure)
{
    return EventText(event, structure, "remoteUnitKey");
}
