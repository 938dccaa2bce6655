// The server's sessions, and the road of a message: its requests, its transaction, its events.
#include "ModelServer.h"

#include "blocks/Block.h"
#include "Failure.h"
#include "requests/Requests.h"
#include "scripts/ScriptRunner.h"
#include "store/ModelFile.h"
#include "Win1251.h"

#include <map>

using namespace server;

namespace {

// Takes a packed message through the server. Handle unpacks it, has State::Answer serve the
// requests one by one, gathers the updates and passes them to Commit as one block. Commit lays a
// Draft over the model, lets the block's stages complete and check it, writes the file, and only
// then stores the changes and tells the subscribed sessions. Refusals travel as a thrown Failure,
// which Attempt turns into an answer and Open into an error text. The sessions sit in State under
// the numbers that Connect gives out.
struct Session {
    ModelServer::EventSink sink;
    QList<int> eventCodes;
    QList<int> values;
};

QList<int> Numbers(const QByteArray& text)
{
    QList<int> numbers;
    // Empty parts are skipped: "601,,603" gives two numbers, and an empty text gives none, which
    // ends the subscription.
    for (const QString& item : QString(text).split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers << item.toInt(&ok);
        // The throw comes before the caller assigns the result, so a bad list leaves the session's
        // earlier subscription in force.
        if (!ok)
            throw BadRequest(QString("«%1» не число").arg(item));
    }
    return numbers;
}

CVar Arguments(const QByteArray& packed)
{
    CVar arguments;
    // CVarFromBuff takes no length, so the size must be checked before it runs. Empty data is
    // allowed and gives a default value.
    if (!packed.isEmpty() && (!TQXPackedFits(packed.constData(), packed.size()) ||
                              CVarFromBuff(&arguments, packed.constData()) != tqOk))
        throw BadRequest("аргументы повреждены");
    return arguments;
}

WireAnswer Attempt(const std::function<QByteArray()>& work)
{
    // Only a Failure becomes an answer; an exception of another type passes through to the caller
    // of Handle.
    try {
        return {wireOk, {}, work()};
    } catch (const Failure& failure) {
        return {failure.status, failure.text.toUtf8(), {}};
    }
}

int FirstFailure(const QVector<WireAnswer>& answers)
{
    for (const WireAnswer& answer : answers)
        if (answer.status != wireOk)
            return answer.status;
    return wireOk;
}

} // namespace

struct ModelServer::State {
    explicit State(const QString& path) : file(path, model) {}

    QByteArray Answer(Session& session, const WireRequest& request);
    void Commit(const QVector<WireRequest>& updates);
    void Announce(const Change& change);

    // The model must stay declared before the file and the scripts: both are constructed with a
    // reference to it, and members are built in this order and destroyed in reverse.
    Model model;
    ModelFile file;
    ScriptRunner scripts{model};
    std::map<int, Session> sessions;
    int lastSession = 0;
};

QByteArray ModelServer::State::Answer(Session& session, const WireRequest& request)
{
    switch (request.kind) {
    case WireRequest::Named:
        return AnswerRequest(model, request.name, request.data);
    case WireRequest::Script:
        // This one name is answered by ObjectForms directly; other names go to the script runner
        // as text.
        if (request.name == "SrvReq_ObjectForms")
            return PackValue(ObjectForms(model, Arguments(request.data)));
        return scripts.Run(FromWin1251(request.name.constData()), Arguments(request.data));
    case WireRequest::SubscribeEvents:
        session.eventCodes = Numbers(request.data);
        return {};
    case WireRequest::SubscribeValues:
        session.values = Numbers(request.data);
        return {};
    case WireRequest::Update: // answered with the transaction
        // A placeholder that keeps the answers in step with the requests; Handle overwrites it
        // with the result of the transaction.
        return {};
    }
    throw BadRequest("неизвестный вид запроса");
}

