// One table of the model: its columns and the values that they take.
#include "Failure.h"
#include "Model.h"
#include "Win1251.h"

#include <cmath>

namespace server {
namespace {

constexpr int keyLength = 32;

std::optional<QVariant> FitText(const QString& text, TQFieldType type)
{
    if (!FitsWin1251(text) || (type == fldChar && text.size() > keyLength))
        return {};
    if (text.isEmpty()) // a null QString would reach SQLite as NULL
        return type == fldChar ? QVariant() : QVariant(QString(""));
    return text;
}

std::optional<QVariant> FitNumber(const QVariant& value, TQFieldType type)
{
    bool ok = false;
    const double real = value.toDouble(&ok);
    if (!ok || !std::isfinite(real))
        return {};
    if (type == fldDouble)
        return real;
    if (type == fldBool)
        return real != 0;
    if (value.userType() == QMetaType::Double && (real != std::floor(real) || std::abs(real) >= 0x1p63))
        return {};
    const qint64 whole = value.toLongLong(&ok);
    if (!ok || (type == fldInt32 && whole != qint32(whole)))
        return {};
    return type == fldInt32 ? QVariant(qint32(whole)) : QVariant(whole);
}

} // namespace

std::optional<QVariant> Column::Fit(const QVariant& value) const
{
    if (!value.isValid())
        return QVariant();
    if (type == fldChar || type == fldMemo)
        return FitText(value.toString(), type);
    if (value.userType() == QMetaType::QString && value.toString().isEmpty())
        return QVariant();
    return FitNumber(value, type);
}

QVariant Column::Value(const TQRData* record) const
{
    return table->rows.Value(record, position);
}

std::vector<TQRData*> Column::RecordsWith(const QVariant& value) const
{
    return table->rows.Run(key, value);
}

QString Column::Path() const
{
    return table->name + '.' + name;
}

const Column* Table::Find(const QByteArray& columnName) const
{
    for (const Column& column : columns)
        if (column.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &column;
    return nullptr;
}

const Column* Table::FindInherited(const QByteArray& columnName) const
{
    const Column* own = Find(columnName);
    return own || !base ? own : base->FindInherited(columnName);
}

const Column& Table::At(const QByteArray& columnName) const
{
    if (const Column* column = FindInherited(columnName))
        return *column;
    throw BadRequest(QString("в таблице %1 нет поля %2").arg(QString(name), QString(columnName)));
}

bool Table::Is(const Table* ancestor) const
{
    return std::find(chain.begin(), chain.end(), ancestor) != chain.end();
}

Row Table::Read(const TQRData* record) const
{
    Row row;
    if (!record)
        return row;
    row.reserve(int(columns.size()));
    for (const Column& column : columns)
        row << column.Value(record);
    return row;
}

TQRData* Table::Record(const QString& key) const
{
    const QByteArray bytes = ToWin1251(key);
    const auto found = m_byKey.find({bytes.constData(), size_t(bytes.size())});
    return found == m_byKey.end() ? nullptr : found->second;
}

void Table::Post(TQRData* draft)
{
    TQRData* record = rows.RecPost(draft);
    m_byKey.emplace(KeyBytes(record), record);
}

void Table::Store(const QString& key, const Row& row)
{
    TQRData* stored = Record(key);
    if (stored)
        m_byKey.erase(KeyBytes(stored));
    if (row.isEmpty()) {
        rows.RecDel(stored);
        return;
    }
    TQRData* draft = stored ? TQARecEdit(stored) : rows.NewRecord();
    for (int position = 0; position < row.size(); ++position)
        rows.Set(draft, position, row[position]);
    Post(draft);
}

std::string_view Table::KeyBytes(const TQRData* record) const
{
    TQRVar key;
    rows.GetVal(record, 0, key);
    return {key.text, size_t(key.length)};
}

void GiveStructure(CTQArray& array, const std::vector<const Column*>& columns)
{
    std::vector<FieldSpec> fields;
    for (const Column* column : columns)
        fields.push_back({column->name.constData(), column->type});
    array.AddFields(fields);
    if (array.Field("KeyLink"))
        array.KeyAdd("KeyLink");
}

void GiveStructure(CTQArray& array, const Table& table)
{
    std::vector<const Column*> columns;
    for (const Column& column : table.columns)
        columns.push_back(&column);
    GiveStructure(array, columns);
}

QVariant ValueOf(const Parts& parts, const char* columnName)
{
    for (const Part& part : parts)
        if (part.table->rows.Field(columnName))
            return part.table->rows.Value(part.record, columnName);
    return {};
}

} // namespace server
