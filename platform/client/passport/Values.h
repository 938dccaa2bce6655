// A value is held as its stored text: empty for a null, "1" or "0" for a boolean, a number with a decimal
// point and all its digits. These functions convert it for the records and for the user.
#pragma once

#include "Schema.h"

#include <QDateTime>

namespace passport {

inline const QString noneText = QStringLiteral("(нет)");

QString StoredText(const QVariant& value);
QVariant RecordValue(const FieldInfo& field, const QString& stored);
QString WithDecimalComma(QString number);

// The value as the user would type it. A time is in the session's zone.
QString TypedText(const FieldInfo& field, const QString& stored, const CZevCliSes* session);

struct Parsed {
    QString stored;
    QString refusal = {}; // empty when the text is accepted
};
Parsed Parse(const FieldInfo& field, const QString& typed, const CZevCliSes* session);

QString DateText(const QDate& date);
QDate DateOf(const QString& typedTime);

} // namespace passport
