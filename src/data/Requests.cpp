// The request cycle, and the data that each named request sends and receives.
#include "Requests.h"

#include "Win1251.h"

#include <QtEndian>

namespace {

// Used for saving; the other waits take the default of Answer::Wait.
constexpr int saveTimeoutMs = 5000;
// As many as FillListFilters appends; PrepareFilters ignores lists beyond it.
constexpr int filterLists = 5;

// The text of a section of the server's group list; it counts only when another section follows.
QString Section(const QString& text, const QString& header)
{
    const int start = text.indexOf(header);
    // The search starts behind the header, so the header's own bracket is not taken for the next
    // section. "[CurSrvGroup]\r\nCur=1\r\n[Groups]" gives "Cur=1" for the first header and nothing
    // for the second, which no bracket follows.
    const int end = start < 0 ? -1 : text.indexOf('[', start + header.size());
    if (end < 0)
        return {};
    return text.mid(start + header.size(), end - start - header.size()).remove("\r\n");
}

} // namespace

Answer::~Answer()
{
    if (m_block)
        m_session->PrmFree(m_block);
}

bool Answer::Wait(int timeoutMs)
{
    return m_session->WaitResult(&m_block, timeoutMs);
}

bool Answer::Succeeded() const
{
    int32_t status = 0;
    // Field 0 holds the status, and zero is success. No block, or a status that cannot be read,
    // counts as failure.
    return m_block && TQRGetAsInt32(m_block->Field(0), m_block->rec.data, &status) == tqOk && status == 0;
}

QByteArray Answer::Payload() const
{
    // Field 2 holds the data. The returned array is a copy, so it may outlive the block that the
    // destructor frees. It is null, not just empty, when there is no block or no text; GetValue
    // relies on this.
    int length = 0;
    const char* bytes = nullptr;
    if (!m_block || TQRGetTextRef(m_block->Field(2), m_block->rec.data, &length, &bytes) != tqOk)
        return {};
    return {bytes, length};
}

std::optional<QByteArray> ServerPacketRequest(CZevCliSes* session, const char* name, const QByteArray& data)
{
    Answer answer(session);
    // The order matters: a request that was not accepted is not waited for, and the status is read
    // after the answer has come. An empty payload is still a success.
    if (session->PacketExec(name, data.constData(), data.size(), answer.Slot()) && answer.Wait() &&
        answer.Succeeded())
        return answer.Payload();
    return std::nullopt;
}

bool RequestTable(CZevCliSes* session, const char* name, const QByteArray& data, CTQArray& table)
{
    const auto payload = ServerPacketRequest(session, name, data);
    return payload && table.Unpack(*payload);
}

std::optional<CVar> ServerScriptCall(CZevCliSes* session, const char* script, const QVariantList& arguments)
{
    CVar values;
    CVarSetArr(&values, arguments.size());
    for (int i = 0; i < arguments.size(); ++i) {
        // Texts travel as UTF-8, while the script itself is converted to Windows-1251 below.
        // Whatever is not a text goes through toInt.
        if (arguments[i].type() == QVariant::String) {
            const QByteArray text = arguments[i].toString().toUtf8();
            CVarSetStr(&values.items[i], text.constData(), text.size());
        } else {
            CVarSetInt(&values.items[i], arguments[i].toInt());
        }
    }

    // Each call puts a fresh GUID into the script's header, so two runs do not share a function
    // name.
    const QByteArray text = ToWin1251(QString::fromUtf8(script).arg(QString::fromLatin1(GenGuid32())));
    Answer answer(session);
    if (!session->CalcExec(text.constData(), arguments.isEmpty() ? nullptr : &values, answer.Slot()) ||
        !answer.Wait() || !answer.Succeeded())
        return std::nullopt;

    const QByteArray payload = answer.Payload();
    CVar result;
    // CVarFromBuff gets a pointer without a length, so the size has to be checked first.
    if (!TQXPackedFits(payload.constData(), payload.size()) ||
        CVarFromBuff(&result, payload.constData()) != tqOk)
        return std::nullopt;
    return result;
}

bool RunTableScript(CZevCliSes* session, const char* script, const QVariantList& arguments, CTQArray& table)
{
    const auto result = ServerScriptCall(session, script, arguments);
    if (!result || result->type != varTable)
        return false;
    // The table belongs to `result` and goes with it, hence the copy.
    table.CopyFrom(result->table.get(), copyRecords);
    return table.status == tqOk;
}

// `tables` and `arrays` run in parallel: the name at i belongs to the records at i. Arrays without
// records are skipped.
SendResult SendChanges(CZevCliSes* session, const ChangeSet& changes)
{
    session->BlockBeg();
    for (int i = 0; i < changes.tables.size(); ++i) {
        const CTQArray& records = *changes.arrays[i];
        if (records.HasRecords() &&
            !session->SqlUpdate(ToWin1251(changes.tables[i]).constData(), records, true, nullptr)) {
            session->BlockEnd(false, nullptr);
            return SendResult::Refused;
        }
    }
    Answer answer(session);
    if (!session->BlockEnd(true, answer.Slot()))
        return SendResult::Refused;
    // Running out of time says nothing about the outcome: the server may still carry out the
    // block. That is why it is kept apart from a refusal.
    if (!answer.Wait(saveTimeoutMs))
        return SendResult::Unconfirmed;
    return answer.Succeeded() ? SendResult::Saved : SendResult::Refused;
}

bool GetTableStructure(CZevCliSes* session, const QByteArray& tableName, CTQArray& table)
{
    // A structure without fields counts as a failure, even though the request went through.
    return RequestTable(session, "TableStructure", tableName, table) && table.FieldCount() > 0;
}

