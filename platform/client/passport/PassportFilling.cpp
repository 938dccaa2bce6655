// Fills the property and asset pages for a folder, for stored objects and for new ones.
#include "Names.h"
#include "PassportState.h"
#include "Values.h"
#include "Win1251.h"

using namespace passport;

namespace {

// One group per table; the key, which every table repeats, stands in the first.
void AddGroups(Row& root, const std::vector<Record*>& records, const QStringList& hidden = {})
{
    for (Record* record : records) {
        Row& group = root.Add(record->table->caption);
        group.isHeading = true;
        for (Cell& cell : record->cells) {
            const bool repeatsKey = cell.field->kind == Kind::Key && record != records.front();
            if (!repeatsKey && !hidden.contains(cell.field->name))
                group.Add(*record, cell);
        }
        if (group.children.empty())
            root.children.pop_back();
    }
}

void AskGroupTexts(const std::vector<Record*>& records, multiPasp& several)
{
    for (Record* record : records) {
        for (Cell& cell : record->cells) {
            QString text;
            cell.groupText = several.func(cell.field->Path(), text) ? text : QString();
        }
    }
}

// A first value may stand in any of the tables; one in the table of the same name goes first.
QString InitialValue(const ChangeSet& initial, const QString& key, const FieldInfo& field)
{
    QString value;
    for (int i = 0; i < initial.tables.size(); ++i) {
        const CTQArray& rows = *initial.arrays[i];
        const QString given = StoredText(rows.Value(rows.Find(key), field.name.toUtf8().constData()));
        if (!given.isEmpty() && (value.isEmpty() || SameName(initial.tables[i], field.table)))
            value = given;
    }
    return value;
}

void KeyByKeyLink(ChangeSet& initial)
{
    for (const auto& rows : initial.arrays)
        rows->SetKeys({"KeyLink"});
}

} // namespace

void ZevPassport::State::Clear()
{
    // The rows go first: they point into the records.
    for (PropTreeModel* page : Pages())
        page->Reset();
    terminals.known.clear();
    sheet.Clear();
}

bool ZevPassport::State::Fail()
{
    Clear();
    return false;
}

bool ZevPassport::State::Begin(CZevCliSes* session)
{
    Clear();
    sheet.session = session;
    return sheet.schema.Load(session);
}

bool ZevPassport::State::EnterStored(const QString& key, const CLiteModel& model, Page page)
{
    const std::vector<TModelRecord> sources = model.GetRecordsByKey(key);
    for (const TModelRecord& source : sources) {
        const CTQArray& rows = source.table->array;
        const TableInfo* table = sheet.schema.Find(source.table->name);
        if (!table)
            return false;
        Record& record = sheet.draft.Enter(*table, sheet.schema.Adopt(table->name, rows), key, page);
        record.TakeStored(rows, source.record);
        for (const Cell& cell : record.cells) {
            const FieldInfo& field = *cell.field;
            if (field.Refers())
                sheet.Remember(field, cell.value, NameInModel(model, field, cell.value));
            else
                sheet.FetchNameOf(*cell.field, cell.value);
        }
    }
    return !sources.empty();
}

Record* ZevPassport::State::EnterNew(const TableInfo& table, const QString& key, Page page)
{
    const CTQArray* structure = sheet.schema.Structure(sheet.session, table.name);
    if (!structure)
        return nullptr;
    Record& record = sheet.draft.Enter(table, structure, key, page);
    record.isNew = true;
    for (Cell& cell : record.cells) {
        // A box that is shown clear is saved as false.
        if (!cell.field->firstValue.isEmpty() || cell.field->kind == Kind::Boolean)
            cell.TakeStored(cell.field->firstValue.isEmpty() ? "0" : cell.field->firstValue);
    }
    return &record;
}

bool ZevPassport::State::EnterNewObject(const QString& key, const QString& className,
                                        const ChangeSet& initial, Page page)
{
    const std::vector<const TableInfo*> chain = sheet.schema.Chain(className);
    for (const TableInfo* table : chain) {
        Record* record = EnterNew(*table, key, page);
        if (!record)
            return false;
        for (Cell& cell : record->cells) {
            if (const QString value = InitialValue(initial, key, *cell.field); !value.isEmpty())
                cell.TakeStored(value);
        }
        record->TakeStored("ClassName", chain.back()->name);
    }
    return !chain.empty();
}

