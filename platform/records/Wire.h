// The messages between a session and the server, and their packed form.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QVector>

#include <optional>

enum WireStatus { wireOk = 0, wireRefused = 1, wireBadRequest = 2, wireScriptFailed = 3 };
enum NciEventCode { nciAdded = 601, nciChanged = 602, nciDeleted = 603 };

struct WireRequest {
    enum Kind : quint8 {
        Named,           // name: the request's name; data: its data
        Script,          // name: the script's text, or the name of a server tool; data: packed CVar or empty
        Update,          // name: the table; data: a packed table of flagged records
        SubscribeEvents, // data: the event codes in decimal, joined by ","; replaces the earlier ones
        SubscribeValues  // data: the measurement numbers, likewise
    };
    Kind kind = Named;
    QByteArray name;
    QByteArray data;
};

// One request or a block of them. The updates of a message are one transaction.
struct WireMessage {
    quint64 id = 0;
    QVector<WireRequest> requests;
};

struct WireAnswer {
    qint32 status = wireOk;
    QByteArray error; // UTF-8, for diagnostics
    QByteArray payload;
};

// The status is that of the first request that failed; a failed reply may carry no answers.
struct WireReply {
    quint64 id = 0;
    qint32 status = wireOk;
    QVector<WireAnswer> answers;
};

struct WireEvent {
    qint32 code = 0;
    QByteArray key;
    QByteArray tableText; // "tbl=<table>,"
    QByteArray record;    // a record text with the present fields marked; empty for a deletion
};

// The payload of "LiteModel": packed tables by name, each in the server's structure with key 0 on KeyLink
// (and key 1 of "Measurement" on locId). They hold the object's rows, its asset's rows, the "Tables" and
// "Fields" rows that describe those tables, and a row to name each record that they refer to by key or by
// measurement number: its "IdentifiedObject" row, or its own where it has none ("Measurement" rows too for
// a number; for a terminal also its equipment's "IdentifiedObject" row). An unknown key gives no tables.
using WireTables = QMap<QByteArray, QByteArray>;

QByteArray Pack(const WireMessage& message);
QByteArray Pack(const WireReply& reply);
QByteArray Pack(const WireEvent& event);
QByteArray Pack(const WireTables& tables);

// Damaged bytes give no value.
std::optional<WireMessage> UnpackMessage(const QByteArray& bytes);
std::optional<WireReply> UnpackReply(const QByteArray& bytes);
std::optional<WireEvent> UnpackEvent(const QByteArray& bytes);
std::optional<WireTables> UnpackTables(const QByteArray& bytes);
