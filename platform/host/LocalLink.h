// A session's link to a server in the same process, which outlives it.
#pragma once

#include "ModelServer.h"
#include "ZevServerLink.h"

#include <QQueue>

class LocalLink : public ZevServerLink {
public:
    explicit LocalLink(ModelServer& server);
    ~LocalLink() override;

    bool Send(const QByteArray& message) override;
    QByteArray Receive(int timeoutMs) override;
    void SetEventHandler(std::function<void(const QByteArray& event)> handler) override;

    int SessionNumber() const { return m_session; }

private:
    ModelServer& m_server;
    int m_session;
    QQueue<QByteArray> m_replies;
    std::function<void(const QByteArray&)> m_onEvent;
};
