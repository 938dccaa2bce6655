// The one fixture: a real server on a temporary model file, sessions on it, and faults on demand.
#pragma once

#include "LocalLink.h"
#include "ZevCliSes.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '[' << list.join(" | ").toStdString() << ']';
}

// The small network. Terminal N of equipment X has the key X_TN; the numbers are locIds.
//
// R_NORTH "Северные сети"
//   L_1 Line "ВЛ Северная - Южная"         P_L1 Analog "Переток" 8
//     SEG_1 ACLineSegment "Участок 1"
//   S_EMPTY Substation "ПС Пустая"
//   S_NORTH Substation "ПС Северная"       F_NORTH Analog "Частота" 1
//     VL_N110 "110 кВ"
//       BUS_N110 BusbarSection "1 СШ"
//       BAY_N1 "Ячейка 1"
//         QS_N1 Disconnector "ШР-1"
//         Q_N1 Breaker "В-1"               I_N1 Analog "Ток" 2 (on Q_N1_T1), I_N1_AVG Analog "Ток, среднее" 3
//                                          (aggregated under 2), POS_N1 Discrete "Положение" 4
//       BAY_N2 "Ячейка 2"
//         Q_N2 Breaker "В-2"
//     VL_N10 "10 кВ"
//       BAY_N3 "Ячейка 3"
//         Q_N3 Breaker "В-3", on a roll-out trolley
//       BAY_N4 "Резерв"
//     T1 PowerTransformer "Т-1"
//       T1_HV "Обмотка ВН", number 1, 110 kV, terminal T1_T2
//         T1_TAP RatioTapChanger "РПН"     TAP_POS Analog "Ступень" 5
//       T1_LV "Обмотка НН", number 2, 10 kV, terminal T1_T1
//     TSN PowerTransformer "ТСН 0,4 кВ", own needs
//       TSN_HV "Обмотка ВН", number 1, 10 kV, TSN_T1;  TSN_LV "Обмотка НН", number 2, 0.4 kV, TSN_T2
//   R_CITY "Городской район"
//     S_SOUTH Substation "ПС Южная"
//       VL_S110 "110 кВ"
//         BAY_S1 "Ячейка 1"
//           Q_S1 Breaker "В-Ю1"            I_S1 Analog "Ток В-Ю1" 20
// R_WEST "Западные сети"
//
// Nodes: CN_BUS (BUS_N110_T1, QS_N1_T1, Q_N2_T1), CN_BAY1 (QS_N1_T2, Q_N1_T1), CN_LINE_N (Q_N1_T2, SEG_1_T1),
// CN_LINE_S (SEG_1_T2, Q_S1_T1), CN_HV (Q_N2_T2, T1_T2), CN_LV (T1_T1, Q_N3_T1); the other terminals are
// free. Q_N1 alone has an asset, ASSET_N1. RTU_DEFAULT "Default"; RTU_NORTH "КП Северная, шкаф 1" serves
// S_NORTH. Linked forms of S_NORTH: "north,main.sch" "Схема, главная" and "north.jrn" "Журнал". No other RTUs
// or forms.
QStringList SmallNetworkSql();

enum class Fault {
    NotSent,    // Send gives false
    Refused,    // answered with a non-zero status; the server never sees it
    Unanswered, // lost on the way: the wait ends without an answer, at once
    Late // the wait ends without an answer; the server gets it at DeliverLate, or before the next message
};

// A link that counts what goes through it and can spoil one message. Subscriptions pass uncounted.
class FaultyLink : public LocalLink {
public:
    using LocalLink::LocalLink;

    void FailNth(int n, Fault fault); // 1: the next message
    // The next message whose entry in `sent` is `what`.
    void FailNext(const QString& what, Fault fault);
    bool FaultPending() const;
    void Heal();
    void DeliverLate();
    void HoldEvents(bool hold); // held events stay on their way until they are let go

    // One entry per message: its first request's name, "script" or "update".
    QStringList sent;
    int lastTimeoutMs = 0;
    // May change a reply on its way back.
    std::function<void(const WireMessage&, WireReply&)> tamper;

    bool Send(const QByteArray& message) override;
    QByteArray Receive(int timeoutMs) override;
    void SetEventHandler(std::function<void(const QByteArray&)> handler) override;

private:
    bool Forward(const QByteArray& message);

    int m_countdown = 0;
    QString m_failOn;
    Fault m_fault = Fault::Refused;
    QByteArray m_late;
    bool m_holdEvents = false;
    QByteArrayList m_heldEvents;
    std::function<void(const QByteArray&)> m_passEvent;
    QQueue<QByteArray> m_replies;
};

struct RigClient {
    FaultyLink* link; // owned by the session
    std::unique_ptr<CZevCliSes> session;
};

class Rig {
public:
    // An empty model with these statements applied.
    explicit Rig(const QStringList& sql = SmallNetworkSql());
    explicit Rig(const ModelContent& content);
    ~Rig();

    RigClient Connect(); // must go before the rig
    ModelServer& Server() { return *m_server; }
    QString Path() const;
    void Restart(); // with no client connected

    // Reads the model file: columns joined by "|", rows by ", ", NULL as "-".
    QString Query(const QString& sql) const;
    QStringList Rows(const QString& sql) const;
    QStringList Dump() const;     // every row of every table, to tell that nothing changed
    QStringList Problems() const; // dangling references, duplicate numbers, half objects, orphaned assets

    // Another client's block. Each line is "insert|update|delete <table> <key>[; field=value]...", with an
    // empty value for null. True when the server took it.
    bool Write(const QStringList& lines);

    static void Settle(); // runs the event loop until every queued event and zero timer is done

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ModelServer> m_server;
};
