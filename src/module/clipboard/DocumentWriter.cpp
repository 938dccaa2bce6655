// The elements and attributes of the clipboard document, and the topology that it carries.
#include "DocumentWriter.h"

#include "data/ClipboardDocument.h"

#include <QMimeData>

namespace {

// Turns selected tree nodes into an XML tree with one element per object, named by the object's
// class and nested as the objects are nested; folders get no element of their own. The terminals
// of the selection are first copied from the store into a private table, links are trimmed in that
// copy, and the equipment elements then take their links from it. So the topology of the whole
// selection has to be collected before it is prepared, and prepared before the first node is
// added.
QString OwnerKey(const myCimNode* node)
{
    return node->Owner() ? node->Owner()->Key() : QString();
}

QString BoolText(bool value)
{
    return value ? "true" : "false";
}

void DescribeMeasurement(const myCimNode* node, QDomElement& element)
{
    // A null or empty value leaves the attribute out altogether, unlike PSRKey below, which is
    // present but empty for an aggregated measurement.
    const auto setIfGiven = [&](const char* field) {
        if (const QString text = node->table->Value(node->record, field).toString(); !text.isEmpty())
            element.setAttribute(field, text);
    };
    element.setAttribute("PSRKey", node->aggregated ? QString() : OwnerKey(node));
    // A measurement that cannot say whether it works is taken for a working one.
    const bool hasWork = node->record && node->table->Field("work_");
    element.setAttribute("work_", BoolText(!hasWork || node->table->Bool(node->record, "work_")));
    setIfGiven("locId");
    setIfGiven("TerminalKey");
    // Both attributes depend on the number: an aggregated measurement with primaryLocId 12 gets
    // them, one with 0 gets neither.
    if (node->aggregated && node->table->Int(node->record, "primaryLocId") != 0) {
        setIfGiven("primaryLocId");
        setIfGiven("MeasurementArchGroupKey");
    }
}

} // namespace

QMimeData* MakeMimeData(bool copy, const QString& xml)
{
    auto* data = new QMimeData;
    // One character goes before the UTF-8 text, 1 for copy and 0 for cut, so a reader has to split
    // it off before parsing the XML.
    data->setData(cimListFormat, (copy ? '1' : '0') + xml.toUtf8());
    return data;
}

DocumentWriter::DocumentWriter(const CimStore& store, bool cut, QSet<QString>* cutKeys)
    : m_store(store), m_cutKeys(cutKeys), m_document(QString(cut ? "MyTreeCut" : "MyTreeCopy"))
{
    // AddToXmlClipBoard hangs its elements on the document element, so the root has to exist
    // before any node is added.
    m_document.appendChild(m_document.createElement("MyTree"));
    CimStore::PrepareTblTerminals(m_topoTerminals);
}

// A selected folder stands for its objects.
std::vector<myCimNode*> DocumentWriter::ObjectsOf(myCimNode* selected) const
{
    return selected->record ? std::vector{selected} : ObjectsIn(selected);
}

// Folders give way to their objects; measurements do not travel with the object that they measure.
std::vector<myCimNode*> DocumentWriter::ObjectsIn(const myCimNode* node) const
{
    std::vector<myCimNode*> objects;
    // The label is tested on children alone, so a measurements folder that is itself selected
    // still yields its measurements. Folders inside folders are flattened through the mutual
    // recursion with ObjectsOf.
    for (const auto& child : node->children)
        if (child->label != measurementsFolder)
            for (myCimNode* object : ObjectsOf(child.get()))
                objects.push_back(object);
    return objects;
}

bool DocumentWriter::CollectTopology(myCimNode* selected, const LoadTerminals& load)
{
    return CollectSubTopology(ObjectsOf(selected), load);
}

bool DocumentWriter::CollectSubTopology(const std::vector<myCimNode*>& objects, const LoadTerminals& load)
{
    for (myCimNode* object : objects) {
        // One region, line or substation at any depth sets this for the whole selection, and
        // PrepareTopology then trims nothing.
        m_containerMet = m_containerMet || IsRegionLineOrSubstation(object->Class());
        // The count may be -1, for equipment whose terminals are counted by its transformer ends
        // (see DescribeEquipment), so the test is for nonzero rather than positive.
        if (m_store.GetTerminalsAtClassName(object->Class()) != 0) {
            if (!load(object))
                return false;
            // This reads what the store holds, so it has to follow the load.
            GetTopology(object->Key());
        }
        if (!CollectSubTopology(ObjectsIn(object), load))
            return false;
    }
    return true;
}

void DocumentWriter::GetTopology(const QString& equipmentKey)
{
    for (TQRData* terminal : m_store.m_Terminal.Run(ByParent, equipmentKey)) {
        // PrepareTopology clears links in these records, so they are copies and the store keeps
        // its own.
        TQRData* copy = m_topoTerminals.NewRecord();
        m_topoTerminals.Assign(copy, m_store.m_Terminal, terminal);
        m_topoTerminals.RecPost(copy);
    }
}

