// The values that the passport shows for several objects of one class.
#pragma once

#include "CimStore.h"
#include "ZevPassport.h"

// False, with the model empty, when the request failed; an unknown object gives true and an empty model.
bool getLiteModel(CZevCliSes* session, const QString& key, CLiteModel& model);
QString GetNameByKey(const QString& key, const CLiteModel& model);
QString GetNameByLocId(int locId, const QString& table, const CLiteModel& model, QString& key);

class TMultiPaspCim final : public multiPasp {
public:
    // `model` is that of the first of the objects.
    TMultiPaspCim(CimStore& store, const QStringList& keys, const CLiteModel& model);

    bool Load(); // false when the objects' records cannot be had
    bool func(const QString& path, QString& out) override;

private:
    bool DisplayText(const TModelRecord& record, const QString& field, QString& out);

    CimStore& m_store;
    QStringList m_keys;
    const CLiteModel& m_model;
    CTQArray records;
};
