// The passport's set-up, the protection of its fields and its changes.
#include "PassportState.h"
#include "Values.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTreeView>

using namespace passport;

// Connects an object's pages with the program around them: it binds views to models, protects
// fields, takes in records from outside and hands out, accepts or reverts changes. The draft in
// the shared sheet is the centre, and most calls here read or alter it and then signal
// valuesChanged. An edit also signals edited, which sets editState and is passed on as
// ZevPasspChanged. GetNewValuesFull reads the draft alone, so FinishEditing should come first; it
// stops at the first delegate that cannot finish and passes over null ones.
bool ZevPassport::State::FinishEditing()
{
    return std::all_of(delegates.begin(), delegates.end(),
                       [](const auto& delegate) { return !delegate || delegate->FinishEditing(); });
}

void ZevPassport::State::Announce()
{
    // The two signals differ in meaning: valuesChanged only says that something shown may differ,
    // while edited marks the passport as changed. Calls that take in or revert values emit just
    // the former.
    emit sheet.valuesChanged();
    emit sheet.edited();
}

ZevPassport::ZevPassport(bool editable) : d(std::make_unique<State>())
{
    d->sheet.editable = editable;
    connect(&d->sheet, &Sheet::edited, this, [this] {
        editState = 1;
        emit ZevPasspChanged();
    });
    connect(&d->sheet, &Sheet::message, this, &ZevPassport::ZevPasspMessage);
    connect(&d->sheet, &Sheet::typeChosen, this, &ZevPassport::SignChangeTypePowTransf);
}

ZevPassport::~ZevPassport()
{
    // The views stay, and must not keep an editor on a model that is gone.
    d->Clear();
}

void ZevPassport::SetEditable(bool editable)
{
    d->sheet.editable = editable;
    // No value has changed, but what may be edited has, so the pages are told as well.
    emit d->sheet.valuesChanged();
}

void ZevPassport::BindModelsTabWidg(QTabWidget* tabs, void*)
{
    const std::pair<const char*, PropTreeModel*> pages[] = {
        {"tV_Prop", &d->properties}, {"tV_Terminals", &d->terminals}, {"tV_Asset", &d->asset}};
    // Views are found by object name, and a page whose view is absent is passed over.
    for (const auto& [name, model] : pages) {
        if (auto* view = tabs->findChild<QTreeView*>(name))
            d->delegates.emplace_back(new PageDelegate(view, model));
    }
}

void ZevPassport::SetStretchLastSection(QTreeView* view, bool stretch)
{
    view->header()->setStretchLastSection(stretch);
}

// When the fetch fails, a copy kept earlier stays in place, because only records that arrived are
// assigned.
void ZevPassport::FillCTQArray(CZevCliSes* session, const QString& table)
{
    // Terminals are as many as the model is large, and come with each object anyway.
    if (table == "Terminal")
        d->sheet.schema.Structure(session, table);
    else if (Table records = Fetch(session, TableRecords(table)))
        d->sheet.keptTables[table] = std::move(records);
}

void ZevPassport::DelRecTable(const QString& table, const QString& key)
{
    // A table that was not kept, or a key it lacks, leaves everything as it is.
    const auto kept = d->sheet.keptTables.find(table);
    if (TQRData* record = kept == d->sheet.keptTables.end() ? nullptr : kept->second->Find(key))
        kept->second->RecDel(record);
}

void ZevPassport::UpdateTable(const QString& table, const QString& key, const CTQArray& records, bool redraw)
{
    // A single record is taken without comparing its key; otherwise the key selects the record.
    const TQRData* source = records.Count() == 1 ? records.First() : records.Find(key);
    Record* record = d->sheet.draft.Find(table, key);
    // The test of record sits in the loop condition, so an object outside the draft skips the
    // fields but still reaches the terminal step below.
    for (int field = 0; record && field < records.FieldCount(); ++field) {
        Cell* cell = record->Find(records.FieldName(field));
        // Only marked fields are taken over; the others keep what the draft holds.
        if (!cell || !records.IsMarked(source, field))
            continue;
        cell->TakeStored(StoredText(records.Value(source, field)));
        if (!cell->field->Is(nodeField))
            d->sheet.FetchNameOf(*cell->field, cell->stored);
    }
    // The terminal model keeps its own copy of the node, which must follow the record or it would
    // go on naming the old one.
    if (table == "Terminal" && d->terminals.known.contains(key) && records.IsMarked(source, nodeField))
        d->terminals.known[key].node = records.Text(source, nodeField);
    if (redraw)
        emit d->sheet.valuesChanged();
}

