// Builds and checks the change sets of the passport.
#include "EditChanges.h"

namespace {

// Prepares the values that the passport shows for a new object, multiplies and marks the edited
// values for sending, and lists what is missing in them. RuleOf supplies the table, parent field
// and protected fields of a class; both ProtectedFields and PrepareCtqArrayForPassport depend on
// it, so a change to a rule affects the two together. ForEachObject and Flagged return new change
// sets and leave their input as it was. In both, field 0 of a table is the object's key.
struct NewObjectRule {
    const char* table;
    const char* parentField;
    QStringList protectedFields;
};

const NewObjectRule& RuleOf(const QString& className)
{
    // Static, because callers receive a reference that must outlive the call.
    static const NewObjectRule rules[] = {
        {"Region", "RegionKey", {}},
        {"Line", "RegionKey", {}},
        {"Substation", "RegionKey", {}},
        {"VoltageLevel", "SubstationKey", {"VoltageLevel.BaseVoltageKey"}},
        {"Bay", "VoltageLevelKey", {}},
        {"PowerTransformerEnd",
         "PowerTransformerKey",
         {"PowerTransformerEnd.PowerTransformerKey", "PowerTransformerEnd.TerminalKey",
          "PowerTransformerEnd.endNumber", "PowerTransformerEnd.BaseVoltageKey"}},
        {"RatioTapChanger", "PowerTransformerEndKey", {}},
    };
    // Serves any class without a row above. A Breaker, for instance, gets the Equipment table and
    // has its base voltage key protected.
    static const NewObjectRule equipment{"Equipment", "EquipmentContainerKey", {"Equipment.BaseVoltageKey"}};
    for (const NewObjectRule& rule : rules)
        if (SameName(className, rule.table))
            return rule;
    return equipment;
}

// A table of just the fields given; the passport matches them to the server's by name.
void AddInitial(ChangeSet& initial, const char* tableName, const std::vector<FieldSpec>& fields,
                CTQArray::Values values)
{
    CTQArray structure;
    structure.AddFields(fields);
    initial.Entry(tableName, structure).Add(values, recInsert);
}

bool CheckBaseVoltage(const CimStore& store, const QString& table, const TQRData* record,
                      const CTQArray& array, QString* name, bool adding)
{
    // True means nothing to complain about; tables other than these three are not judged.
    if (!SameName(table, "Equipment") && !SameName(table, "PowerTransformerEnd") &&
        !SameName(table, "VoltageLevel"))
        return true;
    const QString key = array.Text(record, "KeyLink");
    // The look-up also fills the name for the message, so it has to run before the tests that may
    // end in an error.
    const QString className = store.GetClassNameByKeyLink(key, name);
    if (key.isEmpty() || SameName(className, "GeneratingUnit") || SameName(className, "RatioTapChanger") ||
        !array.Text(record, "BaseVoltageKey").isEmpty())
        return true;

    // A winding's name says little alone, so the transformer's name goes in front, as in
    // "transformer. winding".
    if (SameName(className, "PowerTransformerEnd")) {
        QString transformer = "Новый трансформатор";
        // While adding, the stock caption is used without a look-up. Otherwise the prefix appears
        // only if the transformer is found, and the winding's bare name remains if not.
        if (adding ||
            !store.GetClassNameByKeyLink(array.Text(record, "PowerTransformerKey"), &transformer).isEmpty())
            *name = transformer + ". " + *name;
    }
    return false;
}

bool CheckPowerTransformerEnd(const CimStore& store, const QString& table, const TQRData* record,
                              const CTQArray& array, QString* name)
{
    if (table != "RatioTapChanger" || !array.Text(record, "PowerTransformerEndKey").isEmpty())
        return true;
    // Called just for the name it writes; the class it returns is not needed.
    store.GetClassNameByKeyLink(array.Text(record, "KeyLink"), name);
    return false;
}

} // namespace

QStringList ProtectedFields(const QString& className)
{
    // These two identify the object and are protected for every class; the rule then adds its own.
    QStringList paths{"IdentifiedObject.KeyLink", "IdentifiedObject.ClassName"};
    paths << RuleOf(className).protectedFields;
    if (SameName(className, "Breaker"))
        paths << "Breaker.switchOnCount";
    return paths;
}

