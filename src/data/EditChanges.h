// The change sets of the passport: what it is given for a new object, and what becomes of its values.
#pragma once

#include "CimStore.h"

// The fields of an object of the class that the user may not change.
QStringList ProtectedFields(const QString& className);
// Adds the first values of a new object, taken from its record in the window's tables.
void PrepareCtqArrayForPassport(CimStore& store, const QString& key, int endNumber, ChangeSet& initial);
void CheckFieldsAtPassport(const QStringList& passportFields, const QStringList& wanted, QStringList& out);

// The first record of each table, once for each of the keys.
ChangeSet ForEachObject(const ChangeSet& model, const QStringList& keys);
// A copy to send: inserts with every field marked, or updates with the marks they have.
ChangeSet Flagged(const ChangeSet& changes, bool insert);
// One line for each rule of the network model that a record breaks.
QStringList SaveErrors(const CimStore& store, const ChangeSet& changes, bool adding, bool group);
