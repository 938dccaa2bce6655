// The fixture's model file, its faulty link, and its own look into the file, by SQL and past the server.
#include "Rig.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace {

// For failures of the fixture itself. It aborts instead of failing one test, since results from a
// broken rig would mean nothing.
void Require(bool holds, const QString& complaint)
{
    if (holds)
        return;
    std::fprintf(stderr, "Rig: %s\n", qUtf8Printable(complaint));
    std::abort();
}

// In memory where possible, so that the tests do not wait for the disk.
QString FolderTemplate(bool small)
{
    // Where /dev/shm is missing, isWritable() is false and the usual temporary folder is used. A
    // generated network counts as small up to 1000 pieces of equipment: 20 substations of 50 still
    // fit, 21 of 50 do not.
    return QDir(small && QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath())
        .filePath("rig-XXXXXX");
}

// Opens the model file directly for as long as the object lives. The connection name is shared by
// all instances, so there must be only one at a time; code that holds one has to call its Rows()
// and not Rig::Rows().
class Connection {
public:
    explicit Connection(const QString& path) : m_database(QSqlDatabase::addDatabase("QSQLITE", name))
    {
        m_database.setDatabaseName(path);
        Require(m_database.open(), "cannot open " + path);
    }

    ~Connection()
    {
        // Qt wants no handle left on a connection that is being removed, so the member is emptied
        // first.
        m_database = {};
        QSqlDatabase::removeDatabase(name);
    }

    // Gives a line for each row with the values joined by "|". NULL becomes "-" to tell it from an
    // empty text: 1, NULL and "" read "1|-|". Statements without a result give an empty list.
    QStringList Rows(const QString& sql) const
    {
        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        // Run in a statement of its own, because the order in which arguments are evaluated is
        // open and the error text could be read too early.
        const bool ok = query.exec(sql);
        Require(ok, query.lastError().text() + " in " + sql);
        const int columns = query.record().count();
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int column = 0; column < columns; ++column)
                values << (query.isNull(column) ? "-" : query.value(column).toString());
            rows << values.join('|');
        }
        return rows;
    }

private:
    static constexpr const char* name = "rig";
    QSqlDatabase m_database;
};

void Create(const QString& path, const ModelContent& content)
{
    QString error;
    const bool created = CreateModelFile(path, content, &error);
    Require(created, error);
}

