// Measurement numbers that nobody holds. None is reserved: another client may take it before it is saved.
// Every function here gives no value when the server did not answer as asked.
#pragma once

#include <QList>
#include <QString>

#include <optional>

class CZevCliSes;

// The first `countNeed` free numbers at or above `locidBeg`, ascending.
std::optional<QList<int>> GetCountFreeLocIdFromGiven(CZevCliSes* session, int countNeed, int locidBeg);
// The first gap between the numbers in use; 0 when there is none.
std::optional<int> GetFreeLocId(CZevCliSes* session);
std::optional<bool> LocIdIsBusy(CZevCliSes* session, int locId);

// Hands out the free numbers from a start number on, fetching them in batches.
class LocIdPool {
public:
    LocIdPool(CZevCliSes* session, int start) : m_session(session), m_fetchFrom(start) {}

    // Every measurement class draws from the same numbers; any other class gets 0.
    std::optional<int> GetLocId(const QString& measClass);

private:
    CZevCliSes* m_session;
    int m_fetchFrom;
    QList<int> m_locIdPool; // fetched and not yet handed out
};