bool ZevPassport::State::EnterNewAsset(const QString& ownerKey)
{
    const QString key = GenGuid32();
    if (!EnterNewObject(key, "Asset", {}, Page::Asset))
        return false;
    sheet.draft.RecordsOf(key).front()->TakeStored("name_", "паспорт");
    sheet.draft.RecordsOf(ownerKey).front()->TakeStored("AssetKey", key);
    return true;
}

void ZevPassport::State::FetchNames()
{
    for (const Record& record : sheet.draft.Records()) {
        for (const Cell& cell : record.cells)
            sheet.FetchNameOf(*cell.field, cell.value);
    }
}

void ZevPassport::State::ShowObject(const QString& key, const QString& hint, bool withAsset)
{
    sheet.key = key;
    properties.Reset([&](Row& root) {
        AddGroups(root, sheet.draft.RecordsOf(key));
        if (!hint.isEmpty() && !root.children.empty())
            root.children.front()->Add("Сведения", hint);
    });
    asset.Reset([&](Row& root) {
        const std::vector<Record*> records = sheet.draft.RecordsOf(sheet.draft.Value(key, "AssetKey"));
        AddGroups(root, records, {"ClassName", "AssetKey"});
        if (records.empty() && withAsset)
            root.Add("Паспортные данные", noneText);
    });
}

void ZevPassport::ClearPassport()
{
    d->Clear();
}

void ZevPassport::SetDeclare(const QString& label, int childCount, const QString& caption)
{
    d->Clear();
    d->properties.Reset([&](Row& root) {
        root.Add(caption, label);
        root.Add("Количество элементов", QString::number(childCount));
    });
}

bool ZevPassport::SetObject(const QString& key, const CLiteModel* model, CZevCliSes* session,
                            const char* hint, multiPasp* several, bool isMeasurement, bool withAsset)
{
    if (!d->Begin(session) || !model || !d->EnterStored(key, *model, Page::Properties))
        return d->Fail();
    if (withAsset)
        d->EnterStored(d->sheet.draft.Value(key, "AssetKey"), *model, Page::Asset);
    d->sheet.several = several;
    if (several)
        AskGroupTexts(d->sheet.draft.RecordsOf(key), *several);
    d->ShowObject(key, isMeasurement ? FromWin1251(hint).trimmed() : QString(), withAsset);
    return true;
}

bool ZevPassport::SetObjectNew(const QString& key, const QString& className, CZevCliSes* session,
                               ChangeSet initial, bool withAsset)
{
    KeyByKeyLink(initial);
    if (!d->Begin(session) || !d->EnterNewObject(key, className, initial, Page::Properties) ||
        (withAsset && !d->EnterNewAsset(key)))
        return d->Fail();
    d->FetchNames();
    d->ShowObject(key, {}, withAsset);
    return true;
}

bool ZevPassport::SetObjPowerTransfNew(const QString& key, const QString& className, const QStringList& keys,
                                       CZevCliSes* session, ChangeSet initial, bool first)
{
    if (first) {
        KeyByKeyLink(initial);
        if (!d->Begin(session) || !keys.contains(key))
            return d->Fail();
        for (const QString& part : keys) {
            const QString usualClass = part == keys.first() ? "PowerTransformer" : "PowerTransformerEnd";
            if (!d->EnterNewObject(part, part == key ? className : usualClass, initial, Page::Properties))
                return d->Fail();
        }
        if (!d->EnterNewAsset(keys.first()))
            return d->Fail();
        d->FetchNames();
    } else {
        // What is being typed belongs to the part that was shown until now.
        const QSignalBlocker silent(this);
        d->FinishEditing();
        if (d->sheet.draft.RecordsOf(key).empty())
            return d->Fail();
    }
    d->ShowObject(key, {}, true);
    return true;
}
