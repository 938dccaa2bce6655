// One decoded reference-data event, and how its record is written into the window's tables.
// Field i of the event is field i of the server table, whose names `structure` supplies.
#pragma once

#include "ZevCliSes.h"

#include <optional>

struct TEventNciParse {
    int code = 0;
    QString uuid;
    QString table;
    TQRTyp typ;
    TQRRec rec;

    TQRVar Value(int position) const; // no value outside the record
    bool IsPresent(int position) const;
};

// No value for a message that is no event, or whose key, table text or record is missing or damaged.
std::optional<TEventNciParse> DecodeEvent(const TQXCliParam& message);

// Writes the event's fields into a draft of the table and posts it.
TQRData* changeRecord(CTQArray& table, TQRData* draft, const TEventNciParse& event, const CTQArray& structure,
                      bool onlyPresent);
TQRData* AddRecByNci(const TEventNciParse& event, CTQArray& table, const CTQArray& structure);
TQRData* changeRecordByEvent(const TEventNciParse& event, CTQArray& table, const CTQArray& structure,
                             bool onlyPresent);
bool ChangeParent(const TQRData* record, const CTQArray& table, const char* field, const QString& oldKey,
                  QString& newKey);

bool FieldIsChanged(const TEventNciParse& event, const char* name, const CTQArray& structure, TQRVar& value);
QString EventText(const TEventNciParse& event, const CTQArray& structure, const char* name);
bool GetBaseVoltageKeyByEvent(const TEventNciParse& event, const CTQArray& structure, QString& key);
QString getRemoteUnitKey(const TEventNciParse& event, const CTQArray& structure);
