// Requests, blocks of them, and the wait for their answers.
#include "ZevCliSesState.h"

#include "Win1251.h"

#include <QElapsedTimer>
#include <QUuid>

#include <cmath>

namespace {

// Sends requests to the server, singly or gathered in a block, and matches the replies to the
// answers that callers hold. The public calls build a request for Submit, which adds it to the
// open block or lets Send pack and send it at once. NewAnswer files an answer under the id of its
// message. WaitResult reads replies from the link and passes them to Accept, which fills every
// answer waiting for that message, so waiting for one answer can complete others.
TQXCliParam NewParam(const std::vector<FieldSpec>& fields, CTQArray::Values values)
{
    const auto array = std::make_shared<CTQArray>();
    array->AddFields(fields);
    TQXCliParam param;
    // The first pointer shares ownership of `array` but points at its table, so the table lives as
    // long as any copy of this param.
    param.rec = {std::shared_ptr<TQArray>(array, array->table), array->Add(values)};
    TQRTypGen(&param.typ, "", &param.rec);
    return param;
}

QVariant NullIfEmpty(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QVariant() : bytes;
}

void Fill(TQXCliParam& param, const WireAnswer& answer)
{
    const auto setBytes = [&](int field, const QByteArray& bytes) {
        TQRVar value;
        value.type = fldMemo;
        value.isNull = bytes.isEmpty();
        value.length = bytes.size();
        value.text = bytes.constData();
        TQRSetVal(param.Field(field), param.rec.data, &value);
    };
    TQRVar status;
    status.type = fldInt32;
    status.isNull = false;
    status.int32 = answer.status;
    TQRSetVal(param.Field(0), param.rec.data, &status);
    // The error text is UTF-8 on the wire and Windows-1251 in the record; the payload goes in byte
    // for byte.
    setBytes(1, ToWin1251(QString::fromUtf8(answer.error)));
    setBytes(2, answer.payload);
}

// The first failure of a message, or else the answer of its only request.
WireAnswer Outcome(const WireReply& reply)
{
    for (const WireAnswer& answer : reply.answers) {
        if (answer.status != wireOk)
            return answer;
    }
    // Several answers that all succeeded have no single payload to give, so only the status of the
    // reply is passed on.
    return reply.status == wireOk && reply.answers.size() == 1 ? reply.answers[0]
                                                               : WireAnswer{reply.status, {}, {}};
}

WireAnswer AnswerOfRequest(const WireReply& reply, int request, bool isUpdate)
{
    // Suppose a block of three is answered ok, ok, failure. An update at place 0 then gets the
    // failure, while a script at place 0 keeps its own ok answer and payload.
    const WireAnswer outcome = Outcome(reply);
    // The updates of a block stand or fall together, whatever each was answered.
    if (outcome.status != wireOk && (isUpdate || request >= reply.answers.size()))
        return {outcome.status, outcome.error, {}};
    // A place beyond the answers gets here only when the outcome is ok; it then reads as a bad
    // request.
    return reply.answers.value(request, {wireBadRequest, {}, {}});
}

} // namespace

namespace {

std::function<QByteArray()>& GuidSource()
{
    static std::function<QByteArray()> source;
    return source;
}

} // namespace

QByteArray GenGuid32()
{
    if (const auto& source = GuidSource())
        return source();
    return QUuid::createUuid().toByteArray(QUuid::Id128).toUpper();
}

void SetGuidSource(std::function<QByteArray()> source)
{
    GuidSource() = std::move(source);
}

TQXCliParam TQXCliParam::FromEvent(const WireEvent& event)
{
    // Values are set and read by position, so the spare columns are needed to keep code at 1, key
    // at 4, table at 5 and record at 7.
    static const std::vector<FieldSpec> fields = {
        {"spare0", fldInt32}, {"code", fldInt32}, {"spare2", fldInt32}, {"spare3", fldInt32},
        {"key", fldMemo},     {"table", fldMemo}, {"spare6", fldInt32}, {"record", fldMemo}};
    TQXCliParam param = NewParam(
        fields, {{1, event.code}, {4, NullIfEmpty(event.key)}, {5, event.tableText}, {7, event.record}});
    param.typ.kind = eventKind;
    return param;
}

bool CZevCliSes::State::Submit(WireRequest request, TQXCliParam** answer)
{
    if (!block)
        return Send({++lastId, {std::move(request)}}, answer);
    if (answer) {
        Answer& held = NewAnswer(block->id, answer);
        // Read before the append below, so the size is the place that this request will take: 0
        // for the first one, 2 for the third.
        held.request = block->requests.size();
        held.isUpdate = request.kind == WireRequest::Update;
    }
    block->requests.append(std::move(request));
    // Inside a block, true means only that the request was queued; BlockEnd tells whether it went
    // out.
    return true;
}

