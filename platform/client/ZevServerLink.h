// The one way from a session to its server. Only packed bytes (Wire.h) cross it.
#pragma once

#include <QByteArray>

#include <functional>

class ZevServerLink {
public:
    virtual ~ZevServerLink() = default;

    // False when the message did not go out.
    virtual bool Send(const QByteArray& message) = 0;
    // The next reply; empty when none came within the time or, for -1, when none can come any more.
    virtual QByteArray Receive(int timeoutMs) = 0;
    // The handler may be called at any time, also from within Send; it only queues the event.
    virtual void SetEventHandler(std::function<void(const QByteArray& event)> handler) = 0;
};
