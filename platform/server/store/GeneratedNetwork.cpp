// Generates 110/10 kV substations: two busbars, two transformers, and bays for the rest of the equipment.
#include "GeneratedNetwork.h"

#include "Database.h"

#include <QCryptographicHash>

namespace server {
namespace {

struct Signal {
    const char* className;
    const char* type;
    const char* category;
    const char* name;
};

const Signal signalsOfEquipment[] = {
    {"Analog", "$ANALOGT_IA", "MC_TI", "Ток фазы А"},
    {"Analog", "$ANALOGT_IB", "MC_TI", "Ток фазы В"},
    {"Analog", "$ANALOGT_IC", "MC_TI", "Ток фазы С"},
    {"Analog", "$ANALOGT_U", "MC_TI", "Напряжение"},
    {"Analog", "$ANALOGT_P", "MC_TI", "Активная мощность"},
    {"Analog", "$ANALOGT_Q", "MC_TI", "Реактивная мощность"},
    {"Discrete", "$DISCRETET_POSITION", "MC_TS", "Положение"},
    {"Discrete", "$DISCRETET_FAULT", "MC_APTS", "Неисправность"},
    {"Accumulator", "$ACCUMULATORT_ACTIVEENERGY", "MC_TII", "Активная энергия"},
};

// In series, from the busbar outwards.
const std::pair<const char*, const char*> piecesOfBay[] = {
    {"Disconnector", "ШР"}, {"Breaker", "В"}, {"CurrentTransformer", "ТТ"}, {"Disconnector", "ЛР"}};

constexpr int regionCount = 5;
constexpr int transformerCount = 2;

struct Level {
    const char* voltage;
    const char* caption;
    const char* winding;
    QString key = {};
    QString busNode = {};
    QStringList bayEnds = {}; // the outer nodes
};

class Generator {
public:
    explicit Generator(Database& database) : m_database(database)
    {
        m_remoteUnit = AddObject("RemoteUnit", "Default", {});
    }

    QString AddObject(const char* className, const QString& name, const Database::Values& values);
    void AddSubstation(const QString& region, int number, int equipment);

private:
    QString NewKey();
    QString AddRow(const char* table, Database::Values values, const QString& key);
    QString AddNode() { return AddRow("ConnectivityNode", {}, NewKey()); }
    QString AddTerminal(const QString& equipment, int number, const QVariant& node);
    QString AddEquipment(const char* className, const QString& name, const QString& container,
                         const char* voltage);
    void AddBay(Level& level, int number, int pieces);
    void AddTransformer(const QString& substation, int number, const std::vector<Level>& levels);

    Database& m_database;
    QString m_remoteUnit;
    QString m_tag; // the substation's number, which makes its names unique
    qint64 m_keys = 0;
    int m_locId = 0;
};

QString Generator::NewKey()
{
    return QCryptographicHash::hash(QByteArray::number(++m_keys), QCryptographicHash::Md5).toHex().toUpper();
}

QString Generator::AddRow(const char* table, Database::Values values, const QString& key)
{
    values.emplace_back("KeyLink", key);
    m_database.Insert(table, values);
    return key;
}

QString Generator::AddObject(const char* className, const QString& name, const Database::Values& values)
{
    const QString key = AddRow("IdentifiedObject", {{"ClassName", className}, {"name_", name}}, NewKey());
    return AddRow(className, values, key);
}

QString Generator::AddTerminal(const QString& equipment, int number, const QVariant& node)
{
    return AddRow("Terminal",
                  {{"ConductingEquipmentKey", equipment},
                   {"ConnectivityNodeKey", node},
                   {"sequencenumber", number},
                   {"earthingCapability", false}},
                  NewKey());
}

QString Generator::AddEquipment(const char* className, const QString& name, const QString& container,
                                const char* voltage)
{
    const QString key = AddObject(className, name, {});
    AddRow("Equipment", {{"EquipmentContainerKey", container}, {"BaseVoltageKey", voltage}}, key);
    for (const Signal& signal : signalsOfEquipment) {
        const QString measurement = AddObject(signal.className, QString(signal.name) + ' ' + name,
                                              {{signal.className + QByteArray("TypeKey"), signal.type}});
        AddRow("Measurement",
               {{"PSRKey", key},
                {"RemoteUnitKey", m_remoteUnit},
                {"locId", ++m_locId},
                {"MeasurementCategoryKey", signal.category}},
               measurement);
    }
    return key;
}

void Generator::AddBay(Level& level, int number, int pieces)
{
    const QString suffix = QString("%1-%2").arg(m_tag).arg(number, 2, 10, QChar('0'));
    const QString bay =
        AddObject("Bay", "Ячейка " + suffix, {{"VoltageLevelKey", level.key}, {"xrb_cellNumber", number}});
    QString node = level.busNode;
    for (int piece = 0; piece < pieces; ++piece) {
        const auto [className, prefix] = piecesOfBay[piece];
        const QString key = AddEquipment(className, QString(prefix) + '-' + suffix, bay, level.voltage);
        AddTerminal(key, 1, node);
        node = AddNode();
        AddTerminal(key, 2, node);
    }
    level.bayEnds << node;
}

void Generator::AddTransformer(const QString& substation, int number, const std::vector<Level>& levels)
{
    const QString name = QString("Т-%1-%2").arg(m_tag).arg(number);
    const QString key = AddEquipment("PowerTransformer", name, substation, levels.front().voltage);
    int end = 0;
    for (const Level& level : levels) {
        const QString terminal = AddTerminal(key, ++end, level.bayEnds.value(number - 1, level.busNode));
        AddObject("PowerTransformerEnd", QString(level.winding) + ' ' + name,
                  {{"PowerTransformerKey", key},
                   {"endNumber", end},
                   {"BaseVoltageKey", level.voltage},
                   {"TerminalKey", terminal}});
    }
}

void Generator::AddSubstation(const QString& region, int number, int equipment)
{
    m_tag = QString("%1").arg(number, 4, 10, QChar('0'));
    const QString substation = AddObject("Substation", "ПС " + m_tag, {{"RegionKey", region}});
    std::vector<Level> levels = {{"BV_110", "110 кВ", "Обмотка ВН"}, {"BV_10", "10 кВ", "Обмотка НН"}};
    for (Level& level : levels) {
        const QString suffix = QString("%1 ПС %2").arg(level.caption, m_tag);
        level.key = AddObject("VoltageLevel", "РУ " + suffix,
                              {{"SubstationKey", substation}, {"BaseVoltageKey", level.voltage}});
        level.busNode = AddNode();
        AddTerminal(AddEquipment("BusbarSection", "СШ " + suffix, level.key, level.voltage), 1,
                    level.busNode);
    }
    const int baySize = int(std::size(piecesOfBay));
    int left = equipment - int(levels.size()) - transformerCount;
    for (int bay = 0; left > 0; ++bay, left -= baySize)
        AddBay(levels[bay % levels.size()], bay + 1, std::min(left, baySize));
    for (int transformer = 1; transformer <= transformerCount; ++transformer)
        AddTransformer(substation, transformer, levels);
}

} // namespace

void GenerateNetwork(Database& database, int substations, int equipmentPerSubstation)
{
    Generator generator(database);
    QStringList regions;
    for (int index = 0; index < substations; ++index) {
        if (index < regionCount)
            regions << generator.AddObject("Region", QString("Район %1").arg(index + 1), {});
        generator.AddSubstation(regions[index % regionCount], index + 1, equipmentPerSubstation);
    }
}

} // namespace server
