// The link to a server in this process: a message is handled as it is sent, and its reply waits here.
#include "LocalLink.h"

#include <QThread>

LocalLink::LocalLink(ModelServer& server)
    : m_server(server), m_session(server.Connect([this](const QByteArray& event) {
          if (m_onEvent)
              m_onEvent(event);
      }))
{
}

LocalLink::~LocalLink()
{
    m_server.Disconnect(m_session);
}

bool LocalLink::Send(const QByteArray& message)
{
    m_replies.enqueue(m_server.Handle(m_session, message));
    return true;
}

QByteArray LocalLink::Receive(int timeoutMs)
{
    if (!m_replies.isEmpty())
        return m_replies.dequeue();
    // Nothing can come while this thread waits, so a wait without a limit would never end.
    if (timeoutMs > 0)
        QThread::msleep(ulong(timeoutMs));
    return {};
}

void LocalLink::SetEventHandler(std::function<void(const QByteArray& event)> handler)
{
    m_onEvent = std::move(handler);
}
