// The private side of a session and of its subscriptions, which reach into each other.
#pragma once

#include "ZevCliSes.h"

#include <QPointer>
#include <QQueue>

#include <set>
#include <unordered_map>

// Keeps what sessions and subscriptions remember between calls. A subscription holds the numbers
// it wants and its queue of events; the session holds the link, the open block, the answers not
// yet released and the numbers sent for its subscribers.
struct CZevCliAbo::State {
    QPointer<CZevCliSes> session;
    std::set<int> eventCodes;
    std::set<int> locIds;
    QQueue<WireEvent> events;
    bool announced = false; // messagesArrived is on its way
};

struct CZevCliSes::State {
    static constexpr int wholeMessage = -1;

    struct Answer {
        // An answer starts as Held and becomes Sent or Dropped with its message. Only Sent makes
        // WaitResult read from the link, and only Sent can turn into Arrived.
        enum Stage { Held, Sent, Arrived, Dropped };
        TQXCliParam param;
        Stage stage = Held;
        quint64 messageId = 0;
        int request = wholeMessage; // its place in a block
        bool isUpdate = false;
    };

    bool Submit(WireRequest request, TQXCliParam** answer);
    bool Send(WireMessage message, TQXCliParam** answer);
    Answer& NewAnswer(quint64 messageId, TQXCliParam** answer);
    void SetStage(quint64 messageId, Answer::Stage stage);
    void Accept(const WireReply& reply);

    void QueueEvent(const QByteArray& bytes);
    void SendSubscriptions();
    void Subscribe(WireRequest::Kind kind, const std::set<int>& wanted, std::set<int>& sent);

    std::unique_ptr<ZevServerLink> link;
    quint64 lastId = 0;
    std::optional<WireMessage> block;
    std::unordered_map<const TQXCliParam*, std::unique_ptr<Answer>> answers;

    QList<CZevCliAbo*> subscribers;
    std::set<int> sentEventCodes;
    std::set<int> sentLocIds;
};
