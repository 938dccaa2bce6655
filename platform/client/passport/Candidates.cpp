// Fetches the records that a reference may name.
#include "Candidates.h"

#include "Names.h"
#include "Values.h"

#include <algorithm>

namespace passport {
namespace {

// Builds the list of choices for a field that refers to something else. FetchCandidates takes
// fixed choices from the field or the schema and leaves the rest to Referable, which offers placed
// objects, the terminals of one equipment or the rows of a table. For placed objects, a directory
// by key is fetched first, and PlaceOf and LiesWithin climb its container links. An empty optional
// means that a fetch failed, while an empty list means that there is nothing to choose, so the two
// must be kept apart.
struct PlacedObject {
    QString className;
    QString name;
    QString container;
};
using Directory = QHash<QString, PlacedObject>;

// The objects of the classes, and everything that may stand above them.
std::optional<Directory> FetchDirectory(Sheet& sheet, const QStringList& classes)
{
    std::vector<Placement> placements = Placements();
    const auto isWanted = [&](const QString& name) {
        return sheet.schema.Derives(name, placements.back().table);
    };
    // Drops placements from the end until the last one covers a wanted class, which saves fetching
    // what lies below. This needs containers to be listed before the things they hold.
    while (!placements.empty() && std::none_of(classes.begin(), classes.end(), isWanted))
        placements.pop_back();

    std::vector<Request> requests;
    for (const Placement& placement : placements)
        requests.push_back(
            TableRecords(placement.table, {"KeyLink", "ClassName", "name_", placement.containerField}));
    const auto answers = FetchAll(sheet.session, requests);
    if (!answers)
        return std::nullopt;

    Directory directory;
    // Answers and placements are matched by index, so the requests must be built in the order of
    // `placements`.
    for (size_t i = 0; i < placements.size(); ++i) {
        const CTQArray& rows = *answers->at(i);
        for (const TQRData* row : rows.Records())
            directory.insert(rows.Text(row, "KeyLink"), {rows.Text(row, "ClassName"), RecordName(rows, row),
                                                         rows.Text(row, placements[i].containerField)});
    }
    return directory;
}

// The containers of an object from its line or substation down; a region only as the direct container.
QString PlaceOf(const Directory& directory, const PlacedObject& object)
{
    QStringList names;
    // Each step adds one name, so the limit on their number ends the walk even if containers form
    // a circle.
    for (auto above = directory.find(object.container);
         above != directory.end() && names.size() < directory.size();
         above = directory.find(above->container)) {
        // For an object in bay B of substation S in region R this gives "S / B"; for S itself,
        // which lies directly in R, it gives "R".
        if (above->className == "Region" && !names.isEmpty())
            break;
        names.prepend(above->name);
    }
    return names.join(" / ");
}

bool LiesWithin(const Directory& directory, QString key, const QString& ancestor)
{
    // The walk starts at the key itself, so an object lies within itself. An unknown key has an
    // empty container, which ends the walk, and the step count ends a circle.
    for (int steps = directory.size(); steps > 0 && !key.isEmpty() && key != ancestor; --steps)
        key = directory.value(key).container;
    return key == ancestor;
}

void SortByName(Choices& choices)
{
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
        // Compares places first, so that objects of one container stand together, and names only
        // within the same place.
        return a.place == b.place ? NameLess(a.name, b.name) : NameLess(a.place, b.place);
    });
}

// An object is never offered itself or anything that it holds.
std::optional<Choices> ObjectsOf(Sheet& sheet, const QStringList& classes, const QString& ownKey)
{
    const auto directory = FetchDirectory(sheet, classes);
    if (!directory)
        return std::nullopt;
    Choices choices;
    for (auto object = directory->begin(); object != directory->end(); ++object) {
        // The directory also holds containers fetched only to tell the place; the class test keeps
        // them out of the list.
        if (classes.contains(object->className) && !LiesWithin(*directory, object.key(), ownKey))
            choices.push_back({object.key(), object->name, PlaceOf(*directory, *object)});
    }
    SortByName(choices);
    return choices;
}

