// Everything that the module sends to the server: named requests, scripts and blocks of changes.
#pragma once

#include "ChangeSet.h"
#include "ZevCliSes.h"

#include <optional>

// An answer of the session, released with its owner.
class Answer {
public:
    explicit Answer(CZevCliSes* session) : m_session(session) {}
    ~Answer();
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;

    TQXCliParam** Slot() { return &m_block; }
    bool Wait(int timeoutMs = -1);
    bool Succeeded() const;
    QByteArray Payload() const;

private:
    CZevCliSes* m_session;
    TQXCliParam* m_block = nullptr;
};

// The payload of a request that succeeded.
std::optional<QByteArray> ServerPacketRequest(CZevCliSes* session, const char* name, const QByteArray& data);
bool RequestTable(CZevCliSes* session, const char* name, const QByteArray& data, CTQArray& table);

// Runs a script whose header holds "%1" in place of its name. The arguments are texts and integers.
std::optional<CVar> ServerScriptCall(CZevCliSes* session, const char* script,
                                     const QVariantList& arguments = {});
bool RunTableScript(CZevCliSes* session, const char* script, const QVariantList& arguments, CTQArray& table);

enum class SendResult { Saved, Refused, Unconfirmed };
// Sends the flagged records as one block and waits for the server's word.
SendResult SendChanges(CZevCliSes* session, const ChangeSet& changes);

bool GetTableStructure(CZevCliSes* session, const QByteArray& tableName, CTQArray& table);
// False for a failure and for an unknown key alike; RequestTable tells them apart.
bool GetRecByKey(CZevCliSes* session, const QString& key, CTQArray& table);
bool GetToolRecByKey1(CZevCliSes* session, const QByteArray& tableName, int index,
                      const std::vector<TQRVar>& values, CTQArray& table);
// The object's hint, in Windows-1251.
bool GetValue(CZevCliSes* session, const QString& key, QByteArray& hint);
bool GetSrvGroup(CZevCliSes* session, QStringList* groups);

void FillListFilters(QStringList& list, const QString& containers, const QString& second,
                     const QString& third, const QString& fourth, const QString& fifth);
void PrepareFilters(CTQArray& filter, const QStringList& lists);
bool EquipmAndMeasForParent(CZevCliSes* session, const CTQArray& filter, CTQArray& equipment,
                            CTQArray& measurements);
// Everything nested in an object. True also when there is nothing.
bool FillEquipmentAndMeas(CZevCliSes* session, CTQArray& equipment, CTQArray& measurements,
                          const QString& containerKey);
