// The names by which records are shown where something refers to them.
#pragma once

#include "LiteModel.h"
#include "Schema.h"

namespace passport {

QString RecordName(const CTQArray& table, const TQRData* record); // its key when it has no name
QString TerminalName(const QString& equipmentName, const QString& number);
QString TerminalCaption(const QString& number);
bool NameLess(const QString& a, const QString& b); // "Ячейка 2" before "Ячейка 10"

// Each gives the empty text when the record cannot be had. `table` may be empty or a base of the record's.
QString NameInModel(const CLiteModel& model, const QString& table, const QString& key);
QString NameInModel(const CLiteModel& model, const FieldInfo& field, const QString& value);
QString FetchName(CZevCliSes* session, const FieldInfo& field, const QString& value);

} // namespace passport