std::optional<Choices> Owners(Sheet& sheet, const Record& record, const FieldInfo& field)
{
    const QHash<QString, QStringList>* holders = sheet.schema.Holders(sheet.session);
    if (!holders)
        return std::nullopt;
    if (!field.Is("PSRKey"))
        return ObjectsOf(sheet, holders->value(sheet.draft.Value(record.key, "ClassName")), record.key);
    // `holders` is keyed by the class that is held, so its keys are the classes that can stand in
    // some container.
    QStringList classes = holders->keys();
    classes.removeAll("Region");
    return ObjectsOf(sheet, classes, record.key);
}

std::optional<Choices> TerminalsOf(Sheet& sheet, const Cell* owner)
{
    // Without one definite equipment there is nothing to ask the server for, and the list is empty
    // rather than failed.
    if (!owner || owner->value.isEmpty() || owner->IsMixed())
        return Choices();
    const Table terminals = Fetch(sheet.session, RecByKey("Terminal", terminalsByEquipment, owner->value));
    if (!terminals)
        return std::nullopt;
    Choices choices;
    for (const TQRData* row : terminals->Records())
        choices.push_back(
            {terminals->Text(row, "KeyLink"),
             TerminalName(sheet.Shown(*owner), StoredText(terminals->Value(row, "sequencenumber")))});
    SortByName(choices);
    return choices;
}

Choices ChoicesOf(CTQArray& rows)
{
    const bool byVoltage = rows.Field("nominalVoltage");
    // Puts the rows in order of voltage, so sorting by name is left out below, as it would undo
    // this. The keys of the given table itself change, also when it is a kept one.
    if (byVoltage)
        rows.SetKeys({"nominalVoltage"});
    Choices choices;
    for (const TQRData* row : rows.Records())
        choices.push_back({rows.Text(row, "KeyLink"), RecordName(rows, row)});
    if (!byVoltage)
        SortByName(choices);
    return choices;
}

bool NamesContainer(const FieldInfo& field)
{
    return std::any_of(Placements().begin(), Placements().end(), [&](const Placement& placement) {
        return field.table == placement.table && field.Is(placement.containerField);
    });
}

std::optional<Choices> Referable(Sheet& sheet, Record& record, const FieldInfo& field)
{
    // Tested first, so that these fields get objects with their places and without the record
    // itself, whatever table they refer to.
    if (NamesContainer(field) || field.Is("PSRKey"))
        return Owners(sheet, record, field);
    // A record with neither field passes null, which TerminalsOf answers with an empty list.
    if (field.refTable == "Terminal")
        return TerminalsOf(sheet, record.Find(record.Find("PSRKey") ? "PSRKey" : "PowerTransformerKey"));
    if (const auto kept = sheet.keptTables.find(field.refTable); kept != sheet.keptTables.end())
        return ChoicesOf(*kept->second);
    const Table rows = Fetch(sheet.session, TableRecords(field.refTable));
    return rows ? std::optional(ChoicesOf(*rows)) : std::nullopt;
}

} // namespace

std::optional<Choices> FetchCandidates(Sheet& sheet, Record& record, const FieldInfo& field)
{
    if (field.kind == Kind::Enum)
        return field.choices;
    if (field.kind == Kind::ServerGroup) {
        const Choices* groups = sheet.schema.FetchServerGroups(sheet.session);
        return groups ? std::optional(*groups) : std::nullopt;
    }
    std::optional<Choices> choices = Referable(sheet, record, field);
    // Added after the sorting so that it stays on top; its empty key lets the user clear the
    // reference. A failed fetch stays empty and does not turn into a list with this one entry.
    if (choices)
        choices->insert(choices->begin(), Choice{{}, noneText});
    return choices;
}

} // namespace passport
