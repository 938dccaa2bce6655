// Builds the candidate tree: a group per table type, a node per class, a leaf per measurement type.
#include "CimMeasTreeBuilding.h"

#include "data/CimStore.h"

#include <algorithm>

namespace {

using Node = std::unique_ptr<myCimMeasNode>;

Node NewNode(const QString& display, const QString& className = {})
{
    auto node = std::make_unique<myCimMeasNode>();
    node->display = display;
    node->measClass = className;
    return node;
}

void Append(myCimMeasNode& parent, Node child)
{
    child->parent = &parent;
    child->row = int(parent.children.size());
    parent.children.push_back(std::move(child));
}

Qt::CheckState GetChecked(const myCimMeasNode& node)
{
    const Qt::CheckState first = node.children.front()->checkState;
    const bool alike = std::all_of(node.children.begin(), node.children.end(),
                                   [first](const Node& child) { return child->checkState == first; });
    return alike ? first : Qt::PartiallyChecked;
}

void AppendUnlessEmpty(myCimMeasNode& parent, Node child)
{
    if (child->children.empty())
        return;
    child->checkState = GetChecked(*child);
    Append(parent, std::move(child));
}

// Collects "class,terminals" items, each class once.
void GetChildClassByCategory(const CimStore& store, const QString& className, QStringList& entries)
{
    QStringList children;
    GetChildsEquipm(className, store.m_CimNodes, store.m_CimTree, children, true);
    for (const QString& entry : qAsConst(children)) {
        if (entries.contains(entry))
            continue;
        entries << entry;
        GetChildClassByCategory(store, entry.section(',', 0, 0), entries);
    }
}

// Null for a type that none of the four type tables holds.
Node NewLeaf(const CimStore& store, const TQRData* link)
{
    const std::pair<const char*, const CTQArray*> typeTables[] = {
        {"Accumulator", &store.m_AccumulatorType},
        {"Analog", &store.m_AnalogType},
        {"Discrete", &store.m_DiscreteType},
        {"StringMeasurement", &store.m_StringMeasurementType},
    };
    const CTQArray& links = store.m_EquipmentMeas;
    for (const auto& [measClass, table] : typeTables) {
        const TQRData* type = table->Find(links.Text(link, "MeasTypeKey"));
        if (!type)
            continue;
        Node leaf = NewNode({}, measClass);
        leaf->linkTable = &links;
        leaf->linkRecord = link;
        leaf->typeTable = table;
        leaf->typeRecord = type;
        leaf->checkState = links.Bool(link, "work_") ? Qt::Checked : Qt::Unchecked;
        return leaf;
    }
    return nullptr;
}

Node NewClassNode(const CimStore& store, const QString& className, bool secondary)
{
    Node node =
        NewNode(secondary ? "Трансформатор собственных нужд" : store.GetRusClassName(className), className);
    node->secondaryTransformer = secondary;
    const bool transformer = SameName(className, "PowerTransformer");
    const QString classKey = store.m_CimNodes.Text(store.m_CimNodes.Seek(ByName, {className}), "KeyLink");
    for (const TQRData* link : store.m_EquipmentMeas.Run(ByParent, classKey)) {
        const QString params = store.m_EquipmentMeas.Text(link, "params");
        if (transformer && SameName(params, "SecondaryTransformer=True") != secondary)
            continue;
        if (Node leaf = NewLeaf(store, link)) {
            leaf->wheelOut = !transformer && leaf->TypeKey() == wheelOutCounterType;
            Append(*node, std::move(leaf));
        }
    }
    return node;
}

} // namespace

std::unique_ptr<myCimMeasNode> InitTreeCimMeas(const CimStore& store, const QString& className)
{
    QStringList entries, paths;
    GetChildClassByCategory(store, className, entries);
    GetTablesType(entries, store.m_Tables, store.m_TablesType, paths);

    // A path is "caption,class,terminals", and only the caption may hold commas.
    QMap<QString, QStringList> classesByCaption;
    for (const QString& path : qAsConst(paths))
        classesByCaption[path.section(',', 0, -3)] << path.section(',', -2, -2);

    Node root = NewNode({});
    for (auto classes = classesByCaption.cbegin(); classes != classesByCaption.cend(); ++classes) {
        Node group = NewNode(classes.key());
        for (const QString& name : classes.value()) {
            AppendUnlessEmpty(*group, NewClassNode(store, name, false));
            if (SameName(name, "PowerTransformer"))
                AppendUnlessEmpty(*group, NewClassNode(store, name, true));
        }
        AppendUnlessEmpty(*root, std::move(group));
    }
    return root;
}
