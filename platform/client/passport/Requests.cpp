// Builds requests, sends them through the session and unpacks their answers.
#include "Requests.h"

#include "Win1251.h"
#include "ZevCliSes.h"

#include <QScopeGuard>

namespace passport {
namespace {

constexpr int answerTimeoutMs = 30000;
enum AnswerField { statusField = 0, payloadField = 2 };

// Gives nothing when the answer is null, its status cannot be read or the status is not wireOk. An
// empty payload still counts as a success. The bytes are copied, so the answer may be freed
// afterwards.
std::optional<QByteArray> Payload(const TQXCliParam* answer)
{
    int32_t status = 0;
    if (!answer || TQRGetAsInt32(answer->Field(statusField), answer->rec.data, &status) != tqOk ||
        status != wireOk)
        return std::nullopt;
    int length = 0;
    const char* bytes = nullptr;
    TQRGetTextRef(answer->Field(payloadField), answer->rec.data, &length, &bytes);
    return QByteArray(bytes, length);
}

bool Send(CZevCliSes& session, const Request& request, TQXCliParam** answer)
{
    return session.PacketExec(request.name, request.data.constData(), request.data.size(), answer);
}

Table Unpacked(const std::optional<QByteArray>& bytes)
{
    auto table = std::make_unique<CTQArray>();
    if (!bytes || !table->Unpack(*bytes))
        return nullptr;
    // Tables without this field are left without a key, so lookups by key suit only those that
    // have it.
    if (table->Field("KeyLink"))
        table->SetKeys({"KeyLink"});
    return table;
}

} // namespace

Request TableRecords(const QString& table, const QStringList& fields)
{
    // The table name leads the list: table "T" with fields "a" and "b" is sent as "T,a,b", and
    // without fields as "T".
    return {"TableRecords", (QStringList(table) + fields).join(',').toUtf8()};
}

Request TableStructure(const QString& table)
{
    return {"TableStructure", table.toUtf8()};
}

Request RecByKeyLink(const QStringList& keys)
{
    return {"RecByKeyLink", keys.join(',').toUtf8()};
}

Request RecByKey(const QString& table, ServerKey key, const QString& value)
{
    CTQArray query;
    query.AddFields({{"tblname", fldChar}, {"idxnum", fldInt32}, {"fld_0", fldMemo}});
    TQRData* record = query.Add({{"tblname", table}, {"idxnum", int(key)}, {"fld_0", value}});
    TQRRecPack(query.table, record, 1, 1);
    int length = 0;
    const char* bytes = TQRPacked(record, &length);
    // The bytes are copied into the request before the local query goes out of scope.
    return {"RecByKey", QByteArray(bytes, length)};
}

std::optional<QByteArray> FetchBytes(CZevCliSes* session, const Request& request)
{
    TQXCliParam* answer = nullptr;
    if (!session || !Send(*session, request, &answer))
        return std::nullopt;
    // The guard reads the pointer on leaving, after WaitResult may have changed it, and runs once
    // Payload has made its copy.
    const auto release = qScopeGuard([&] { session->PrmFree(answer); });
    return session->WaitResult(&answer, answerTimeoutMs) ? Payload(answer) : std::nullopt;
}

Table Fetch(CZevCliSes* session, const Request& request)
{
    return Unpacked(FetchBytes(session, request));
}

std::optional<std::vector<Table>> FetchAll(CZevCliSes* session, const std::vector<Request>& requests)
{
    if (!session)
        return std::nullopt;
    std::vector<Table> tables;
    // No requests is a success with no tables, unlike the nullopt of a failure.
    if (requests.empty())
        return tables;

    // Sized once before sending, because the session receives the address of each slot; growing
    // the vector would move them.
    std::vector<TQXCliParam*> answers(requests.size(), nullptr);
    TQXCliParam* blockAnswer = nullptr;
    const auto release = qScopeGuard([&] {
        for (TQXCliParam* answer : answers)
            session->PrmFree(answer);
        session->PrmFree(blockAnswer);
    });
    session->BlockBeg();
    // The result of a single send is not tested here. A slot that is still null after the block
    // gives no payload below and fails the whole fetch.
    for (size_t i = 0; i < requests.size(); ++i)
        Send(*session, requests[i], &answers[i]);
    if (!session->BlockEnd(true, &blockAnswer) || !session->WaitResult(&blockAnswer, answerTimeoutMs))
        return std::nullopt;

    for (const TQXCliParam* answer : answers) {
        // Tables keep the order of the requests, and callers pick them by position.
        if (!tables.emplace_back(Unpacked(Payload(answer))))
            return std::nullopt;
    }
    return tables;
}

Table FetchNestedEquipment(CZevCliSes* session, const QString& containerKey)
{
    CTQArray filter;
    filter.AddFields({{"typ", fldInt32}, {"dat", fldChar}});
    filter.SetKeys({"typ", "dat"});
    filter.Add({{"typ", 0}, {"dat", containerKey}});
    // Taken as raw bytes rather than through Fetch, since the leading word must be cut off before
    // unpacking.
    const auto payload = FetchBytes(session, {"NestedItems", filter.Pack()});
    // The equipment follows the word that holds the offset of the measurements.
    return payload ? Unpacked(payload->mid(sizeof(int32_t))) : nullptr;
}

} // namespace passport
