// Subscriptions, and the way of an event from the link to the modules that asked for it.
#include "ZevCliSesState.h"

namespace {

std::set<int> ToSet(const int* numbers, int count)
{
    // Null or a count of zero gives the empty set, which cancels the subscription; duplicates
    // collapse.
    return numbers && count > 0 ? std::set<int>(numbers, numbers + count) : std::set<int>();
}

} // namespace

void CZevCliSes::State::QueueEvent(const QByteArray& bytes)
{
    const auto event = UnpackEvent(bytes);
    for (CZevCliAbo* abo : qAsConst(subscribers)) {
        // Bytes that do not unpack as an event reach nobody.
        if (!event || !abo->d->eventCodes.count(event->code))
            continue;
        abo->d->events.enqueue(*event);
        // One announcement covers all that arrives until it runs: three events in a row fill the
        // queue with three entries but post a single call.
        if (std::exchange(abo->d->announced, true))
            continue;
        const auto announce = [abo] {
            // Cleared before the signal, so that an event arriving while the receivers work is
            // announced again.
            abo->d->announced = false;
            emit abo->messagesArrived();
        };
        // Queued, so modules run from the event loop and not inside the link's handler; the call
        // is dropped if the subscriber is destroyed first.
        QMetaObject::invokeMethod(abo, announce, Qt::QueuedConnection);
    }
}

// The server knows sessions, not modules: it is told what all of them want together.
void CZevCliSes::State::SendSubscriptions()
{
    std::set<int> eventCodes, locIds;
    for (const CZevCliAbo* abo : qAsConst(subscribers)) {
        eventCodes.insert(abo->d->eventCodes.begin(), abo->d->eventCodes.end());
        locIds.insert(abo->d->locIds.begin(), abo->d->locIds.end());
    }
    Subscribe(WireRequest::SubscribeEvents, eventCodes, sentEventCodes);
    Subscribe(WireRequest::SubscribeValues, locIds, sentLocIds);
}

void CZevCliSes::State::Subscribe(WireRequest::Kind kind, const std::set<int>& wanted, std::set<int>& sent)
{
    if (wanted == sent)
        return;
    QByteArrayList numbers;
    for (int number : wanted)
        numbers << QByteArray::number(number);
    // `sent` changes only when Send succeeds, so after a failure the next change of any
    // subscription tries again.
    if (Send({++lastId, {{kind, {}, numbers.join(',')}}}, nullptr))
        sent = wanted;
}

CZevCliAbo::CZevCliAbo(CZevCliSes* session, QObject* parent) : QObject(parent), d(std::make_unique<State>())
{
    d->session = session;
    if (session)
        session->d->subscribers << this;
}

CZevCliAbo::~CZevCliAbo()
{
    if (!d->session)
        return;
    // Leaves the list first, so that the union sent next no longer holds this subscriber's
    // numbers.
    d->session->d->subscribers.removeOne(this);
    d->session->d->SendSubscriptions();
}

CZevCliSes* CZevCliAbo::Session() const
{
    return d->session;
}

void CZevCliAbo::SubEvent(const int* codes, int count)
{
    d->eventCodes = ToSet(codes, count);
    if (d->session)
        d->session->d->SendSubscriptions();
}

void CZevCliAbo::SubParam(const int* locIds, int count)
{
    d->locIds = ToSet(locIds, count);
    if (d->session)
        d->session->d->SendSubscriptions();
}

std::unique_ptr<TQXCliParam> CZevCliAbo::TakeMessage()
{
    // Null tells MessageGet that the queue is empty and ends its loop.
    if (d->events.isEmpty())
        return nullptr;
    return std::make_unique<TQXCliParam>(TQXCliParam::FromEvent(d->events.dequeue()));
}