// Equipment keeps only the links inside the selection; a region, line or substation keeps all.
void DocumentWriter::PrepareTopology()
{
    if (m_containerMet)
        return;
    // A node met by a single collected terminal leads out of the selection. With one device on
    // nodes A and B and another on B and C, B counts 2 and stays, while A and C count 1 and are
    // cleared. An object collected twice would double its own counts and keep its outer links,
    // which is why nested selections are dropped beforehand.
    QHash<QString, int> terminalsOnNode;
    for (TQRData* terminal : m_topoTerminals.Records())
        ++terminalsOnNode[m_topoTerminals.Text(terminal, "ConnectivityNodeKey")];
    // A second pass is needed because a count is final after the last terminal has been seen.
    for (TQRData* terminal : m_topoTerminals.Records())
        if (terminalsOnNode[m_topoTerminals.Text(terminal, "ConnectivityNodeKey")] == 1)
            m_topoTerminals.Update(terminal, {{"ConnectivityNodeKey", QVariant()}});
}

void DocumentWriter::AddToXmlClipBoard(myCimNode* selected)
{
    CheckAndAddSubNodes(ObjectsOf(selected), m_document.documentElement());
}

void DocumentWriter::CheckAndAddSubNodes(const std::vector<myCimNode*>& objects, QDomElement parent)
{
    for (const myCimNode* object : objects) {
        QDomElement element = m_document.createElement(object->Class());
        // QDomElement is a handle to a shared node, so attributes set after the append still reach
        // the document.
        parent.appendChild(element);
        const ElementKind kind = KindOfClass(m_store, object->Class());
        // An object of another kind is written as a bare element, yet its children are still
        // visited below.
        if (kind != ElementKind::Other) {
            element.setAttribute("name_", GetName(object));
            element.setAttribute("ClassName", object->Class());
            element.setAttribute("KeyLink", object->Key());
        }
        if (kind == ElementKind::Container)
            element.setAttribute("RegionKey", OwnerKey(object));
        else if (kind == ElementKind::Equipment)
            DescribeEquipment(object, element);
        else if (kind == ElementKind::Measurement)
            DescribeMeasurement(object, element);

        if (m_cutKeys)
            m_cutKeys->insert(object->Key());
        CheckAndAddSubNodes(ObjectsIn(object), element);
    }
}

void DocumentWriter::DescribeEquipment(const myCimNode* node, QDomElement& element) const
{
    const QString key = node->Key();
    // Six significant digits without trailing zeros: 110 gives "110" and 0.4 gives "0.4".
    element.setAttribute("BaseVoltage", QString::number(node->nominalVoltage, 'g', 6));
    element.setAttribute("EquipmentContainerKey", OwnerKey(node));

    int count = m_store.GetTerminalsAtClassName(node->Class());
    // Here -1 means that the class does not fix the number, so the ends of this very transformer
    // are counted.
    if (count == -1)
        count = GetCountPowerTransfEnds(m_store.m_PowerTransformerEnd, key);
    if (count != 0) {
        element.setAttribute("CountTerminals", count);
        if (QString links; GetListConnectivNodeKeyByKeyLink(key, links))
            element.setAttribute("ConnectivityNodeKeys", links);
    }

    int endNumber = 0;
    if (const QString terminal = GetTerminalByKey(m_store.m_PowerTransformerEnd, key, endNumber);
        !terminal.isEmpty()) {
        element.setAttribute("TerminalKey", terminal);
        element.setAttribute("endNumber", endNumber);
    }
}

// The result tells whether terminals were collected, not whether links remain: when all links were
// cleared it is true with an empty list, and the attribute is written empty.
bool DocumentWriter::GetListConnectivNodeKeyByKeyLink(const QString& equipmentKey, QString& linkList) const
{
    const CTQArray& terminals = m_topoTerminals;
    const std::vector<TQRData*> own = terminals.Run(ByParent, equipmentKey);
    QStringList items;
    // An item is number, node, connected, earthing, as in "1,N1,true,false;2,N2,true,false".
    // Terminals without a node are skipped, so the number, not the position in the list,
    // identifies the terminal.
    for (TQRData* terminal : own)
        if (const QString node = terminals.Text(terminal, "ConnectivityNodeKey"); !node.isEmpty())
            items << QStringList{QString::number(terminals.Int(terminal, "sequencenumber")), node,
                                 BoolText(terminals.Bool(terminal, "connected")),
                                 BoolText(terminals.Bool(terminal, "earthingCapability"))}
                         .join(',');
    linkList = items.join(';');
    return !own.empty();
}
