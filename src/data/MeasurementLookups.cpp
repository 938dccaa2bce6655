// What the planning of measurements needs to know of RTUs, equipment and the measurements it already has.
#include "CimStore.h"

namespace {

// Find and Text are chained with no check between, so a key the table does not hold yields the
// empty text.
QString FieldOf(const CTQArray& table, const QString& key, const char* field)
{
    return table.Text(table.Find(key), field);
}

} // namespace

void CimStore::RefreshRemoteUnits()
{
    // Loaded into a local first, so a failed request leaves the present list of RTUs as it was.
    CTQArray present;
    if (!RequestTable(m_session, "TableRecords", "RemoteUnit,KeyLink,name_", present))
        return;
    // The order matters: KeyLink becomes key 0, which Find uses, and name_ key 1, the ByName of
    // GetKeyLinkRTUByName.
    present.SetKeys({"KeyLink", "name_"});
    std::swap(m_RemoteUnit.table, present.table);
}

QString CimStore::GetNameRTUByKeyLink(const QString& key) const
{
    return FieldOf(m_RemoteUnit, key, "name_");
}

QString CimStore::GetKeyLinkRTUByName(const QString& name) const
{
    return m_RemoteUnit.Text(m_RemoteUnit.Seek(ByName, {name}), "KeyLink");
}

QString CimStore::GetNameEquipmByKeyLink(const QString& className, const QString& key) const
{
    // Three classes have tables of their own; every other class name, even an unknown one, is
    // looked up among the equipment.
    for (const auto& [name, table] :
         {std::pair{"Line", &m_Line}, {"Substation", &m_Substation}, {"Region", &m_Region}})
        if (SameName(className, name))
            return FieldOf(*table, key, "name_");
    return FieldOf(m_Equipment, key, "name_");
}

QString CimStore::GetDescrMeasCategoryByKeyLink(const QString& key) const
{
    return FieldOf(m_MeasurementCategory, key, "description");
}

QString CimStore::GetNameLatMeasCategoryByKeyLink(const QString& key) const
{
    return FieldOf(m_MeasurementCategory, key, "nameLat");
}

QStringList CimStore::GetMeasurements(const QString& psrKey) const
{
    QStringList typeKeys;
    // One entry per measurement, so two of the same type give their key twice.
    for (const TQRData* measurement : m_Measurement.Run(ByParent, psrKey))
        typeKeys << m_Measurement.Text(measurement, "MeasTypeKey");
    typeKeys.removeAll(QString());
    return typeKeys;
}

// nullopt means the object could not be read. An optional that holds false still tests as true, so
// callers must look at the value.
std::optional<bool> CimStore::IsSecondaryPowerTransf(const QString& key) const
{
    CTQArray object;
    if (!GetRecByKey(m_session, key, object))
        return std::nullopt;
    const QString kindKey = object.Text(object.First(), "TransformerFunctionKindKey");
    return SameName(FieldOf(m_TransformerFunctionKind, kindKey, "TransformerFunctionType"),
                    "secondaryTransformer");
}

std::optional<bool> CimStore::HasWheelOutPosition(const QString& key) const
{
    CTQArray object;
    if (!GetRecByKey(m_session, key, object))
        return std::nullopt;
    return object.Bool(object.First(), "rollOutTrolley");
}

// True means there is something to warn about, and only then is `text` written. A failed read also
// gives false.
bool CimStore::CheckConditions(const QString& key, QString& text, MeasSystem system) const
{
    CTQArray object;
    if (!GetRecByKey(m_session, key, object))
        return false;
    const auto isOff = [&](const char* field) {
        // A field absent from the answer does not count as switched off.
        return object.Field(field) && !object.Bool(object.First(), field);
    };
    const bool duplication = system == MeasSystem::Duplication;
    QStringList needed;
    if (duplication && isOff("CheckDubl"))
        needed << "Использование дублирования";
    // Archiving is needed by both systems: with both switches off, Duplication names two
    // properties, the other system only this one.
    if (isOff("CheckArch"))
        needed << "Архивирование";
    if (needed.isEmpty())
        return false;
    text = QString("Для данного измерения не задействована система %1 Для корректной работы системы %2 у "
                   "измерения должны быть включены свойства : %3")
               .arg(duplication ? "дублирования." : "архивирования.",
                    duplication ? "дублирования " : "архивирования", needed.join(" и "));
    return true;
}