bool GetRecByKey(CZevCliSes* session, const QString& key, CTQArray& table)
{
    return RequestTable(session, "RecByKeyLink", key.toUtf8(), table) && table.HasRecords();
}

bool GetToolRecByKey1(CZevCliSes* session, const QByteArray& tableName, int index,
                      const std::vector<TQRVar>& values, CTQArray& table)
{
    if (values.empty())
        return false;

    // The request is itself a table of one record: the table's name, the number of the index, then
    // fld_0, fld_1 and so on for the values sought.
    CTQArray request;
    request.AddFields({{"tblname", fldChar}, {"idxnum", fldInt32}});
    for (size_t i = 0; i < values.size(); ++i) {
        // Types from fldBool to fldDouble keep their own field type; any other is sent as fldMemo.
        const bool scalar = values[i].type >= fldBool && values[i].type <= fldDouble;
        const QByteArray name = "fld_" + QByteArray::number(int(i));
        request.AddFields({{name.constData(), scalar ? TQFieldType(values[i].type) : fldMemo}});
    }
    TQRData* record = request.Add({{"tblname", QString::fromUtf8(tableName)}, {"idxnum", index}});
    // tblname and idxnum take positions 0 and 1, so value 0 goes to field 2.
    for (size_t i = 0; i < values.size(); ++i)
        request.SetVal(record, int(i) + 2, values[i]);

    TQRRecPack(request.table, record, 1, 1);
    int length = 0;
    const char* bytes = TQRPacked(record, &length);
    return RequestTable(session, "RecByKey", {bytes, length}, table) && table.HasRecords();
}

bool GetValue(CZevCliSes* session, const QString& key, QByteArray& hint)
{
    const auto payload =
        key.isEmpty() ? std::nullopt : ServerPacketRequest(session, "ObjectHint", key.toUtf8());
    // An object without a hint leaves the caller's `hint` untouched, yet the result is true. An
    // empty key gives false without a request.
    if (payload && !payload->isNull())
        hint = *payload;
    return payload.has_value();
}

bool GetSrvGroup(CZevCliSes* session, QStringList* groups)
{
    const auto payload =
        session && groups ? ServerPacketRequest(session, "SRV_GROUPS_INFO", {}) : std::nullopt;
    const QString text = payload ? FromWin1251(payload->constData()) : QString();
    if (!text.contains("[CurSrvGroup]") && !text.contains("[Groups]"))
        return false;

    // "Cur=1" yields 1, so an entry numbered 0 is put first; a missing section yields 0 and adds
    // none. Section has removed the line breaks, so the word "Group " is what parts the entries:
    // "Group 1=AGroup 2=B" becomes "1=A" and "2=B".
    if (Section(text, "[CurSrvGroup]").section('=', 1).toInt() != 0)
        *groups << "0=Текущая группа сервера";
    *groups << Section(text, "[Groups]").split("Group ", Qt::SkipEmptyParts);
    return true;
}

void FillListFilters(QStringList& list, const QString& containers, const QString& second,
                     const QString& third, const QString& fourth, const QString& fifth)
{
    // Empty lists are added too, because the position of a list becomes its `typ` in
    // PrepareFilters.
    list << containers << second << third << fourth << fifth;
}

void PrepareFilters(CTQArray& filter, const QStringList& lists)
{
    filter.Clear();
    filter.AddFields({{"typ", fldInt32}, {"dat", fldChar}});
    // The lists "k1,k2", "" and "x" give the records (0, k1), (0, k2) and (2, x): an empty list
    // adds no record but keeps its number.
    for (int i = 0; i < std::min(filterLists, lists.size()); ++i)
        for (const QString& value : lists[i].split(',', Qt::SkipEmptyParts))
            filter.Add({{"typ", i}, {"dat", value}});
    filter.SetKeys({"typ", "dat"});
}

bool EquipmAndMeasForParent(CZevCliSes* session, const CTQArray& filter, CTQArray& equipment,
                            CTQArray& measurements)
{
    constexpr int offsetSize = sizeof(qint32);
    const auto payload = ServerPacketRequest(session, "NestedItems", filter.Pack());
    if (!payload || payload->size() < offsetSize)
        return false;
    // The payload starts with four bytes, little-endian, that give where the measurements begin,
    // counted from the start of the payload. An offset of 104 means equipment in bytes 4 to 103
    // and measurements from 104 on. An offset inside these four bytes or at the end of the payload
    // is rejected.
    const qint32 offset = qFromLittleEndian<qint32>(payload->constData());
    if (offset < offsetSize || offset >= payload->size())
        return false;
    // The equipment may already be replaced when the measurements fail to unpack, so after false
    // neither table should be used.
    return equipment.Unpack(payload->mid(offsetSize, offset - offsetSize)) &&
           measurements.Unpack(payload->mid(offset));
}

bool FillEquipmentAndMeas(CZevCliSes* session, CTQArray& equipment, CTQArray& measurements,
                          const QString& containerKey)
{
    QStringList lists;
    FillListFilters(lists, containerKey, {}, {}, {}, {});
    CTQArray filter;
    PrepareFilters(filter, lists);
    if (!EquipmAndMeasForParent(session, filter, equipment, measurements))
        return false;
    // The keys are set on the unpacked tables, since they refer to fields that come with the
    // answer.
    equipment.SetKeys({"KeyLink", {"ClassName", keyNoCase}, {"name_", keyNoCase}});
    measurements.SetKeys({"KeyLink", "_owner", {"name_", keyNoCase}});
    return true;
}
