// The server session, its answers and messages, and a module's subscription.
#pragma once

#include "CTQArray.h"
#include "Wire.h"
#include "ZevServerLink.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

class QTextCodec;

// A new key of 32 hexadecimal characters.
QByteArray GenGuid32();
// Where GenGuid32 takes its keys from; an empty source brings back random keys. A test that must replay sets
// one of its own.
void SetGuidSource(std::function<QByteArray()> source);

// An answer or a message of the server; a record read through `Field(n)` and `rec.data`.
// Answer: 0 status, 1 error text, 2 payload (null when empty); all null until the answer has come.
// Event:  1 code, 4 object key (null when empty), 5 table text, 7 record text.
struct TQXCliParam {
    static constexpr int eventKind = 10;
    static TQXCliParam FromEvent(const WireEvent& event);

    const TQField* Field(int n) const { return n >= 0 && n < typ.count ? typ.fields + n : nullptr; }

    TQRTyp typ;
    TQRRec rec;
};

// Each sending call that is given `answer` and returns true sets it to a block that the caller waits for
// with WaitResult and releases with PrmFree. An answer that comes after its release is dropped.
class CZevCliSes : public QObject {
    Q_OBJECT
public:
    explicit CZevCliSes(std::unique_ptr<ZevServerLink> link, QObject* parent = nullptr);
    ~CZevCliSes() override;

    bool PacketExec(const char* name, const char* data, int length, TQXCliParam** answer);
    bool CalcExec(const char* script, const CVar* arguments, TQXCliParam** answer);
    bool SqlUpdate(const char* table, const CTQArray& records, bool withEvents, TQXCliParam** answer);

    // The calls between these two are held back and go out as one message, or are dropped.
    void BlockBeg();
    bool BlockEnd(bool send, TQXCliParam** answer);

    bool WaitResult(TQXCliParam** answer, int timeoutMs); // -1: no limit; runs no event loop
    void PrmFree(TQXCliParam* answer);

    QTextCodec* Codec() const;
    QDateTime TqxTimeToSesTime(double value) const; // from seconds since 1970, UTC

private:
    friend class CZevCliAbo;
    struct State;
    std::unique_ptr<State> d;
};

// What one module has subscribed to, and the messages that wait for it.
class CZevCliAbo : public QObject {
    Q_OBJECT
public:
    explicit CZevCliAbo(CZevCliSes* session, QObject* parent = nullptr);
    ~CZevCliAbo() override;

    CZevCliSes* Session() const;
    void SubEvent(const int* codes, int count);
    void SubParam(const int* locIds, int count); // sends nothing while the numbers stay the same
    std::unique_ptr<TQXCliParam> TakeMessage();  // the oldest one, or null

signals:
    void messagesArrived(); // from the event loop, never inside a call of the session

private:
    friend class CZevCliSes;
    struct State;
    std::unique_ptr<State> d;
};
