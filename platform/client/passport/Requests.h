// The server requests of the passport and the terminal chooser. A failed one gives no table, a miss an
// empty one.
#pragma once

#include "CTQArray.h"

#include <QStringList>

#include <memory>
#include <optional>

class CZevCliSes;

namespace passport {

using Table = std::unique_ptr<CTQArray>;

struct Request {
    const char* name;
    QByteArray data;
};

enum ServerKey { byKeyLink = 0, terminalsByEquipment = 1, terminalsByNode = 2, windingsByTransformer = 1 };

Request TableRecords(const QString& table, const QStringList& fields = {});
Request TableStructure(const QString& table);
Request RecByKeyLink(const QStringList& keys);
Request RecByKey(const QString& table, ServerKey key, const QString& value);

std::optional<QByteArray> FetchBytes(CZevCliSes* session, const Request& request);
// The tables come with the one key "KeyLink". Several go as one block: all of them come, or none.
Table Fetch(CZevCliSes* session, const Request& request);
std::optional<std::vector<Table>> FetchAll(CZevCliSes* session, const std::vector<Request>& requests);
Table FetchNestedEquipment(CZevCliSes* session, const QString& containerKey);

} // namespace passport