void PrepareCtqArrayForPassport(CimStore& store, const QString& key, int endNumber, ChangeSet& initial)
{
    // An unknown key leaves the change set untouched.
    const CimRecord object = store.FindObject(key);
    if (!object)
        return;
    const auto value = [&](const char* field) { return object.table->Value(object.record, field); };
    AddInitial(initial, "IdentifiedObject",
               {{"KeyLink", fldChar}, {"ClassName", fldMemo}, {"name_", fldMemo}},
               {{"KeyLink", key}, {"ClassName", value("ClassName")}, {"name_", value("name_")}});

    const NewObjectRule& rule = RuleOf(object.Class());
    // The structure depends on the class: a Bay gets KeyLink, VoltageLevelKey, BaseVoltageKey and
    // xrb_cellNumber, while a Line gets just the first three kinds of field, with RegionKey as its
    // parent.
    std::vector<FieldSpec> fields{
        {"KeyLink", fldChar}, {rule.parentField, fldChar}, {"BaseVoltageKey", fldChar}};
    if (SameName(rule.table, "Bay"))
        fields.push_back({"xrb_cellNumber", fldInt32});
    if (SameName(rule.table, "PowerTransformerEnd"))
        fields.push_back({"endNumber", fldInt32});
    // The parent's key is read through the field name of the object's own record but stored under
    // the rule's name, as the two may differ. The value list is the same for all classes, although
    // xrb_cellNumber and endNumber have a field in the structure only for Bay and
    // PowerTransformerEnd.
    AddInitial(initial, rule.table, fields,
               {{"KeyLink", key},
                {rule.parentField, value(object.parentField)},
                {"BaseVoltageKey", value("BaseVoltageKey")},
                {"xrb_cellNumber", 1},
                {"endNumber", endNumber}});
}

void CheckFieldsAtPassport(const QStringList& passportFields, const QStringList& wanted, QStringList& out)
{
    for (const QString& path : wanted) {
        // The passport's own spelling is what goes out, in the order of the wanted list. Paths
        // that the passport lacks are dropped silently.
        const auto found =
            std::find_if(passportFields.begin(), passportFields.end(),
                         [&](const QString& field) { return field.compare(path, Qt::CaseInsensitive) == 0; });
        if (found != passportFields.end())
            out << *found;
    }
}

ChangeSet ForEachObject(const ChangeSet& model, const QStringList& keys)
{
    ChangeSet changes;
    // Tables and arrays run in parallel: the name at i belongs to the array at i.
    for (int i = 0; i < model.tables.size(); ++i) {
        const CTQArray& source = *model.arrays[i];
        // A table without records has no first record to copy, so it gets no entry in the result.
        if (!source.HasRecords())
            continue;
        CTQArray& table = changes.Entry(model.tables[i], source);
        // Two filled tables and three keys give three records in each table, six in all.
        for (const QString& key : keys) {
            TQRData* record = table.NewRecord();
            table.Assign(record, source, source.First());
            // The key is set after the copy; the other way round, the copy could put the model's
            // key back.
            table.Set(record, 0, key);
            table.RecPost(record);
        }
    }
    return changes;
}

ChangeSet Flagged(const ChangeSet& changes, bool insert)
{
    ChangeSet flagged;
    for (int i = 0; i < changes.tables.size(); ++i) {
        const CTQArray& source = *changes.arrays[i];
        CTQArray& table = flagged.Entry(changes.tables[i], source);
        for (TQRData* sourceRecord : source.Records()) {
            // A record without a key cannot be tied to an object and is left out, though its table
            // keeps its entry.
            if (source.Text(sourceRecord, 0).isEmpty())
                continue;
            TQRData* record = table.NewRecord(insert ? recInsert : recUpdate);
            table.Assign(record, source, sourceRecord);
            // The insert test sits in the loop condition, so an update skips the loop and its
            // marks are not widened to fields the user left alone.
            for (int field = 0; insert && field < table.FieldCount(); ++field)
                TQRSetUser(table.Field(field), record, 1);
            table.RecPost(record);
        }
    }
    return flagged;
}

QStringList SaveErrors(const CimStore& store, const ChangeSet& changes, bool adding, bool group)
{
    // An empty list means that nothing stands in the way of saving.
    QStringList errors;
    for (int i = 0; i < changes.tables.size(); ++i) {
        const QString& table = changes.tables[i];
        const CTQArray& array = *changes.arrays[i];
        for (TQRData* record : array.Records()) {
            // The unmarked values of a group edit are the first object's, and say nothing about the others.
            const bool judged = !group || array.IsMarked(record, "BaseVoltageKey");
            // Fresh for each record, since the checks write into it and an old name would end up
            // in the wrong message.
            QString name;
            if (judged && !CheckBaseVoltage(store, table, record, array, &name, adding))
                errors << name + "\nНе заполнен класс напряжения\n";
            // Unlike the voltage check, this one also runs for unmarked records of a group edit.
            if (!CheckPowerTransformerEnd(store, table, record, array, &name))
                errors << name + "\nНе заполнено свойство \"Обмотка трансформатора\"\n";
        }
    }
    return errors;
}
