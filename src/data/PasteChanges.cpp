// The records of a paste or a move.
#include "PasteChanges.h"

namespace {

constexpr int maxTerminals = 64;

// The order of the parts in a link item: "2,N5,true,false" is terminal 2 on node N5, connected,
// without earthing. linkParts is their count, and so the least length TerminalLinks accepts.
enum LinkPart { linkNumber, linkNode, linkConnected, linkEarthing, linkParts };

QString NewKey()
{
    return QString::fromLatin1(GenGuid32());
}

// An absent reference is written as null, not as an empty string.
QVariant KeyOrNull(const QString& key)
{
    return key.isEmpty() ? QVariant() : QVariant(key);
}

// By the terminal's number; of two items for one terminal the later holds.
QHash<QString, QStringList> TerminalLinks(const QString& list)
{
    // An item with too few parts or without a node is dropped, so a terminal not found here has no
    // link.
    QHash<QString, QStringList> links;
    for (const QString& item : list.split(';')) {
        const QStringList parts = item.split(',');
        if (parts.size() >= linkParts && !parts[linkNode].isEmpty())
            links.insert(parts[linkNumber], parts);
    }
    return links;
}

} // namespace

// Reads the element's object and checks that the clipboard still describes it: exactly one record,
// with the same key and the class given by both tag and attribute. The key is marked as taken even
// when this fails, so callers must test m_takenKeys before the call, not after.
bool PasteChanges::ReadSource(const ClipElement& element, CTQArray& source)
{
    const QString key = element["KeyLink"];
    m_takenKeys << key;
    if (key.isEmpty() || !GetRecByKey(m_store.m_session, key, source) || source.Count() != 1)
        return false;
    const QString className = source.Text(source.First(), "ClassName");
    return source.Text(source.First(), "KeyLink") == key && className == element.tag &&
           className == element["ClassName"];
}

// Copies the element under a new key, then its children beneath that key. False means the whole
// set of changes is not to be used, since records already added stay in it.
bool PasteChanges::Copy(const ClipElement& element, const QString& parentKey, bool withTopology,
                        const Rename& rename)
{
    const ElementKind kind = KindOfClass(m_store, element.tag);
    // Skipping is no error. The children of a skipped element are not visited either, and an
    // object listed twice is copied once.
    if (kind == ElementKind::Other || kind == ElementKind::Measurement ||
        m_takenKeys.contains(element["KeyLink"]))
        return true;

    CTQArray source;
    if (!ReadSource(element, source))
        return false;
    const QString newKey = NewKey();
    // A winding gets no asset of its own; its empty key becomes a null AssetKey below.
    const QString assetKey = SameName(element.tag, "PowerTransformerEnd") ? QString() : NewKey();
    // The terminals come before the record and the children because this call fills
    // m_newTerminalKeys, from which a transformer's windings, copied later as its children, take
    // their new terminal.
    if ((!assetKey.isEmpty() && !AddAsset(assetKey)) || !AddTerminals(element, newKey, withTopology))
        return false;

    QString name = source.Text(source.First(), "name_");
    // Only the top element can be renamed; ParseSubLevelXml passes an empty function for the
    // children.
    if (rename)
        rename(name);
    const QByteArray parentField = m_store.GetFilterField(element.tag).toLatin1();
    // A terminal that was not copied gives an empty key, hence a null reference: the copy never
    // points at the source's terminal.
    const QString terminalKey = m_newTerminalKeys.value(source.Text(source.First(), "TerminalKey"));
    if (!PrepareSaveGroupCopyORCut(element.tag, source,
                                   {{"KeyLink", newKey},
                                    {"name_", name},
                                    {parentField.constData(), KeyOrNull(parentKey)},
                                    {"AssetKey", KeyOrNull(assetKey)},
                                    {"TerminalKey", KeyOrNull(terminalKey)}}))
        return false;

    return ParseSubLevelXml(element, newKey, withTopology);
}

// Stops at the first child that fails.
bool PasteChanges::ParseSubLevelXml(const ClipElement& element, const QString& newKey, bool withTopology)
{
    return std::all_of(element.children.begin(), element.children.end(),
                       [&](const ClipElement& child) { return Copy(child, newKey, withTopology, {}); });
}