bool CZevCliSes::State::Send(WireMessage message, TQXCliParam** answer)
{
    const bool sent = link->Send(Pack(message));
    if (answer) {
        *answer = nullptr;
        if (sent)
            NewAnswer(message.id, answer);
    }
    // Has to follow NewAnswer to include the answer just made. For a block it also moves on the
    // answers of its single requests, which share the id and were Held until now.
    SetStage(message.id, sent ? Answer::Sent : Answer::Dropped);
    return sent;
}

CZevCliSes::State::Answer& CZevCliSes::State::NewAnswer(quint64 messageId, TQXCliParam** answer)
{
    auto entry = std::make_unique<Answer>();
    entry->param = NewParam({{"status", fldInt32}, {"error", fldMemo}, {"payload", fldMemo}}, {});
    entry->messageId = messageId;
    *answer = &entry->param;
    // The caller's pointer leads into a heap object that the map owns, so it stays valid when the
    // map grows or other answers are released.
    return *(answers[*answer] = std::move(entry));
}

void CZevCliSes::State::SetStage(quint64 messageId, Answer::Stage stage)
{
    for (const auto& [param, answer] : answers) {
        if (answer->messageId == messageId)
            answer->stage = stage;
    }
}

// A reply that nobody waits for any more matches nothing here, since a message's id is never used again.
void CZevCliSes::State::Accept(const WireReply& reply)
{
    for (const auto& [param, answer] : answers) {
        // The stage check also keeps a repeated reply from overwriting an answer that has already
        // arrived.
        if (answer->messageId != reply.id || answer->stage != Answer::Sent)
            continue;
        answer->stage = Answer::Arrived;
        Fill(answer->param, answer->request == wholeMessage
                                ? Outcome(reply)
                                : AnswerOfRequest(reply, answer->request, answer->isUpdate));
    }
}

CZevCliSes::CZevCliSes(std::unique_ptr<ZevServerLink> link, QObject* parent)
    : QObject(parent), d(std::make_unique<State>())
{
    d->link = std::move(link);
    d->link->SetEventHandler([this](const QByteArray& event) { d->QueueEvent(event); });
}

CZevCliSes::~CZevCliSes()
{
    // The handler captures `this` and may be called at any time, so it is taken off before the
    // state is destroyed.
    d->link->SetEventHandler({});
}

bool CZevCliSes::PacketExec(const char* name, const char* data, int length, TQXCliParam** answer)
{
    return d->Submit({WireRequest::Named, name, QByteArray(data, length)}, answer);
}

bool CZevCliSes::CalcExec(const char* script, const CVar* arguments, TQXCliParam** answer)
{
    const QByteArray data = arguments ? QByteArray::fromStdString(CVarToBuff(arguments)) : QByteArray();
    return d->Submit({WireRequest::Script, script, data}, answer);
}

// This server announces every change, so there is no way to ask for silence.
bool CZevCliSes::SqlUpdate(const char* table, const CTQArray& records, bool, TQXCliParam** answer)
{
    return d->Submit({WireRequest::Update, table, records.Pack()}, answer);
}

void CZevCliSes::BlockBeg()
{
    BlockEnd(false, nullptr); // an abandoned block must not go out with this one
    // The id is given now because answers made inside the block are filed under it before anything
    // is sent.
    d->block = WireMessage{++d->lastId, {}};
}

bool CZevCliSes::BlockEnd(bool send, TQXCliParam** answer)
{
    const std::optional<WireMessage> block = std::exchange(d->block, std::nullopt);
    if (block && send)
        return d->Send(*block, answer);
    // The dropped answers stay in the map: WaitResult returns false for them at once, and their
    // holders still release them with PrmFree.
    if (block)
        d->SetStage(block->id, State::Answer::Dropped);
    if (answer)
        *answer = nullptr;
    return false;
}

bool CZevCliSes::WaitResult(TQXCliParam** answer, int timeoutMs)
{
    // Looks the pointer up without following it, so a null or released answer simply gives false.
    const auto found = d->answers.find(answer ? *answer : nullptr);
    if (found == d->answers.end())
        return false;
    const State::Answer& awaited = *found->second;
    while (awaited.stage == State::Answer::Sent) {
        QElapsedTimer clock;
        clock.start();
        const QByteArray bytes = d->link->Receive(timeoutMs);
        if (bytes.isEmpty())
            break;
        // Replies to other messages use up the same time: of 1000 ms, a first reply after 300
        // leaves 700 for the next. The value -1 stays as it is.
        if (timeoutMs > 0)
            timeoutMs = int(std::max<qint64>(0, timeoutMs - clock.elapsed()));
        if (const auto reply = UnpackReply(bytes))
            d->Accept(*reply);
    }
    return awaited.stage == State::Answer::Arrived;
}

void CZevCliSes::PrmFree(TQXCliParam* answer)
{
    d->answers.erase(answer);
}

QTextCodec* CZevCliSes::Codec() const
{
    return Win1251Codec();
}

QDateTime CZevCliSes::TqxTimeToSesTime(double value) const
{
    // Rounds to the nearest millisecond where a cast would cut: 1.9996 seconds become 2000 ms, not
    // 1999.
    return QDateTime::fromMSecsSinceEpoch(std::llround(value * 1000));
}
