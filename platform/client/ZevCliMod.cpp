// The base of a module's window: its messages, its calls to the host, and what a module need not override.
#include "ZevCliMod.h"

#include <QLoggingCategory>
#include <QScopedValueRollback>
#include <QTextCodec>

namespace {
Q_LOGGING_CATEGORY(moduleLog, "zev.module")
}

CZevCliApp::CZevCliApp(CZevCliSes* session, QObject* parent) : QObject(parent), m_session(session) {}

// Without an application the subscriber has no session: its sets are kept, but nothing is sent and
// no event arrives.
CZevCliMod::CZevCliMod(CZevCliApp* app)
    : m_app(app), m_abo(new CZevCliAbo(app ? app->Session() : nullptr, this))
{
    // An arrival runs MessageOn, whose default empties the queue through MessageGet and gives each
    // message to MessageData.
    connect(m_abo, &CZevCliAbo::messagesArrived, this, &CZevCliMod::MessageOn);
}

CZevCliMod::~CZevCliMod() = default;

void CZevCliMod::SetOrigin(QLibrary* library, const QString& moduleName)
{
    m_library = library;
    m_moduleName = moduleName;
}

void CZevCliMod::setModuleStyle()
{
    // A main window's own menu would let the user hide a tool bar with no way to get it back.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void CZevCliMod::SetModTitle(const QString& title, const QString& text)
{
    setWindowTitle(text.isEmpty() ? title : title + " — " + text);
}

void CZevCliMod::SetIsEdit(bool edit)
{
    m_isEdit = edit;
}

int CZevCliMod::MessageGet()
{
    // A handler may run an event loop; the outer call then takes what has come meanwhile.
    if (m_deliveringMessages)
        return 0;
    // Restores the flag on every way out, an exception included; left set, it would block all
    // later deliveries.
    const QScopedValueRollback delivering(m_deliveringMessages, true);
    int count = 0;
    // Asks the queue anew each time, so events that arrive during a handler are delivered in the
    // same call. The message is destroyed after its turn, so MessageData must not keep the
    // pointer.
    while (const auto message = m_abo->TakeMessage()) {
        MessageData(message.get());
        ++count;
    }
    return count;
}

void CZevCliMod::doCall(int code, const DoCallBlock* block)
{
    // The session check also covers m_app: the constructor takes the session from the application,
    // so without one there is no session.
    if (code != callHostCommand || !block || !m_abo->Session())
        return;
    // The argument comes as bytes in the session's encoding and has to be decoded with its codec.
    const QString argument = m_abo->Session()->Codec()->toUnicode(QByteArray(block->argument));
    emit m_app->commandRequested(block->command, argument, block->flag);
}

void CZevCliMod::LogFile(int level, QString source, QString text)
{
    qCDebug(moduleLog).noquote() << level << source << text;
}

void CZevCliMod::SetError(QString text)
{
    qCCritical(moduleLog).noquote() << text;
}

int CZevCliMod::ModuleStart()
{
    return 1;
}

int CZevCliMod::ModuleStop()
{
    // Empty sets withdraw this module's share of the session's subscriptions. Events already
    // queued stay and can still be delivered.
    m_abo->SubEvent(nullptr, 0);
    m_abo->SubParam(nullptr, 0);
    return 1;
}

int CZevCliMod::MessageOn()
{
    return MessageGet();
}

int CZevCliMod::MessageData(TQXCliParam*)
{
    // A module that does not override this discards its messages, but MessageGet still takes them
    // off the queue.
    return 0;
}

bool CZevCliMod::SetParamMod(QString name, QString value)
{
    m_parameters.insert(name, value);
    return true;
}

bool CZevCliMod::GetParamMod(QString name, QString& value)
{
    // Overwrites `value` even for an unknown name, then with an empty text; only the result tells
    // that from a parameter set to empty.
    value = m_parameters.value(name);
    return m_parameters.contains(name);
}

bool CZevCliMod::SetParamCommand(QString)
{
    return false;
}

bool CZevCliMod::SetParamProfile(QString)
{
    return false;
}

QString CZevCliMod::GetParamProfile()
{
    return {};
}

bool CZevCliMod::SetParamState(QString)
{
    return false;
}

QString CZevCliMod::GetParamState()
{
    return {};
}

QStringList CZevCliMod::GetAlarmsList()
{
    return {};
}

void CZevCliMod::slot_popMessageBoxClicked(QAbstractButton*)
{
    // A box that was given a slot stays open after a click, so this default answer closes it.
    if (m_messageBox)
        m_messageBox->close();
}

void CZevCliMod::ParentResizeOn(int, int) {}
void CZevCliMod::AppIdleEvent() {}
void CZevCliMod::ModSesReconnect() {}
void CZevCliMod::ModDataEditPost() {}
void CZevCliMod::ModDataEditCancel() {}
void CZevCliMod::slot_modNotify(QString, QVariant) {}
void CZevCliMod::slot_toolFinished() {}
void CZevCliMod::slot_endRestructure() {}