// The object keeps its key and only its parent reference changes. `terminalKey` matters to
// measurements alone.
bool PasteChanges::Move(const ClipElement& element, const QString& parentKey, const QString& terminalKey)
{
    const ElementKind kind = KindOfClass(m_store, element.tag);
    if (kind == ElementKind::Other || m_takenKeys.contains(element["KeyLink"]))
        return true;

    CTQArray source;
    if (!ReadSource(element, source))
        return false;
    // The children of other elements refer to this object by its unchanged key, so they need no
    // change and are not visited.
    if (kind != ElementKind::Measurement) {
        const QByteArray parentField = m_store.GetFilterField(element.tag).toLatin1();
        return PrepareSaveGroupCopyORCut(element.tag, source,
                                         {{parentField.constData(), KeyOrNull(parentKey)}});
    }

    // With no terminal chosen, the field is left out of the overrides, so the present terminal is
    // not marked as changed.
    const bool added = terminalKey.isEmpty()
                           ? PrepareSaveGroupCopyORCut(element.tag, source, {{"PSRKey", parentKey}})
                           : PrepareSaveGroupCopyORCut(element.tag, source,
                                                       {{"PSRKey", parentKey}, {"TerminalKey", terminalKey}});
    // Measurements nested under this one go to the same object and terminal; children of other
    // classes are passed over.
    return added &&
           std::all_of(element.children.begin(), element.children.end(), [&](const ClipElement& child) {
               return !ItIsMeas(child.tag) || Move(child, parentKey, terminalKey);
           });
}

// One record in each table of the class, with the source's values; only the overrides are marked.
bool PasteChanges::PrepareSaveGroupCopyORCut(const QString& className, const CTQArray& source,
                                             CTQArray::Values overrides)
{
    // An object's data is spread over a chain of tables, and each gets its own record, filled by
    // field name from the one source record.
    for (const QString& tableName : m_store.TableChain(className)) {
        CTQArray* table = m_store.ChangeTable(m_changes, tableName);
        if (!table)
            return false;
        TQRData* record = table->NewRecord();
        for (int i = 0; i < table->FieldCount(); ++i)
            table->Set(record, i, source.Value(source.First(), table->FieldName(i)));
        // Done after the source's values are copied, or those would overwrite the new ones.
        for (const auto& [field, value] : overrides)
            table->SetF(record, field, value);
        table->RecPost(record);
    }
    return true;
}

// The asset takes one record in each of two tables, joined by the same key in field 0.
bool PasteChanges::AddAsset(const QString& assetKey)
{
    CTQArray* objects = m_store.ChangeTable(m_changes, "IdentifiedObject");
    CTQArray* assets = m_store.ChangeTable(m_changes, "Asset");
    return objects && assets && objects->Add({{0, assetKey}, {"ClassName", "Asset"}, {"name_", "паспорт"}}) &&
           assets->Add({{0, assetKey}});
}

// The numbers of the terminals to make. They are the source's, with its keys, where they do not run from 1
// and for a transformer, whose windings name their terminals by key and may be numbered otherwise.
bool PasteChanges::TerminalNumbers(const ClipElement& element, QMap<int, QString>& sourceKeys) const
{
    // Text that is not a number counts as 0 terminals; more than maxTerminals refuses the
    // operation.
    const qlonglong count = element["CountTerminals"].toLongLong();
    if (count > maxTerminals)
        return false;

    const QStringList linked = TerminalLinks(element["ConnectivityNodeKeys"]).keys();
    // A number that is not numeric becomes 0 and is out of range too. With a count of 2 and links
    // for 2 and 3, the 3 makes the source's terminals be read.
    const auto isOutOfRange = [&](const QString& number) {
        return number.toInt() < 1 || number.toInt() > count;
    };
    if (m_store.GetTerminalsAtClassName(element.tag) == -1 ||
        std::any_of(linked.begin(), linked.end(), isOutOfRange)) {
        CTQArray terminals;
        if (!m_store.GetTerminalsForEquipment(element["KeyLink"], terminals))
            return false;
        // Run picks this equipment's own terminals, as the answer can hold others. The map sorts
        // them by number.
        for (TQRData* terminal : terminals.Run(ByParent, element["KeyLink"]))
            sourceKeys.insert(int(terminals.Int(terminal, "sequencenumber")), terminals.Text(terminal, 0));
    }
    // Plain numbering with no source keys: a count of 2 gives 1 and 2, each with an empty text.
    if (sourceKeys.isEmpty())
        for (int number = 1; number <= count; ++number)
            sourceKeys.insert(number, {});
    return true;
}

