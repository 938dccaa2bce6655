// The table functions of the script language.
#include "ScriptTables.h"

#include "Failure.h"
#include "Win1251.h"

#include <QJSEngine>

namespace server {
namespace {

QVariant Scalar(const QJSValue& value)
{
    if (value.isObject())
        throw Failure{"поле принимает только простое значение"};
    return value.isNull() || value.isUndefined() ? QVariant() : value.toVariant();
}

} // namespace

// The engine owns this object and so never collects it early.
ScriptTables::ScriptTables(const Model& model, QJSEngine& engine)
    : QObject(&engine), m_model(model), m_engine(engine)
{
}

void ScriptTables::Clear()
{
    m_records = {};
    m_tables.clear();
}

CVar ScriptTables::TableValue(int table) const
{
    if (size_t(table) >= m_tables.size())
        throw Failure{"нет такой таблицы", wireScriptFailed};
    CVar value;
    value.type = varTable;
    value.table = {m_tables[table].array->table, [](TQArray*) {}};
    return value;
}

// No C++ exception may pass through the engine's frames.
template <typename Work>
auto ScriptTables::Guarded(Work work) -> decltype(work())
{
    try {
        return work();
    } catch (const Failure& failure) {
        m_engine.throwError(failure.text);
    } catch (const std::out_of_range&) {
        m_engine.throwError(QString("нет такой таблицы или записи"));
    }
    return decltype(work())();
}

int ScriptTables::Hold(int table, TQRData* record, bool isDraft)
{
    if (!record)
        return -1;
    m_records.push_back({table, record, isDraft});
    return int(m_records.size()) - 1;
}

CTQArray& ScriptTables::Writable(int table)
{
    if (!m_tables.at(table).own)
        throw Failure{"сценарий не может изменять модель"};
    return *m_tables[table].own;
}

const CTQArray& ScriptTables::Keyed(int table, int key) const
{
    const CTQArray& array = *m_tables.at(table).array;
    if (key < 0 || key >= TQAKeyCount(array.table))
        throw Failure{QString("в таблице нет ключа %1").arg(key)};
    return array;
}

int ScriptTables::Position(const OpenRecord& record, const QJSValue& field) const
{
    const CTQArray& array = *m_tables[record.table].array;
    const TQField* found =
        field.isNumber() ? array.Field(field.toInt()) : array.Field(ToWin1251(field.toString()).constData());
    if (!found)
        throw Failure{"в записи нет поля " + field.toString()};
    return found->position;
}

int ScriptTables::modelTable(const QString& name)
{
    return Guarded([&] {
        m_tables.push_back({&m_model.At(name.toUtf8()).rows, nullptr, {}});
        return int(m_tables.size()) - 1;
    });
}

int ScriptTables::newTable()
{
    auto array = std::make_unique<CTQArray>();
    m_tables.push_back({array.get(), std::move(array), {}});
    return int(m_tables.size()) - 1;
}

void ScriptTables::addField(int table, const QString& name, int type, int size)
{
    Guarded([&] {
        TQFieldDesc field{{}, uint8_t(size), uint8_t(type)};
        qstrncpy(field.name, ToWin1251(name).constData(), sizeof field.name);
        if (field.length != size || field.type != type || TQAFldAdd(Writable(table).table, 1, &field) != tqOk)
            throw Failure{"не удалось добавить поле " + name};
    });
}

int ScriptTables::count(int table)
{
    return Guarded([&] {
        const OpenTable& open = m_tables.at(table);
        return open.own ? int(open.posted.size()) : open.array->Count();
    });
}

int ScriptTables::recordAt(int table, int key, int position)
{
    return Guarded([&] {
        const OpenTable& open = m_tables.at(table);
        if (open.own && key == 0)
            return Hold(table, size_t(position) < open.posted.size() ? open.posted[position] : nullptr);
        return Hold(table, TQARec(Keyed(table, key).table, key, position));
    });
}

QJSValue ScriptTables::seek(int table, int key, const QJSValue& value)
{
    return Guarded([&] {
        const QByteArray text = value.isString() ? ToWin1251(value.toString()) : QByteArray();
        TQRVar sought;
        sought.isNull = !Scalar(value).isValid();
        if (value.isString()) {
            sought.type = fldMemo;
            sought.text = text.constData();
            sought.length = text.size();
        } else if (!sought.isNull) {
            sought.type = fldDouble;
            sought.real = value.toNumber();
        }
        int position = 0;
        TQRData* record = TQARecSeekV(Keyed(table, key).table, key, &sought, &position);
        QJSValue found = m_engine.newArray(2);
        found.setProperty(0, Hold(table, record));
        found.setProperty(1, position);
        return found;
    });
}

int ScriptTables::newRecord(int table)
{
    return Guarded([&] { return Hold(table, Writable(table).NewRecord(), true); });
}

void ScriptTables::post(int record)
{
    Guarded([&] {
        OpenRecord& open = m_records.at(record);
        CTQArray& array = Writable(open.table);
        if (!std::exchange(open.isDraft, false))
            return;
        open.data = array.RecPost(open.data);
        m_tables[open.table].posted.push_back(open.data);
    });
}

QJSValue ScriptTables::get(int record, const QJSValue& field)
{
    return Guarded([&] {
        const OpenRecord open = m_records.at(record);
        const int position = Position(open, field);
        const QVariant value = m_tables[open.table].array->Value(open.data, position);
        return value.isValid() ? m_engine.toScriptValue(value) : QJSValue(QJSValue::NullValue);
    });
}

void ScriptTables::put(int record, const QJSValue& field, const QJSValue& value)
{
    Guarded([&] {
        const OpenRecord open = m_records.at(record);
        const int position = Position(open, field);
        Writable(open.table).Set(open.data, position, Scalar(value));
    });
}

} // namespace server