// The disk comes first: what the clients see changes only after the write succeeded.
void ModelServer::State::Commit(const QVector<WireRequest>& updates)
{
    Draft draft(model);
    ReadUpdates(draft, updates);
    // Side effects join the draft before the check, so the rules apply to them as well.
    AddSideEffects(draft);
    CheckBlock(draft);
    const std::vector<const Change*> changes = OrderChanges(draft);
    // A block that changes nothing is a success without a write to the file or an event.
    if (changes.empty())
        return;
    file.Write(changes);

    bool classesChanged = false;
    for (const Change* change : changes) {
        model.Store(*change->table, change->key, change->after);
        classesChanged |= change->table->name.startsWith("Cim_");
    }
    // The classes are read again once, after all rows are stored, so they are not built from half
    // a block.
    if (classesChanged)
        model.ReadClasses();
    // A loop of its own, so that a sink is first called when the model holds the whole block.
    for (const Change* change : changes)
        Announce(*change);
}

void ModelServer::State::Announce(const Change& change)
{
    QByteArray event;
    for (const auto& [number, session] : sessions) {
        if (!session.sink || !session.eventCodes.contains(EventCode(change)))
            continue;
        // The event is packed for the first session that wants it and shared with the rest; if
        // nobody subscribed, it is not packed at all.
        if (event.isEmpty())
            event = PackEvent(change);
        // The sink runs inside the loop over the sessions, so it must not disconnect its own
        // session from here.
        session.sink(event);
    }
}

ModelServer::ModelServer() = default;

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares that type.
ModelServer::~ModelServer() = default;

std::unique_ptr<ModelServer> ModelServer::Open(const QString& path, QString* error)
{
    try {
        // make_unique cannot reach the private constructor, hence the plain new.
        std::unique_ptr<ModelServer> opened(new ModelServer);
        opened->d = std::make_unique<State>(path);
        return opened;
    } catch (const Failure& failure) {
        if (error)
            *error = QString("Файл модели «%1» %2").arg(path, failure.text.simplified());
        return nullptr;
    }
}

int ModelServer::Connect(EventSink sink)
{
    // The first session gets number 1. Numbers only count up, so that of a closed session is not
    // given to a later one.
    d->sessions[++d->lastSession].sink = std::move(sink);
    return d->lastSession;
}

void ModelServer::Disconnect(int session)
{
    d->sessions.erase(session);
}

// The updates go last, and only when nothing else has failed, so a failed reply means an unchanged model.
QByteArray ModelServer::Handle(int session, const QByteArray& message)
{
    const std::optional<WireMessage> unpacked = UnpackMessage(message);
    const auto sender = d->sessions.find(session);
    // If the message could not be unpacked, its id is unknown and the reply carries 0.
    if (!unpacked || sender == d->sessions.end())
        return Pack(WireReply{unpacked ? unpacked->id : 0, wireBadRequest, {}});

    WireReply reply{unpacked->id, wireOk, {}};
    QVector<WireRequest> updates;
    for (const WireRequest& request : unpacked->requests) {
        // A failure does not stop the loop: later requests are still answered, and a subscription
        // among them takes effect even if the reply as a whole fails.
        reply.answers << Attempt([&] { return d->Answer(sender->second, request); });
        if (request.kind == WireRequest::Update)
            updates << request;
    }
    reply.status = FirstFailure(reply.answers);
    const WireAnswer transaction = Attempt([&] {
        // Thrown inside Attempt, so the updates get a refusal of their own in place of a commit.
        if (reply.status != wireOk)
            throw Failure{"другой запрос блока не выполнен"};
        d->Commit(updates);
        return QByteArray();
    });
    // The updates share one fate and so one answer. For a script that fails with 3 and two
    // updates, the answers are 3, 1 and 1, and the reply's status stays 3.
    for (int index = 0; index < reply.answers.size(); ++index)
        if (unpacked->requests[index].kind == WireRequest::Update)
            reply.answers[index] = transaction;
    if (reply.status == wireOk)
        reply.status = transaction.status;
    return Pack(reply);
}

QList<int> ModelServer::SubscribedValues(int session) const
{
    const auto found = d->sessions.find(session);
    return found == d->sessions.end() ? QList<int>() : found->second.values;
}

void ModelServer::SetScriptTimeLimit(int ms)
{
    d->scripts.timeLimitMs = ms;
}