QStringList ZevPassport::GetPassportFields() const
{
    QStringList paths;
    for (const Row* row : d->properties.FieldRows())
        paths << row->cell->field->Path();
    return paths;
}

void ZevPassport::SetNoEditableFields(const QStringList& paths, bool readOnly)
{
    for (Row* row : d->properties.FieldRows()) {
        const Cell& cell = *row->cell;
        // An empty base voltage stays open even when protection is asked for, so that it can still
        // be filled in. A mixed cell does not count as empty.
        const bool mustBeGiven = cell.field->Is("BaseVoltageKey") && cell.stored.isEmpty() && !cell.IsMixed();
        // Rows that are not listed keep their state, so successive calls add up.
        if (paths.contains(cell.field->Path(), Qt::CaseInsensitive))
            row->readOnly = readOnly && !mustBeGiven;
    }
    d->properties.Refresh();
}

void ZevPassport::SetEditableFields(const QStringList& paths)
{
    SetNoEditableFields(paths, false);
}

bool ZevPassport::GetValueProp(const QString& table, const QString& field, QString& value) const
{
    Record* record = d->sheet.draft.Find(table, d->sheet.key);
    const Cell* cell = record ? record->Find(field) : nullptr;
    // The result is the draft's current value, entries not yet saved included. When the field is
    // not found, the caller's variable is left untouched.
    if (cell)
        value = cell->value;
    return cell;
}

QString ZevPassport::CurrentKey() const
{
    return d->sheet.key;
}

QString ZevPassport::AssetKey() const
{
    return d->sheet.draft.Value(d->sheet.key, "AssetKey");
}

void ZevPassport::SetTypeByPowTransfEnds(const QStringList& keys, const QString& assetInfoKey)
{
    bool changed = false;
    for (const QString& key : keys) {
        Cell* type = d->sheet.draft.FindCell(key, "AssetInfoKey");
        // Skipping windings that already have this type keeps a repeated call from announcing an
        // edit that changed nothing.
        if (!type || type->value == assetInfoKey)
            continue;
        type->Change(assetInfoKey);
        d->sheet.FetchNameOf(*type->field, assetInfoKey);
        changed = true;
    }
    if (changed)
        d->Announce();
}

bool ZevPassport::FinishEditing()
{
    return d->FinishEditing();
}

ChangeSet ZevPassport::GetNewValuesFull() const
{
    return d->sheet.draft.Changes();
}

void ZevPassport::ClearChanges()
{
    // Editors are dropped before the draft is reverted, since one left open could still write its
    // text into it afterwards.
    for (const auto& delegate : d->delegates) {
        if (delegate)
            delegate->DropEditor();
    }
    d->sheet.draft.Revert();
    emit d->sheet.valuesChanged();
}

void ZevPassport::ClearChanges(PropTreeModel* model)
{
    // Unlike the overload without arguments, this one calls Accept instead of Revert, and for the
    // given model's page alone.
    d->sheet.draft.Accept(model->Page());
    model->Refresh();
}

void ZevPassport::ClearChanges(PropTermTreeModel* model)
{
    for (auto terminal = model->known.begin(); terminal != model->known.end(); ++terminal)
        terminal->node = model->NodeOf(terminal.key());
    // The cast selects the overload for the base class; without it this function would call itself
    // without end.
    ClearChanges(static_cast<PropTreeModel*>(model));
}

PropTreeModel* ZevPassport::PropertyModel() const
{
    return &d->properties;
}

PropTreeModel* ZevPassport::AssetModel() const
{
    return &d->asset;
}

PropTermTreeModel* ZevPassport::TerminalModel() const
{
    return &d->terminals;
}