bool PasteChanges::AddTerminals(const ClipElement& element, const QString& newKey, bool withTopology)
{
    QMap<int, QString> sourceKeys;
    if (!TerminalNumbers(element, sourceKeys))
        return false;
    // Equipment without terminals is a success and needs no change tables.
    if (sourceKeys.isEmpty())
        return true;
    CTQArray* nodes = m_store.ChangeTable(m_changes, "ConnectivityNode");
    CTQArray* terminals = m_store.ChangeTable(m_changes, "Terminal");
    if (!nodes || !terminals)
        return false;

    // Without topology there are no links, so the new terminals are made but stay off any node.
    const auto links = TerminalLinks(withTopology ? element["ConnectivityNodeKeys"] : QString());
    for (auto source = sourceKeys.cbegin(); source != sourceKeys.cend(); ++source) {
        const QString key = NewKey();
        TQRData* terminal =
            terminals->Add({{0, key}, {"sequencenumber", source.key()}, {"ConductingEquipmentKey", newKey}});
        // Kept for the windings, whose TerminalKey Copy translates through this map.
        if (!source->isEmpty())
            m_newTerminalKeys.insert(*source, key);

        const QStringList link = links.value(QString::number(source.key()));
        if (link.isEmpty())
            continue;
        // Maps a source node to its copy. The map outlasts the call, so two copied elements that
        // both hung on N5 meet again on one new node, whose record is added only the first time.
        QString& nodeKey = m_topoNewNodeKeys[link[linkNode]];
        if (nodeKey.isEmpty()) {
            nodeKey = NewKey();
            nodes->Add({{0, nodeKey}});
        }
        terminals->Update(terminal, {{"ConnectivityNodeKey", nodeKey},
                                     {"connected", link[linkConnected] == "true"},
                                     {"earthingCapability", link[linkEarthing] == "true"}});
    }
    return true;
}

// Gathers into one table the terminals of the whole tree, and into `equipment` the keys of the
// elements that can have some. A class with 0 terminals is not asked for, but its children are.
bool PasteChanges::FetchTerminals(const ClipElement& element, CTQArray& terminals,
                                  QSet<QString>& equipment) const
{
    if (m_store.GetTerminalsAtClassName(element.tag) != 0) {
        equipment << element["KeyLink"];
        if (!m_store.GetTerminalsForEquipment(element["KeyLink"], terminals))
            return false;
    }
    return std::all_of(element.children.begin(), element.children.end(),
                       [&](const ClipElement& child) { return FetchTerminals(child, terminals, equipment); });
}

// Parts the moved equipment from what stays. A node is affected only if it has terminals of both
// sides.
bool PasteChanges::CutOuterLinks(const ClipElement& document)
{
    CTQArray terminals;
    QSet<QString> moved;
    CTQArray* changed = m_store.ChangeTable(m_changes, "Terminal");
    if (!changed || !FetchTerminals(document, terminals, moved))
        return false;

    QHash<QString, QStringList> movedOnNode;
    QSet<QString> nodesLeftBehind;
    for (TQRData* terminal : terminals.Records()) {
        const QString node = terminals.Text(terminal, "ConnectivityNodeKey");
        // Terminals whose equipment is not in the moved set show which nodes must remain with the
        // others.
        if (moved.contains(terminals.Text(terminal, "ConductingEquipmentKey")))
            movedOnNode[node] << terminals.Text(terminal, 0);
        else
            nodesLeftBehind << node;
    }
    // A node used by moved equipment alone is not in this set and keeps its links.
    for (const QString& node : qAsConst(nodesLeftBehind)) {
        // Terminals that leave a node together stay joined, on a node of their own.
        const QStringList leaving = movedOnNode.value(node);
        // If a and b leave a node where c stays, both get the same new key; if only a leaves, its
        // node becomes null.
        const QVariant newNode = leaving.size() > 1 ? QVariant(NewKey()) : QVariant();
        for (const QString& key : leaving)
            changed->Add({{0, key}, {"ConnectivityNodeKey", newNode}});
    }
    return true;
}
