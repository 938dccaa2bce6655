// Shows values by name and records what the user enters.
#include "Sheet.h"

#include "Names.h"
#include "Values.h"

namespace passport {
namespace {

QString ChoiceName(const Choices& choices, const QString& value)
{
    // A value that is not in the list is shown as it is stored.
    const Choice* choice = FindChoice(choices, value);
    return choice ? choice->name : value;
}

// Needs groupText to be set. Numbers show it even when the cell is mixed; other kinds then show
// nothing.
QString GroupText(const Cell& cell)
{
    const Kind kind = cell.field->kind;
    if (kind == Kind::Integer || kind == Kind::BigInt || kind == Kind::Real)
        return WithDecimalComma(*cell.groupText);
    return cell.IsMixed() ? QString() : *cell.groupText;
}

} // namespace

void Sheet::Clear()
{
    // The schema is left alone, so descriptions already fetched serve the next object too.
    draft.Clear();
    m_names.clear();
    key.clear();
    several = false;
}

bool Sheet::IsNew()
{
    // The first record under the key decides; without records the answer is false.
    const std::vector<Record*> records = draft.RecordsOf(key);
    return !records.empty() && records.front()->isNew;
}

QString Sheet::Shown(const Cell& cell)
{
    const FieldInfo& field = *cell.field;
    const QString& value = cell.value;
    if (field.Is("ClassName"))
        return schema.Caption(value);
    // A mixed Boolean falls through to the group text.
    if (field.kind == Kind::Boolean && !cell.IsMixed())
        return value == "1" ? "Да" : "Нет";
    // Once the user has entered something, the new value is shown in place of the group text.
    if (cell.groupText && !cell.changed)
        return GroupText(cell);

    // This looks a name up without fetching it. A reference whose name was not remembered
    // beforehand shows its bare key.
    const QString name = NameOf(field, value);
    switch (field.kind) {
    case Kind::Reference:
        return value.isEmpty() ? noneText : name.isEmpty() ? value : name;
    case Kind::MeasNumber:
        // Empty or non-numeric text also converts to 0 and shows as none. The value 17 with the
        // name "P" reads "17, P".
        return value.toInt() == 0 ? noneText : name.isEmpty() ? value : value + ", " + name;
    case Kind::Enum:
        return ChoiceName(field.choices, value);
    case Kind::ServerGroup:
        return ChoiceName(schema.ServerGroups(), value);
    default:
        return TypedText(field, value, session);
    }
}

QString Sheet::Typed(const Cell& cell) const
{
    return cell.IsMixed() ? GroupText(cell) : TypedText(*cell.field, cell.value, session);
}

QString Sheet::NameOf(const FieldInfo& field, const QString& value)
{
    // What the passport holds itself may be unsaved or renamed.
    if (field.kind == Kind::Reference) {
        if (Record* object = draft.Find("IdentifiedObject", value))
            return object->Value("name_");
        // Only a new terminal is named from the draft, by its equipment and number; a stored one
        // uses the remembered name.
        if (Record* terminal = draft.Find("Terminal", value); terminal && terminal->isNew)
            return TerminalName(draft.Value(terminal->Value("ConductingEquipmentKey"), "name_"),
                                terminal->Value("sequencenumber"));
    }
    return m_names.value({field.refTable, value});
}

void Sheet::Remember(const FieldInfo& field, const QString& value, const QString& name)
{
    m_names[{field.refTable, value}] = name;
}

void Sheet::FetchNameOf(const FieldInfo& field, const QString& value)
{
    if (value.isEmpty())
        return;
    if (field.kind == Kind::ServerGroup)
        schema.FetchServerGroups(session);
    else if (field.Refers() && NameOf(field, value).isEmpty())
        Remember(field, value, FetchName(session, field, value));
}

bool Sheet::Enter(Record& record, Cell& cell, const QString& typed)
{
    const FieldInfo& field = *cell.field;
    // A time is shown without its fraction, so its own text must not be read back into it.
    if (!cell.groupText && typed == Typed(cell))
        return true;
    const Parsed parsed = Parse(field, typed, session);
    // A refusal comes before any change, so the cell keeps its value.
    if (!parsed.refusal.isEmpty()) {
        Refuse(field, parsed.refusal);
        return false;
    }
    const bool differs = parsed.stored != cell.value || cell.IsMixed();
    // With a group text even an equal value is recorded, and Shown then stops using that text.
    if (!differs && !cell.groupText)
        return true;

    // The change must precede FollowOwner, which reads the owner's changed flag.
    cell.Change(parsed.stored);
    FetchNameOf(field, cell.value);
    if (differs && field.Is("PSRKey"))
        FollowOwner(record, cell);

    // The receivers may refill the passport, so nothing of the draft is read after the first signal.
    const QString recordKey = record.key;
    emit valuesChanged();
    emit edited();
    if (field.Is("AssetInfoKey"))
        emit typeChosen(recordKey, parsed.stored);
    return true;
}

// A measurement cannot stay on a terminal of the equipment that it leaves.
void Sheet::FollowOwner(Record& measurement, const Cell& owner)
{
    Cell* terminal = measurement.Find("TerminalKey");
    if (!terminal)
        return;
    // An owner that no longer counts as changed reverts the terminal too, instead of emptying it.
    if (owner.changed)
        terminal->Change({});
    else
        terminal->Revert();
}

void Sheet::Refuse(const FieldInfo& field, const QString& reason)
{
    emit message(QString("Значение свойства «%1» не принято: %2.").arg(field.caption, reason));
}

} // namespace passport