// Each gives, from the file's descriptions of itself, the queries that list its problems.
const char* const problemQueries[] = {
    R"(SELECT printf('SELECT ''dangling %s.%s of '' || KeyLink FROM "%s" WHERE "%s" NOT IN (SELECT KeyLink FROM "%s") AND "%s" NOT NULL',
                     t.nameLat, f.nameLat, t.nameLat, f.nameLat, r.nameLat, f.nameLat)
       FROM Fields f JOIN Stored t ON t.KeyLink = f.TablesKey JOIN Stored r ON r.KeyLink = f.RefTablesKey
       WHERE f.nameLat IN (SELECT name FROM pragma_table_info(t.nameLat)))",

    R"(SELECT printf('SELECT ''half an object: '' || KeyLink || '' in %s'' FROM (SELECT KeyLink FROM "%s" UNION ALL
                      SELECT KeyLink FROM IdentifiedObject WHERE ClassName IN (%s)) GROUP BY KeyLink HAVING count(*) = 1',
                     ancestor, ancestor, group_concat(quote(class)))
       FROM Chain WHERE class IN Classes GROUP BY ancestor)",

    R"(SELECT printf('SELECT ''misplaced '' || o.KeyLink FROM IdentifiedObject o JOIN "%s" c USING (KeyLink)
                      LEFT JOIN IdentifiedObject p ON p.KeyLink = c."%s"
                      WHERE o.ClassName = %Q AND ifnull(p.ClassName, '''') NOT IN (%s)',
                     c.ancestor, n.filterField, n.className,
                     iif(n.recursive_, quote(n.className) || ',' || quote(''),
                         (SELECT group_concat(quote(p.className)) FROM Cim_Tree e
                          JOIN Cim_Nodes p ON p.KeyLink = e.ParentNode WHERE e.ChildNode = n.KeyLink)))
       FROM Cim_Nodes n JOIN Chain c ON c.class = n.className
       WHERE n.filterField IN (SELECT name FROM pragma_table_info(c.ancestor)))",
};

// Goes in front of each problem query. Stored holds the described tables that exist in the file,
// Chain pairs each of them with itself and its ancestors, and Classes keeps those under
// IdentifiedObject from which nothing derives. If A derives from B and B from IdentifiedObject,
// only A is in Classes.
const char* const tableViews = R"(
    WITH RECURSIVE
    Stored AS (SELECT * FROM Tables WHERE nameLat IN (SELECT name FROM sqlite_master)),
    Chain(class, ancestor, next) AS (
        SELECT nameLat, nameLat, parent FROM Stored
        UNION SELECT class, t.nameLat, t.parent FROM Chain JOIN Stored t ON t.KeyLink = next),
    Classes AS (SELECT class FROM Chain WHERE ancestor = 'IdentifiedObject'
                EXCEPT SELECT ancestor FROM Chain WHERE ancestor <> class) )";

// Rooted descends from the regions without a parent, so regions that contain each other in a ring
// are not reached and get reported. The NOT NULL in the asset check is needed: a single NULL in
// the list would make NOT IN yield no rows at all.
const char* const plainProblems = R"(
    WITH RECURSIVE Rooted(key) AS (
        SELECT KeyLink FROM Region WHERE RegionKey IS NULL
        UNION SELECT KeyLink FROM Region JOIN Rooted ON RegionKey = key)
    SELECT 'no way to the top from ' || KeyLink FROM Region WHERE KeyLink NOT IN Rooted
    UNION ALL SELECT 'duplicate number ' || locId FROM Measurement WHERE locId NOT NULL
              GROUP BY locId HAVING count(*) > 1
    UNION ALL SELECT 'orphaned asset ' || KeyLink FROM Asset
              WHERE KeyLink NOT IN (SELECT AssetKey FROM IdentifiedObject WHERE AssetKey NOT NULL)
    UNION ALL SELECT 'orphaned terminal ' || KeyLink FROM Terminal WHERE ConductingEquipmentKey IS NULL
    UNION ALL SELECT 'orphaned measurement ' || KeyLink FROM Measurement WHERE PSRKey IS NULL
    UNION ALL SELECT 'orphaned form ' || KeyLink FROM ObjectForms WHERE ObjectKey IS NULL
    UNION ALL SELECT 'orphaned RTU link ' || KeyLink FROM ContainerRemoteUnit
              WHERE ContainerKey IS NULL OR RemoteUnitKey IS NULL)";

// The values go as texts, which the server converts to its fields' types.
WireRequest UpdateOf(const QString& line)
{
    // A line reads "update Terminal T1; name_=a=b; number=", that is the operation, table and key,
    // then the fields. Here name_ becomes "a=b", since only the first "=" separates, and number
    // becomes NULL. A value cannot contain ";".
    static const QHash<QString, int> flags = {
        {"insert", recInsert}, {"update", recUpdate}, {"delete", recDelete}};
    QStringList items = line.split(';');
    const QStringList head = items.takeFirst().split(' ', Qt::SkipEmptyParts);
    Require(head.size() == 3 && flags.contains(head[0]), "cannot read the line " + line);
    // The key becomes the first field and is then handled like the others.
    items.prepend("KeyLink=" + head[2]);

    CTQArray records;
    for (const QString& item : qAsConst(items))
        records.AddFields({{item.section('=', 0, 0).trimmed().toUtf8().constData(), fldMemo}});
    // The loop below addresses fields by the position of their item, which works only while both
    // lists have the same length.
    Require(records.FieldCount() == items.size(), "cannot read the fields of " + line);
    records.KeyAdd("KeyLink");
    TQRData* record = records.NewRecord(flags[head[0]]);
    for (int position = 0; position < items.size(); ++position) {
        const QString value = items[position].section('=', 1).trimmed();
        records.SetF(record, position, value.isEmpty() ? QVariant() : value);
    }
    records.RecPost(record);
    return {WireRequest::Update, head[1].toUtf8(), records.Pack()};
}

// The empty text for a subscription.
QString EntryOf(const WireMessage& message)
{
    // A message without requests still has a name, so it is counted and can be made to fail.
    if (message.requests.isEmpty())
        return "update";
    // The first request names the whole message, whatever follows it.
    const WireRequest& first = message.requests.first();
    switch (first.kind) {
    case WireRequest::Named:
        return first.name;
    case WireRequest::Script:
        return "script";
    case WireRequest::Update:
        return "update";
    default:
        return {};
    }
}

} // namespace

// Counts from 1: with n = 3 the next two messages pass and the third meets the fault. Arming a
// fault drops the one armed before.
void FaultyLink::FailNth(int n, Fault fault)
{
    Heal();
    m_countdown = n;
    m_fault = fault;
}

// The name is one that EntryOf() gives: "update", "script" or the name of a named request.
// Messages with other names pass and leave the fault armed.
void FaultyLink::FailNext(const QString& what, Fault fault)
{
    Heal();
    m_failOn = what;
    m_fault = fault;
}

// Turns false once the fault has struck, so a test can check that its fault was really met.
bool FaultyLink::FaultPending() const
{
    return m_countdown > 0 || !m_failOn.isEmpty();
}

// Disarms the fault but keeps a message that is already waiting for late delivery.
void FaultyLink::Heal()
{
    m_countdown = 0;
    m_failOn.clear();
}

void FaultyLink::DeliverLate()
{
    // The message is taken out before it is forwarded, so it cannot be delivered twice. Its reply
    // joins the queue like any other.
    if (!m_late.isEmpty())
        Forward(std::exchange(m_late, {}));
}

void FaultyLink::HoldEvents(bool hold)
{
    m_holdEvents = hold;
    // Events are passed on in the order of arrival. Each leaves the list before the handler runs,
    // so a handler that brings in further events does not see it again.
    while (!hold && !m_heldEvents.isEmpty())
        m_passEvent(m_heldEvents.takeFirst());
}

void FaultyLink::SetEventHandler(std::function<void(const QByteArray&)> handler)
{
    m_passEvent = std::move(handler);
    // Every event goes through the list, even when nothing is held, so a new one cannot overtake
    // those still waiting. Without a handler they stay there.
    LocalLink::SetEventHandler([this](const QByteArray& event) {
        m_heldEvents << event;
        if (m_passEvent)
            HoldEvents(m_holdEvents);
    });
}

bool FaultyLink::Send(const QByteArray& message)
{
    const WireMessage unpacked = UnpackMessage(message).value_or(WireMessage());
    const QString entry = EntryOf(unpacked);
    // Subscriptions go through unrecorded and do not use up a fault, so tests count only the
    // requests they caused.
    if (entry.isEmpty())
        return Forward(message);
    // A late message reaches the server before the next one, which keeps the order in which they
    // were sent.
    DeliverLate();
    sent << entry;
    // The countdown moves only when it is armed, and the message that brings it to 0 does not
    // pass.
    if (entry != m_failOn && (m_countdown == 0 || --m_countdown > 0))
        return Forward(message);

    // Disarmed before it takes effect, so one fault strikes once and a retry gets through.
    Heal();
    if (m_fault == Fault::Refused) {
        const WireAnswer refusal{wireRefused, "refused by the rig", {}};
        // The server does not see the message. The made-up reply carries its id and one refusal
        // for each request, as the client expects.
        m_replies << Pack(WireReply{unpacked.id, wireRefused, QVector(unpacked.requests.size(), refusal)});
    }
    // The sender is told that the message went out, but no reply is queued, so Receive() returns
    // nothing, as after a timeout.
    if (m_fault == Fault::Late)
        m_late = message;
    return m_fault != Fault::NotSent;
}

bool FaultyLink::Forward(const QByteArray& message)
{
    if (!LocalLink::Send(message))
        return false;
    // The reply is collected at once without waiting, which relies on the server having answered
    // within Send().
    QByteArray bytes = LocalLink::Receive(0);
    const WireMessage unpacked = UnpackMessage(message).value_or(WireMessage());
    // A test's tamper hook sees the request and may change the reply before it is packed again.
    // Subscriptions and replies that cannot be unpacked stay as they are.
    if (std::optional<WireReply> reply = tamper ? UnpackReply(bytes) : std::nullopt;
        reply && !EntryOf(unpacked).isEmpty()) {
        tamper(unpacked, *reply);
        bytes = Pack(*reply);
    }
    m_replies << bytes;
    return true;
}

QByteArray FaultyLink::Receive(int timeoutMs)
{
    // Nothing here waits; the timeout is only noted, so that tests can look at what the client
    // asked for.
    lastTimeoutMs = timeoutMs;
    return m_replies.isEmpty() ? QByteArray() : m_replies.dequeue();
}

Rig::Rig(const QStringList& sql) : m_dir(FolderTemplate(true))
{
    Create(Path(), {ModelContent::Empty});
    {
        // The block closes this connection before the server opens the file. One transaction spans
        // all the statements, and one that fails aborts the run.
        const Connection file(Path());
        for (const QString& statement : QStringList{"BEGIN"} + sql + QStringList{"COMMIT"})
            file.Rows(statement);
    }
    Restart();
}

// Shared memory is often too small for a large network.
Rig::Rig(const ModelContent& content)
    : m_dir(FolderTemplate(qint64(content.substations) * content.equipmentPerSubstation <= 1000))
{
    Create(Path(), content);
    Restart();
}

Rig::~Rig() = default;

RigClient Rig::Connect()
{
    auto link = std::make_unique<FaultyLink>(*m_server);
    // Members in braces are initialised from left to right, so the pointer is read before the link
    // is moved. The session owns the link, and the pointer is good only as long as the session
    // lives.
    return {link.get(), std::make_unique<CZevCliSes>(std::move(link))};
}

QString Rig::Path() const
{
    return m_dir.filePath("model.sqlite");
}

void Rig::Restart()
{
    QString error;
    // The old server has to let go of the file before a new one opens it. Clients from Connect()
    // were made on the old server, so take new ones afterwards.
    m_server.reset();
    m_server = ModelServer::Open(Path(), &error);
    Require(m_server != nullptr, error);
}

QString Rig::Query(const QString& sql) const
{
    return Rows(sql).join(", ");
}

QStringList Rig::Rows(const QString& sql) const
{
    return Connection(Path()).Rows(sql);
}

// Gives the whole content in a fixed order, so that two dumps can be compared to show that nothing
// changed. Column 1 is the table's name, hence the sorting by column 2, the first of its own.
QStringList Rig::Dump() const
{
    const Connection file(Path());
    QStringList rows;
    for (const QString& table :
         file.Rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        rows << file.Rows(QString("SELECT '%1', * FROM \"%1\" ORDER BY 2").arg(table));
    return rows;
}

QStringList Rig::Problems() const
{
    const Connection file(Path());
    QStringList problems = file.Rows(plainProblems);
    // Works in two steps: each of these queries returns SQL text, one statement for each reference
    // field or class that the file describes, and those statements then list the problems.
    for (const char* const queries : problemQueries)
        for (const QString& query : file.Rows(QString(tableViews) + queries))
            problems << file.Rows(query);
    return problems;
}

bool Rig::Write(const QStringList& lines)
{
    WireMessage message;
    for (const QString& line : lines)
        message.requests << UpdateOf(line);
    // The change comes from a session of its own, so to the clients under test it is somebody
    // else's. All lines travel in one message.
    const int session = m_server->Connect({});
    const std::optional<WireReply> reply = UnpackReply(m_server->Handle(session, Pack(message)));
    m_server->Disconnect(session);
    return reply && reply->status == wireOk;
}

void Rig::Settle()
{
    // The dispatcher is called directly because its processEvents() tells whether anything was
    // handled, which the application's does not.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    constexpr int minRounds = 4, maxRounds = 1000;
    bool busy = true;
    // Runs at least 4 rounds, as one quiet round does not prove that nothing follows, then goes on
    // until a round is idle. The upper bound keeps a source of endless events from hanging the
    // test.
    for (int round = 0; round < minRounds || (busy && round < maxRounds); ++round) {
        // processEvents() alone would leave objects waiting after deleteLater(), so their deletion
        // is asked for explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        busy = dispatcher->processEvents(QEventLoop::AllEvents);
    }
}
